// Grand Duchess's deals solved: hand-known endings, winning keys that win DUCHESS.EXE, and
// verdicts against a brute-force search near the end of a deal.
#include <gtest/gtest.h>

#include "duchess_tuning.h"
#include "hint_checks.h"
#include "solver_checks.h"

namespace {

using duchess::DuchessRules;
using duchess::DuchessTable;
using shell::solver::Verdict;

// These index foundation_top. A foundation is complete at the ace if it builds down and at the
// king if it builds up, so a top of 12 in foundation 5 leaves only the king, 113, to come, and a
// top of 2 in foundation 2 leaves only the ace, 201.
constexpr int kHeartsDown = 1, kHeartsUp = 5, kDiamondsDown = 2;

// An ending after the last redeal: every foundation complete but those of `tops` (foundation,
// top rank), the tableau piles holding `piles` (card numbers from the bottom up), nothing in
// the hand or the reserve.
DuchessTable ending(const std::vector<std::pair<int, Integer>>& tops,
                    const std::vector<std::vector<Integer>>& piles) {
  // Starting from a real deal leaves the fields not set below as the rules made them.
  DuchessTable table = DuchessRules::deal(shell::ordered_deck(2));
  for (int f = 1; f <= duchess::kFoundations; ++f)
    table.foundation_top[f] = duchess::builds_down(f) ? duchess::kAce : duchess::kKing;
  for (const auto& [f, rank] : tops) table.foundation_top[f] = rank;
  // Emptying a pile only zeroes its size; the dealt card numbers stay in the array and do not
  // count.
  for (Integer p = duchess::kFirstPile; p <= duchess::kLastPile; ++p) table.pile_size[p] = 0;
  for (std::size_t i = 0; i < piles.size(); ++i) {
    // List i goes to pile kFirstPile + i, with cards from slot 1 up: {101, 113} puts the ace in
    // slot 1 and the king on top in slot 2, size 2. There must be no more lists than tableau
    // piles.
    const auto p = static_cast<Integer>(duchess::kFirstPile + i);
    for (std::size_t level = 0; level < piles[i].size(); ++level)
      table.pile[p][level + 1] = piles[i][level];
    table.pile_size[p] = static_cast<Integer>(piles[i].size());
  }
  table.reserve_size = 0;
  table.next_card = duchess::kHandExhausted;
  table.redeals = duchess::kLastRedeal;
  return table;
}

TEST(DuchessSolver, AnswersEndingsKnownByHand) {
  const struct {
    const char* name;
    DuchessTable table;
    Verdict verdict;
  } cases[] = {
      {"the last card, the king of hearts, up onto the queen", ending({{kHeartsUp, 12}}, {{113}}),
       Verdict::Winnable},
      {"the king goes up, then the ace under it goes down",
       ending({{kHeartsUp, 12}, {kHeartsDown, 2}}, {{101, 113}}), Verdict::Winnable},
      {"the last two cards in two piles", ending({{kHeartsUp, 11}}, {{112}, {113}}),
       Verdict::Winnable},
      {"the king lies on the queen it waits for, and no redeal is left",
       ending({{kHeartsUp, 11}}, {{112, 113}}), Verdict::Lost},
      {"one play from lost: the diamonds' ace goes, the king stays on its queen",
       ending({{kHeartsUp, 11}, {kDiamondsDown, 2}}, {{112, 113}, {201}}), Verdict::Lost},
  };
  // The keys are replayed on the table and not compared with a fixed string, so any winning order
  // passes. ASSERT_TRUE leaves the test on a refused key, before the empty result would be
  // dereferenced.
  for (const auto& c : cases) {
    const auto answer = shell::solver::solve<DuchessRules>(c.table);
    EXPECT_EQ(answer.verdict, c.verdict) << c.name;
    if (answer.verdict == Verdict::Winnable) {
      const auto after = shell::solver::apply_keys<DuchessRules>(c.table, answer.keys);
      ASSERT_TRUE(after.has_value()) << c.name;
      EXPECT_TRUE(DuchessRules::won(*after)) << c.name;
    }
  }
}

TEST(DuchessSolver, HintsOnEndingsKnownByHand) {
  using shell::solver::HintKind;
  const struct {
    const char* name;
    DuchessTable table;
    HintKind kind;
  } cases[] = {
      {"one play from winning: the king of hearts up onto the queen",
       ending({{kHeartsUp, 12}}, {{113}}), HintKind::WinningLine},
      {"one play from lost: the diamonds' ace goes, the king stays on its queen",
       ending({{kHeartsUp, 11}, {kDiamondsDown, 2}}, {{112, 113}, {201}}), HintKind::BestLooking},
  };
  // A lost table can still get a hint: in the second case the ace 201 can go, so the kind is
  // BestLooking, not NoMove.
  for (const auto& c : cases) solver_checks::check_hint<DuchessRules>(c.name, c.table, c.kind);
}

TEST(DuchessSolver, WinningKeysWinTheRealProgramOnTheSameDeck) {
  // The result counts the winnable deals tried, so fewer than 8 among seeds 1 to 30 also fails the
  // test.
  EXPECT_EQ(solver_checks::check_winning_keys<DuchessRules>("DUCHESS.EXE", 8, 30), 8);
}

TEST(DuchessSolver, TheDealOfASeedIsTheDealTheProgramMakesAfterIt) {
  EXPECT_TRUE(solver_checks::check_seeded_deal<DuchessRules>("DUCHESS.EXE"));
}

TEST(DuchessSolver, AgreesWithBruteForceNearTheEndOfDeals) {
  const solver_checks::Agreement agreement =
      solver_checks::check_against_brute_force<DuchessRules>(30, 150, 20, 30'000);
  // Positions that brute force cannot finish within 30,000 tables are not counted. These floors
  // keep the test from passing with hardly anything compared.
  EXPECT_GT(agreement.lost, 3);
  EXPECT_GT(agreement.winnable, 3);
}

}  // namespace
