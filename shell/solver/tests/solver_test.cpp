// The solver on a small fixture game: hand-known answers, winning keys that win when typed, lost
// verdicts against a brute-force search, the budget, the memory bound and the cancel flag.
#include "solver.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "exhaustive_search.h"
#include "ladder_fixture.h"

namespace shell::solver {
namespace {

using ladder::kLeft;
using ladder::kRight;
using ladder::LadderRules;
using ladder::LadderTable;
using ladder::table_of;

// The table after typing `keys` through the game's command, as a player would; false in `taken`
// when a key was refused.
LadderTable typed(LadderTable table, const Keys& keys, bool& taken) {
  // Empty `keys` count as taken, as the loop below then never runs.
  taken = true;
  for (const Text& key : split_keys(keys)) {
    auto outcome = LadderRules::command(table, key);
    // Once false, `taken` stays false: a later good key can't hide an earlier refusal. Opening the
    // menu counts as a refusal, as it does in apply_keys.
    taken = taken && outcome.refusal == 0 && outcome.next != Next::Menu;
    table = outcome.table;
  }
  return table;
}

// Keys are compared exactly, so these cases also pin the order of trial. In the last one only the
// turn is open at first. With 101 on the waste, playing it scores 1 * 4 + 2 = 6 against 1 for
// another turn, so "w" comes before "n"; then "f" plays 102 from under the cursor, and "nw" turns
// and plays 103.
TEST(Solver, AnswersPositionsWhoseAnswerIsKnownByHand) {
  const struct {
    const char* name;
    LadderTable table;
    Verdict verdict;
    Keys keys;  // of the winning line, when winnable
  } cases[] = {
      {"already won", table_of({{}, {}, {}}, {}, {}, 3), Verdict::Winnable, ""},
      {"one play from winning, under the cursor", table_of({{103}, {}, {}}, {}, {}, 2),
       Verdict::Winnable, "f"},
      {"one play from winning, two columns over", table_of({{}, {}, {103}}, {}, {}, 2),
       Verdict::Winnable, kRight + kRight + "f"},
      {"the waste's card wins", table_of({{}, {}, {}}, {}, {103}, 2), Verdict::Winnable, "w"},
      {"turn, then play the turned card", table_of({{}, {}, {}}, {103}, {}, 2), Verdict::Winnable,
       "nw"},
      {"nothing fits and no hand", table_of({{104}, {}, {}}, {}, {}, 2), Verdict::Lost, ""},
      {"the ace lies under the two", table_of({{101, 102}, {}, {}}, {}), Verdict::Lost, ""},
      {"one play from lost: the ace goes, the two stays under the three",
       table_of({{101}, {102, 103}, {}}, {}), Verdict::Lost, ""},
      {"turn, play it, play the column, turn, play it", table_of({{102}, {}, {}}, {101, 103}),
       Verdict::Winnable, "nwfnw"},
  };
  for (const auto& c : cases) {
    const Answer answer = solve<LadderRules>(c.table);
    EXPECT_EQ(answer.verdict, c.verdict) << c.name;
    EXPECT_EQ(answer.keys, c.keys) << c.name;
    EXPECT_EQ(answer.refused_plays, 0u) << c.name;
  }
}

// Deals of the fixture of `cards` cards (one suit, ace up), mixed by `seed`.
LadderTable mixed_deal(int cards, unsigned seed) {
  // Entry 0 is a filler: deal() reads cards from index 1 and counts size() - 1 of them, so the
  // shuffle below must leave it in place.
  Deck deck(1, 0);
  for (int rank = 1; rank <= cards; ++rank) deck.push_back(static_cast<Integer>(100 + rank));
  std::mt19937 generator(seed);
  // std::shuffle's use of the generator is left to the library, so a seed gives the same deal on
  // each run of one build but maybe another deal under another standard library.
  std::shuffle(deck.begin() + 1, deck.end(), generator);
  return LadderRules::deal(deck);
}

// The fixture again, searched first along the lines that stray little from the best-looking
// play.
struct FirstTriesRules : LadderRules {};

}  // namespace

// A specialisation can't be declared inside the unnamed namespace, which is therefore closed
// before it and reopened after. It must also come before the first use of solve<FirstTriesRules>,
// or the search would be built from the empty Tuning.
template <>
struct Tuning<FirstTriesRules> {
  static constexpr bool kFirstTries = true;
};

namespace {

// The reference always runs on LadderRules, since `Rules` changes only how the solver orders its
// work and not the game. The function must return void because ASSERT_* leaves it with a bare
// return.
template <typename Rules>
void expect_agreement_with_brute_force() {
  int winnable = 0, lost = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    // Sizes run from 6 to 11 cards: seed 6 gives 6, all in the columns with an empty hand, and
    // seed 5 gives 11, five of them in the hand.
    const LadderTable deal = mixed_deal(6 + static_cast<int>(seed % 6), seed);
    const Answer answer = solve<Rules>(deal);
    const std::optional<bool> expected = exhaustive::winnable<LadderRules>(deal, 1'000'000);
    ASSERT_TRUE(expected.has_value());
    // Unknown has to be ruled out first, as the else branch below counts whatever is not Winnable
    // as lost.
    ASSERT_NE(answer.verdict, Verdict::Unknown) << "seed " << seed;
    EXPECT_EQ(answer.verdict == Verdict::Winnable, *expected) << "seed " << seed;
    if (answer.verdict == Verdict::Winnable) {
      ++winnable;
      bool taken = false;
      const LadderTable end = typed(deal, answer.keys, taken);
      EXPECT_TRUE(taken) << "seed " << seed;
      EXPECT_TRUE(LadderRules::won(end)) << "seed " << seed;
      Keys joined;
      for (const Play& play : answer.line) joined += play.keys;
      EXPECT_EQ(joined, answer.keys);
    } else {
      ++lost;
    }
  }
  // Both answers come up among these deals, so both were compared.
  EXPECT_GT(winnable, 20);
  EXPECT_GT(lost, 20);
}

TEST(Solver, AgreesWithBruteForceAndItsKeysWinWhenTyped) {
  expect_agreement_with_brute_force<LadderRules>();
}

TEST(Solver, AgreesWithBruteForceWhenItTriesTheBestLookingLinesFirst) {
  expect_agreement_with_brute_force<FirstTriesRules>();
}

TEST(Solver, GivesTheSameAnswerEveryTime) {
  const LadderTable deal = mixed_deal(11, 7);
  const Answer first = solve<LadderRules>(deal);
  const Answer second = solve<LadderRules>(deal);
  EXPECT_EQ(first.verdict, second.verdict);
  // Equal position counts show that the searches did the same amount of work, not just that they
  // reached the same verdict.
  EXPECT_EQ(first.positions, second.positions);
  EXPECT_EQ(first.keys, second.keys);
}

// The seed of a fixture deal of 11 cards that the full search proves lost only after many
// tables.
unsigned a_hard_lost_seed() {
  // Seed 0 is never tried, so returning it means that no lost deal was found; the caller checks
  // the verdict and the position count of the deal it gets.
  unsigned best = 0;
  std::uint64_t most = 0;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    const Answer answer = solve<LadderRules>(mixed_deal(11, seed));
    if (answer.verdict == Verdict::Lost && answer.positions > most) {
      most = answer.positions;
      best = seed;
    }
  }
  return best;
}

TEST(Solver, AnswersUnknownWhenABudgetOrTheMemoryOrACancelEndsTheSearch) {
  const LadderTable deal = mixed_deal(11, a_hard_lost_seed());
  const Answer full = solve<LadderRules>(deal);
  ASSERT_EQ(full.verdict, Verdict::Lost);
  ASSERT_GT(full.positions, 10u);

  // The budget is checked before each play is applied. With one position too few, the last play
  // finds the cap reached and the search stops as Unknown; with exactly enough, no play is left to
  // meet the check, so the verdict stays Lost.
  const Answer short_budget = solve<LadderRules>(deal, {.positions = full.positions - 1});
  EXPECT_EQ(short_budget.verdict, Verdict::Unknown);
  EXPECT_EQ(short_budget.positions, full.positions - 1);
  const Answer enough = solve<LadderRules>(deal, {.positions = full.positions});
  EXPECT_EQ(enough.verdict, Verdict::Lost);

  // The flag is read before the first play is applied, hence zero positions. Limits holds only a
  // pointer to it, so it must outlive the solve.
  const std::atomic<bool> cancel{true};
  const Answer cancelled = solve<LadderRules>(deal, {.cancel = &cancel});
  EXPECT_EQ(cancelled.verdict, Verdict::Unknown);
  EXPECT_TRUE(cancelled.cancelled);
  EXPECT_EQ(cancelled.positions, 0u);
}

TEST(Solver, RankedPlaysPutWhatGetsACardOutBeforeATurn) {
  // Only 101 fits the empty foundation, so 103 and 104 give no play. Playing 101 scores 1 * 4 + 2
  // = 6, the turn 0 * 4 + 1 = 1.
  const LadderTable table = table_of({{104}, {}, {101}}, {102}, {103}, 0);
  const std::vector<Play> ranked = ranked_plays<LadderRules>(table);
  ASSERT_EQ(ranked.size(), 2u);
  EXPECT_EQ(ranked[0].keys, kRight + kRight + "f");
  EXPECT_EQ(ranked[1].kind, PlayKind::Turn);
}

// A fixture whose plays() offers a play the game refuses: the fault is counted and a verdict
// that depends on it is not called lost.
struct FaultyRules : LadderRules {
  // This hides the base's plays() rather than overriding it; the search picks it up because it
  // calls Rules::plays on the type it was given.
  static void plays(const Table& table, std::vector<Play>& out) {
    LadderRules::plays(table, out);
    // The search applies only the keys, and "w" is refused while the waste is empty, as it is in
    // the test below.
    out.push_back({PlayKind::Move, {PlaceKind::Tableau, 1}, {PlaceKind::Foundation, 1}, 0, "w"});
  }
};

TEST(Solver, CountsPlaysTheGameRefusesAndProvesNothingWithThem) {
  const Answer answer = solve<FaultyRules>(table_of({{104}, {}, {}}, {}, {}, 2));
  EXPECT_EQ(answer.verdict, Verdict::Unknown);
  EXPECT_EQ(answer.refused_plays, 1u);
}

TEST(StateSet, TellsNewFromSeenAndFillsUpAtItsBound) {
  // A bound of 0 is raised to 4096 slots, which is also the starting size, so the set can't grow.
  // It takes 3072 hashes, three quarters of the slots, and answers Full to the next new one.
  StateSet set(0);  // the smallest table there is
  std::size_t added = 0;
  StateSet::Insert last = StateSet::Insert::Added;
  for (int i = 0; i < 100000 && last != StateSet::Insert::Full; ++i) {
    const StateHash hash = hash_state(std::to_string(i));
    last = set.insert(hash);
    if (last == StateSet::Insert::Added) {
      ++added;
      // The lookup comes before the check for room, so a stored hash is reported as Present even
      // when the set can take no more.
      EXPECT_EQ(set.insert(hash), StateSet::Insert::Present);
    }
  }
  EXPECT_EQ(last, StateSet::Insert::Full);
  EXPECT_EQ(added, set.size());
  EXPECT_GT(added, 1000u);
  EXPECT_LT(added, 100000u);
}

TEST(StateHash, TellsApartKeysThatDifferInOneByteOrInLength) {
  const std::string base(40, 'a');
  std::set<std::pair<std::uint64_t, std::uint64_t>> seen;
  for (std::size_t i = 0; i < base.size(); ++i) {
    std::string key = base;
    key[i] = 'b';
    const StateHash hash = hash_state(key);
    EXPECT_TRUE(seen.insert({hash.high, hash.low}).second) << i;
  }
  // Lengths that are not multiples of 8 go through the tail step of the hash, the others through
  // whole words only. The full length adds the unchanged base, which the loop above left out.
  for (std::size_t length = 0; length <= base.size(); ++length) {
    const StateHash hash = hash_state(std::string_view(base).substr(0, length));
    EXPECT_TRUE(seen.insert({hash.high, hash.low}).second) << length;
  }
  // The seventeenth zero byte leaves the tail at 0, just as having no tail does, so only the key's
  // size, mixed into both starting values, tells these two apart.
  std::string zeros(16, '\0');
  EXPECT_FALSE(hash_state(zeros) == hash_state(std::string(17, '\0')));
}

TEST(Budget, ReadsPlainDecimalCountsOnly) {
  const struct {
    const char* text;
    // Empty means that the text is refused. The largest count taken is 1000000000000: one more is
    // refused though it fits in 64 bits, and the last case doesn't fit at all.
    std::optional<std::uint64_t> value;
  } cases[] = {{"1", 1},
               {"200000", 200000},
               {"1000000000000", 1'000'000'000'000},
               {"0", {}},
               {"", {}},
               {"-5", {}},
               {"12a", {}},
               {" 12", {}},
               {"1000000000001", {}},
               {"99999999999999999999", {}}};
  for (const auto& c : cases) EXPECT_EQ(parse_budget(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace shell::solver
