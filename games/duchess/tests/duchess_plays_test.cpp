// Grand Duchess's plays against its own command, over many tables reached by play: each listed
// play's keys make exactly that play through the focus states and the question, every move the
// keys can make is listed, a refused drag gets the game's complaint; and the places and legend
// buttons lie where the program draws them.
#include "duchess_plays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "card_reader.h"
#include "duchess_game.h"
#include "duchess_values.h"
#include "headless_run.h"
#include "known_deck.h"
#include "plays_kit.h"

namespace duchess {
namespace {

using shell::Place;
using shell::PlaceKind;
using shell::Play;
using shell::PlayKind;
using Applied = plays_kit::Applied<DuchessRules>;

// Tests compare these keys in place of whole tables, so two tables that differ in focus, pointer
// or cursor alone count as the same position.
std::string key_of(const DuchessTable& table) {
  return plays_kit::state_key<DuchessRules>(table);
}

// The result carries both the final table and the refusals collected on the way, so a caller can
// tell a refused play from one that quietly did nothing.
Applied type_keys(const DuchessTable& table, const shell::Keys& keys) {
  return plays_kit::apply<DuchessRules>(table, keys);
}

// Positions in the spread count from 1, matching the slots of table.reserve, where slot 0 is not
// used as a card.
Place reserve(int k) {
  return {PlaceKind::Reserve, static_cast<std::int16_t>(k)};
}
Place foundation(int f) {
  return {PlaceKind::Foundation, static_cast<std::int16_t>(f)};
}
constexpr Place kHand{PlaceKind::Hand, 1};

// Every place a drag may name, spread positions past the reserve's end among them.
std::vector<Place> all_places() {
  // The reserve positions run to its capacity, not to the current reserve_size, so later loops
  // also ask for cards that are no longer there.
  std::vector<Place> places = {kHand};
  for (Integer p = kFirstPile; p <= kLastPile; ++p) places.push_back(tableau_place(p));
  for (int k = 1; k <= kReserveCapacity; ++k) places.push_back(reserve(k));
  for (int f = 1; f <= kFoundations; ++f) places.push_back(foundation(f));
  return places;
}

// The kind's numeric value indexes the array, so the strings must stay in the order of the
// PlaceKind enumerators. An enumerator added in the middle would mislabel the traces.
std::string name(Place place) {
  static const char* const kKinds[] = {"hand",    "wastepile", "foundation",
                                       "tableau", "reserve",   "cell"};
  return kKinds[static_cast<int>(place.kind)] + std::to_string(place.index);
}

// Gives the card a drag from this place would take: the top of a pile or the named spread card. An
// empty pile, a position past the spread's end, the hand and a foundation give 0. Piles are
// 1-based, so the size is also the index of the top card.
Integer card_in(const DuchessTable& table, Place from) {
  if (const Integer p = pile_of(from); p != 0) {
    return table.pile_size[p] == 0 ? 0 : table.pile[p][table.pile_size[p]];
  }
  if (from.kind == PlaceKind::Reserve && from.index <= table.reserve_size) {
    return table.reserve[from.index];
  }
  return 0;
}

// The table after a card's play as the test sees the rules: it leaves its pile or its place in
// the spread (which closes up) and goes one further on its foundation.
DuchessTable moved(const DuchessTable& table, const Play& play) {
  DuchessTable after = table;
  if (const Integer p = pile_of(play.from); p != 0) {
    // The old size indexes the top card, which is cleared before the size drops by one.
    after.pile[p][after.pile_size[p]--] = 0;
  } else {
    // The cards after the taken one shift down a slot. With two cards and the first taken, slot 2
    // is copied to slot 1, then slot 2 is zeroed and the size becomes 1. The end of the source
    // range is reserve_size + 1 because slots are 1-based.
    std::copy(after.reserve.begin() + play.from.index + 1,
              after.reserve.begin() + after.reserve_size + 1,
              after.reserve.begin() + play.from.index);
    after.reserve[after.reserve_size--] = 0;
    // Taking the last card ends the scavenging.
    if (after.reserve_size == 0) after.play_state = PlayState::Normal;
  }
  // A foundation building down from 7 shows 6 afterwards, while one building up from 5 also shows
  // 6. The card itself is not stored, since suit and direction follow from the foundation's
  // number.
  after.foundation_top[play.to.index] += builds_down(play.to.index) ? -1 : +1;
  return after;
}

// Tables met along many deals, played mostly by listed plays (the foundations first), with
// random keys among them: focus changes, cursor moves, and F on a card that fits both ways left
// waiting for its answer.
std::vector<DuchessTable> tables_in_play(unsigned seed, int deals, int steps) {
  static const std::vector<std::string> kKeys = {std::string(shell::kLeftKey),
                                                 std::string(shell::kRightKey),
                                                 std::string(shell::kUpKey),
                                                 std::string(shell::kDownKey),
                                                 "f",
                                                 "n",
                                                 "r",
                                                 "d",
                                                 "u"};
  std::mt19937 generator(seed);
  std::vector<DuchessTable> tables;
  std::vector<Play> plays;
  for (int d = 0; d < deals; ++d) {
    DuchessTable table = DuchessRules::deal(known_deck::random_deck(generator, 2));
    for (int step = 0; step < steps && !DuchessRules::won(table); ++step) {
      // The table is kept before any key is typed, so one left with a waiting question is recorded
      // on the next step. The table after a deal's final step is not kept.
      tables.push_back(table);
      DuchessRules::plays(table, plays);
      if (plays.empty()) break;  // the game is lost
      // This takes the first card play in the list, so a change in the order of listed plays
      // changes which tables are met.
      const auto card_play = std::find_if(plays.begin(), plays.end(),
                                          [](const Play& p) { return p.kind == PlayKind::Move; });
      // A card that fits both ways: now and then F alone, and the question is left waiting.
      const auto both_ways = std::find_if(plays.begin(), plays.end(), [](const Play& p) {
        // Keys ending in F and one more key carry an answer to the question. The size test comes
        // first because size() - 2 would wrap round for a single key.
        return p.keys.size() > 1 && p.keys[p.keys.size() - 2] == 'f';
      });
      // With both sorts of card play at hand, 0 to 2 leaves a question open, 3 to 7 plays a card,
      // 8 takes a random listed play and 9 types a random key. When a sort is lacking, its numbers
      // fall through to the next branch that applies, so with no card play 0 to 8 all take a
      // random listed play.
      const unsigned choice = generator() % 10;
      if (both_ways != plays.end() && choice < 3) {
        // Dropping the last key removes the answer, which leaves the F that raises the question as
        // the final key.
        table = type_keys(table, both_ways->keys.substr(0, both_ways->keys.size() - 1)).table;
      } else if (card_play != plays.end() && choice < 8) {
        table = type_keys(table, card_play->keys).table;
      } else if (choice < 9) {
        table = type_keys(table, plays[generator() % plays.size()].keys).table;
      } else {
        table = DuchessRules::command(table, kKeys[generator() % kKeys.size()]).table;
      }
    }
  }
  return tables;
}

// The walk is costly, so it is made once for the suite and shared by its tests through a const
// reference. It gives at most 100 deals of 400 tables, which is 40,000, and the fixed seed keeps
// the random choices the same from run to run.
class DuchessPlaysOverTables : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    tables_ = new std::vector<DuchessTable>(tables_in_play(16, 100, 400));
  }
  static void TearDownTestSuite() { delete tables_; }
  static const std::vector<DuchessTable>& tables() { return *tables_; }

 private:
  static std::vector<DuchessTable>* tables_;
};
// Stays null until SetUpTestSuite runs, so tables() may be called from the suite's tests but not
// during static initialisation.
std::vector<DuchessTable>* DuchessPlaysOverTables::tables_ = nullptr;

TEST_F(DuchessPlaysOverTables, ReachEveryStateQuestionsTheLastRedealAndWellBuiltFoundations) {
  // Guards the tables the other tests walk over.
  const auto count = [&](auto&& test) {
    // The thresholds below are floors, not exact counts. If a change to the walk made one of these
    // states rare, the other tests could pass without having tried it.
    return std::count_if(tables().begin(), tables().end(), test);
  };
  using T = const DuchessTable&;
  EXPECT_GT(count([](T t) { return t.question != Question::None; }), 100);
  EXPECT_GT(count([](T t) { return t.play_state == PlayState::ReserveFocus; }), 300);
  EXPECT_GT(count([](T t) { return t.play_state == PlayState::TableauFocus; }), 100);
  EXPECT_GT(count([](T t) { return t.redeals == kLastRedeal; }), 300);
  EXPECT_GT(count([](T t) { return score(t) > 70; }), 300);
}

TEST_F(DuchessPlaysOverTables, EachPlaysKeysMakeExactlyThatPlay) {
  std::vector<Play> plays;
  for (const DuchessTable& table : tables()) {
    DuchessRules::plays(table, plays);
    for (const Play& play : plays) {
      SCOPED_TRACE(name(play.from) + " to " + name(play.to) + " " + plays_kit::shown(play.keys));
      const Applied after = type_keys(table, play.keys);
      // The message is evaluated just when the assertion fails, so front() is not called on an
      // empty list.
      ASSERT_TRUE(after.refusals.empty()) << after.refusals.front();
      ASSERT_EQ(after.table.question, Question::None) << "no question is left waiting";
      switch (play.kind) {
        case PlayKind::Move: {
          ASSERT_NE(play.card, 0);
          ASSERT_EQ(play.card, card_in(table, play.from));
          ASSERT_EQ(play.to.kind, PlaceKind::Foundation);
          ASSERT_EQ(suit_of(play.card), foundation_suit(play.to.index));
          // The whole position is compared with the test's own model of the move, so a stray
          // change elsewhere would show. Focus and pointer changes made by the keys on their way
          // to the card are left out by the key. A table whose question was waiting works too,
          // although moved() does not clear the question.
          ASSERT_EQ(key_of(after.table), key_of(moved(table, play)));
          ASSERT_EQ(DuchessRules::progress(after.table), DuchessRules::progress(table) + 1);
          break;
        }
        case PlayKind::Turn:
          ASSERT_EQ(play.from, kHand);
          // The hand's key has two outcomes that are not redeals, and the play's destination tells
          // which is expected: the reserve when the spread is laid out, otherwise the tableau for
          // a new group. Neither may use up a redeal.
          ASSERT_EQ(after.table.redeals, table.redeals);
          if (play.to.kind == PlaceKind::Reserve) {
            ASSERT_TRUE(scavenging(after.table)) << "the spread is out";
            // Laying out the spread shows the reserve as it stands, with the same cards in the
            // same order.
            ASSERT_EQ(after.table.reserve, table.reserve);
          } else {
            ASSERT_GT(after.table.next_card, table.next_card) << "a group is dealt";
          }
          break;
        case PlayKind::Redeal:
          ASSERT_EQ(after.table.redeals, table.redeals + 1);
          ASSERT_FALSE(scavenging(after.table));
          break;
        case PlayKind::Pair:
          FAIL() << "no pairs in this game";
      }
      // A play that is not a card's move names no card and must leave the foundations as they
      // were.
      if (play.kind != PlayKind::Move) {
        ASSERT_EQ(play.card, 0);
        ASSERT_EQ(after.table.foundation_top, table.foundation_top);
      }
    }
  }
}

TEST_F(DuchessPlaysOverTables, EveryPairsKeysMakeAListedPlayOrAreRefused) {
  std::vector<Play> plays;
  const std::vector<Place> places = all_places();
  // Each sampled table is tried with every pair of places, so a third of the tables is taken to
  // keep the run short.
  for (std::size_t t = 0; t < tables().size(); t += 3) {
    const DuchessTable& table = tables()[t];
    DuchessRules::plays(table, plays);
    const std::string before = key_of(table);
    for (const Place from : places) {
      for (const Place to : places) {
        const shell::Keys keys = DuchessRules::keys_for(table, from, to);
        // Empty keys mean that the drag has no counterpart in the game's commands, so there is
        // nothing to type or check.
        if (keys.empty()) continue;
        SCOPED_TRACE(name(from) + " to " + name(to) + " " + plays_kit::shown(keys));
        const Applied after = type_keys(table, keys);
        ASSERT_EQ(after.table.question, Question::None) << "no question is left waiting";
        const std::string now = key_of(after.table);
        if (!after.refusals.empty()) {
          ASSERT_EQ(after.refusals.size(), 1u) << "one complaint";
          ASSERT_EQ(now, before) << "a refused move moves nothing";
          continue;
        }
        if (now == before) continue;  // N in a focus state: no complaint, nothing done
        // The listed play is recognised by its source and by the position it leads to, not by its
        // keys, as other keys may reach the same position.
        const auto play = std::find_if(plays.begin(), plays.end(), [&](const Play& p) {
          return p.from == from && key_of(type_keys(table, p.keys).table) == now;
        });
        ASSERT_NE(play, plays.end()) << "the move is listed";
        // Strict equality of the foundations would be wrong here, because a card may be dropped on
        // another suit's foundation and still go to its own. For a card that fits both ways the
        // drop decides the direction: the 6 of hearts dropped on foundation 3 goes down on
        // foundation 1, and dropped on 8 goes up on foundation 5.
        if (play->kind == PlayKind::Move && fit_of(table, play->card) == Fit::Both) {
          ASSERT_EQ(builds_down(play->to.index), builds_down(to.index))
              << "the answer is the side it was dropped on";
        }
      }
    }
  }
}

TEST_F(DuchessPlaysOverTables, ShortKeySequencesThatMakeAPlayAreListed) {
  // A focus change or none, up to three steps either way, a command and an answer or none.
  std::vector<shell::Keys> sequences;
  // Three focuses, seven step counts, three commands and three answers give 189 sequences. A step
  // count of -2 becomes two left keys, and 0 adds none.
  for (const std::string_view focus : {std::string_view(), shell::kUpKey, shell::kDownKey}) {
    for (int m = -3; m <= 3; ++m) {
      for (const std::string_view command : {kFoundationKey, kNextCardsKey, kRedealKey}) {
        for (const std::string_view answer : {"", "d", "u"}) {
          shell::Keys keys(focus);
          for (int i = 0; i < std::abs(m); ++i) keys += m < 0 ? shell::kLeftKey : shell::kRightKey;
          (keys += command) += answer;
          sequences.push_back(keys);
        }
      }
    }
  }
  std::vector<Play> plays;
  int playing = 0;
  for (std::size_t t = 0; t < tables().size(); t += 12) {
    const DuchessTable& table = tables()[t];
    DuchessRules::plays(table, plays);
    for (const shell::Keys& keys : sequences) {
      // Keys are fed one at a time, not through type_keys, so that the number of changes to the
      // position can be counted. The end result alone could not tell one play from two.
      DuchessTable now = table;
      int changes = 0;
      bool refused = false;
      for (const Text& key : shell::split_keys(keys)) {
        const Outcome outcome = DuchessRules::command(now, key);
        refused = refused || outcome.refusal != 0;
        changes += key_of(outcome.table) != key_of(now) ? 1 : 0;
        now = outcome.table;
      }
      // A sequence counts as a single play when nothing was refused, exactly one key changed the
      // position and no question is left open. Bare focus changes give 0 changes and are skipped,
      // as are sequences that make two plays.
      if (refused || changes != 1 || now.question != Question::None) continue;
      ++playing;
      const std::string after = key_of(now);
      // Listed plays are compared by where they lead, since a play may be reached by keys other
      // than the ones listed for it.
      const bool listed = std::any_of(plays.begin(), plays.end(), [&](const Play& play) {
        return key_of(type_keys(table, play.keys).table) == after;
      });
      ASSERT_TRUE(listed) << plays_kit::shown(keys);
    }
  }
  // Without this floor the test would pass even if the filter above threw out nearly every
  // sequence.
  EXPECT_GT(playing, 10000) << "the sequences reach plays";
}

// A table built by hand while scavenging (the tableau in focus, the pointer on pile 1): pile 1
// is empty, pile 2 shows the 9 of clubs (which fits nowhere), pile 3 the 6 of hearts (which
// fits both hearts foundations), the spread holds the 5 of spades and the queen of diamonds.
DuchessTable fixture() {
  DuchessTable table;
  start(table, shell::ordered_deck(2));
  // With the hand used up, no group is left to deal, so the hand's key has to turn to the reserve
  // or to a redeal.
  table.next_card = kHandExhausted;
  // The array is indexed by pile number, and the tableau's first pile is number 3. Pile 1 of the
  // tableau is therefore slot 3 and is empty, and slots 4 and 5 hold one card each.
  table.pile_size = {0, 0, 0, 0, 1, 1, 0};
  // A card is 100 times its suit plus its rank, with hearts 1, diamonds 2, clubs 3 and spades 4,
  // so 309 is the 9 of clubs and 106 the 6 of hearts.
  table.pile[4][1] = 309;
  table.pile[5][1] = 106;
  table.reserve_size = 2;
  table.reserve[1] = 405;
  table.reserve[2] = 212;
  // This foundation needs a 6 next going down, and foundation 5 needs a 6 next going up, which is
  // what makes card 106 raise the question.
  table.foundation_top[1] = 7;      // hearts down to the 7
  table.foundation_top[5] = 5;      // hearts up to the 5
  table.foundation_top[2] = kKing;  // diamonds: the king is down, the queen is next
  table.play_state = PlayState::TableauFocus;
  return table;
}

// One drag on the fixture and its expected end. An empty refusals list means that the move is
// accepted, and otherwise the complaints must match in number and order.
struct PairCase {
  const char* what;
  Place from, to;
  std::vector<Integer> refusals;
  int foundation;  // where the card lands, or 0
};

TEST(DuchessPlays, ADragGivesTheGamesOwnAnswerFromEitherFocus) {
  const PairCase cases[] = {
      {"an empty pile", tableau_place(3), foundation(1), {kNoCardsHere}, 0},
      {"a card that fits nowhere", tableau_place(4), foundation(3), {kWillNotPlay}, 0},
      {"a spread card that fits nowhere", reserve(1), foundation(4), {kWillNotPlay}, 0},
      {"a spread card that fits", reserve(2), foundation(2), {}, 2},
      {"a card fitting both, dropped downward", tableau_place(5), foundation(1), {}, 1},
      {"a card fitting both, dropped upward", tableau_place(5), foundation(5), {}, 5},
      {"a card fitting both, dropped on the downward side", tableau_place(5), foundation(3), {}, 1},
      {"a card fitting both, dropped on the upward side", tableau_place(5), foundation(8), {}, 5},
  };
  for (const PairCase& c : cases) {
    // The same drag starts from both focuses and from every pointer position, so keys_for has to
    // work out the focus change and the steps from the table's present state. A fixed key string
    // would pass in one position and fail in others.
    for (const PlayState focus : {PlayState::TableauFocus, PlayState::ReserveFocus}) {
      for (int pointer = kFirstPile; pointer <= kLastPile; ++pointer) {
        SCOPED_TRACE(std::string(c.what) + (focus == PlayState::ReserveFocus ? ", reserve" : "") +
                     ", pointer " + std::to_string(pointer));
        DuchessTable table = fixture();
        table.play_state = focus;
        table.selected_pile = static_cast<Integer>(pointer);
        // Keeps the cursor inside the two-card spread: pointer 3 gives position 2, pointer 4 gives
        // position 1.
        table.reserve_cursor = static_cast<Integer>(1 + pointer % 2);
        const Applied after = type_keys(table, DuchessRules::keys_for(table, c.from, c.to));
        EXPECT_EQ(after.refusals, c.refusals);
        EXPECT_EQ(after.table.question, Question::None);
        // Just the foundation named in the case may change, by -1 when it builds down and +1 when
        // it builds up. A case with foundation 0 matches no f, since f starts at 1, so there every
        // top must stay as it was.
        for (int f = 1; f <= kFoundations; ++f) {
          EXPECT_EQ(after.table.foundation_top[f], table.foundation_top[f] + (f != c.foundation ? 0
                                                                              : builds_down(f)  ? -1
                                                                                               : 1))
              << f;
        }
      }
    }
  }
}

TEST(DuchessPlays, NoKeyMakesAMoveOntoAPileOrFromAFoundationOrTheFaceDownReserve) {
  DuchessTable table = fixture();
  // The source is the 6 of hearts, which could be played, so the empty keys here come from the
  // destination and not from the card.
  for (const Place to : {tableau_place(3), reserve(1), kHand}) {
    EXPECT_EQ(DuchessRules::keys_for(table, tableau_place(5), to), "") << name(to);
  }
  EXPECT_EQ(DuchessRules::keys_for(table, foundation(1), foundation(5)), "");
  EXPECT_EQ(DuchessRules::keys_for(table, reserve(3), foundation(4)), "") << "past the spread";
  // The same drag of the queen of diamonds works while the spread is out, as the drag cases above
  // show. Leaving the scavenging state is enough to take it away.
  table.play_state = PlayState::Normal;
  EXPECT_EQ(DuchessRules::keys_for(table, reserve(2), foundation(2)), "") << "face down";
}

TEST(DuchessPlays, WhileTheQuestionWaitsOnlyItsAnswersArePlays) {
  DuchessTable table = fixture();
  // Pile 5 holds the 6 of hearts and the tableau is in focus, so F plays that card and raises the
  // question without moving it.
  table.selected_pile = 5;
  table = DuchessRules::command(table, "f").table;
  ASSERT_EQ(table.question, Question::TableauPlay);
  std::vector<Play> plays;
  DuchessRules::plays(table, plays);
  // The spread's queen of diamonds would also fit, yet it is not listed while the answer is
  // awaited. The downward play comes first in the list.
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].to, foundation(1));
  EXPECT_EQ(plays[0].keys, "d");
  EXPECT_EQ(plays[1].to, foundation(5));
  EXPECT_EQ(plays[1].keys, "u");
  // Foundation 7 is not the hearts one, but it lies on the upward side, which is enough to choose
  // the answer. F is not typed again, as the question is already open.
  EXPECT_EQ(DuchessRules::keys_for(table, tableau_place(5), foundation(7)), "u");
  EXPECT_EQ(DuchessRules::keys_for(table, reserve(2), foundation(2)), "")
      << "no other card moves before the answer";
}

TEST(DuchessPlays, TheHandsKeyIsNAndAUsedUpGameGetsItsComplaint) {
  DuchessTable table = fixture();
  table.play_state = PlayState::Normal;
  // The hand is already empty in the fixture, so with the last redeal used the hand has nothing
  // more to give and no play of it may be listed.
  table.redeals = kLastRedeal;
  std::vector<Play> plays;
  DuchessRules::plays(table, plays);
  EXPECT_TRUE(std::none_of(plays.begin(), plays.end(),
                           [](const Play& p) { return p.kind != PlayKind::Move; }));
  // keys_for still gives keys for the hand although no such play is listed, so that the player
  // hears the game's own complaint instead of silence.
  const Applied after = type_keys(table, DuchessRules::keys_for(table, kHand, tableau_place(3)));
  EXPECT_EQ(after.refusals, std::vector<Integer>{kNoMoreRedeals});
}

TEST(DuchessPlays, TheStateKeyLeavesOutFocusAndCursorsButNotTheSpreadOrTheHandsOrder) {
  const DuchessTable table = fixture();
  DuchessTable moved_about = table;
  moved_about.play_state = PlayState::ReserveFocus;
  moved_about.selected_pile = 6;
  moved_about.reserve_cursor = 2;
  EXPECT_EQ(key_of(moved_about), key_of(table));
  DuchessTable not_spread = table;
  not_spread.play_state = PlayState::Normal;
  EXPECT_NE(key_of(not_spread), key_of(table));
  DuchessTable reordered = table;
  std::swap(reordered.reserve[1], reordered.reserve[2]);
  EXPECT_NE(key_of(reordered), key_of(table)) << "the next redeal gathers the spread in order";
  DuchessTable in_hand = DuchessRules::deal(shell::ordered_deck(2));
  DuchessTable other_hand = in_hand;
  // These two cards are still undealt, so nothing on the table differs yet. The key must differ
  // all the same, because later groups would.
  std::swap(other_hand.deck[50], other_hand.deck[51]);
  EXPECT_NE(key_of(other_hand), key_of(in_hand));
}

// The places and buttons of the program itself, against what it drew.
class DuchessScreen : public testing::Test {
 protected:
  static constexpr std::uint32_t kCardColour = 3;  // COLB
  static constexpr std::uint32_t kBackOutline = 3;
  // Members are initialised in the order of their declaration, so game_ must stay declared before
  // shell_, which takes it as an argument.
  DuchessScreen() : shell_(kDuchessValues, game_) {
    game_.prepare(shell_);
    dir_.write("VIDEOCFG.DAT", "COLB\r\n");
    // The card reader supplies the glyphs that the program draws with, so that read_card can
    // recognise the cards in a snapshot.
    dir_.write("GLYPHSET.DAT", card_reader::glyph_file());
  }
  // A deal played by the rules up to the first table where `done` holds, the same keys typed
  // into the program, and a snapshot of that table.
  template <typename Done>
  e2e::Snapshot played(unsigned seed, Done done, DuchessTable& table) {
    const std::vector<std::int16_t> cards = known_deck::mixed_deck(seed, 2);
    shell::Deck deck(cards.begin(), cards.end());
    // The rules count the deck from 1, so a filler goes into slot 0. The program's random numbers
    // are made from the list without it.
    deck.insert(deck.begin(), 0);
    table = DuchessRules::deal(deck);
    // This first n is typed ahead of the listed plays and is not applied to the test's table,
    // which already stands at the deal.
    std::string script = "n";
    std::vector<Play> plays;
    for (int step = 0; step < 2000 && !done(table); ++step) {
      DuchessRules::plays(table, plays);
      if (plays.empty()) break;
      const auto card_play = std::find_if(plays.begin(), plays.end(),
                                          [](const Play& p) { return p.kind == PlayKind::Move; });
      // Card plays go first, as in the walk above, and the front of the list serves when there is
      // none. The reference points into plays, so it must not be used after the next call refills
      // the vector.
      const Play& play = card_play != plays.end() ? *card_play : plays.front();
      script += plays_kit::script_of(play.keys);
      table = type_keys(table, play.keys).table;
    }
    // The loop can also end because the plays or the 2000 steps ran out. This reports that the
    // wanted table was not reached, instead of leaving the drawing checks to judge another one.
    EXPECT_TRUE(done(table));
    const e2e::Run run = dir_.run("DUCHESS.EXE", {.keys = script + "<snap table>",
                                                  .random = known_deck::shuffle_numbers(cards)});
    return run.snapshot("table");
  }
  void expect_places_drawn(const e2e::Snapshot& shot, const DuchessTable& table);

  DuchessGame game_;
  shell::Shell shell_;
  e2e::GameDirectory dir_;
};

void DuchessScreen::expect_places_drawn(const e2e::Snapshot& shot, const DuchessTable& table) {
  const std::vector<shell::PlaceRect> places = game_.places_of(table);
  int spread = 0;
  for (const shell::PlaceRect& place : places) {
    SCOPED_TRACE(name(place.place));
    const shell::Rect& r = place.rect;
    const Place& at = place.place;
    // Rectangles include their right and bottom edges, hence the + 1: left 0 and right 14 make a
    // width of 15.
    const int width = r.right - r.left + 1, height = r.bottom - r.top + 1;
    EXPECT_EQ(height, card_reader::kCardHeight);
    if (at.kind == PlaceKind::Reserve && scavenging(table)) {
      ++spread;
      const bool last = at.index == table.reserve_size;
      // A covered card shows up to the next one; the last runs to the card's edge or the
      // screen's.
      EXPECT_EQ(width, last ? std::min(card_reader::kCardWidth, 320 - r.left) : 15);
      // Reading is held to the visible width, since beyond it the pixels belong to the next card
      // or lie off the screen.
      EXPECT_EQ(card_reader::read_card(shot, r.left, r.top, kCardColour,
                                       {width, card_reader::kCardHeight}),
                table.reserve[at.index]);
      continue;
    }
    EXPECT_EQ(width, card_reader::kCardWidth);
    // This is read for face-down and empty places too, but the value is used just where a card's
    // face can be expected.
    const int shown = card_reader::read_card(shot, r.left, r.top, kCardColour);
    switch (at.kind) {
      case PlaceKind::Foundation: {
        // The two directions mark an empty foundation with different values, so the direction must
        // be known before the top can be judged. An empty one is not compared, as its value is not
        // a card's rank.
        const Integer top = table.foundation_top[at.index];
        const bool empty =
            top == (builds_down(at.index) ? kEmptyKingFoundation : kEmptyAceFoundation);
        if (!empty) {
          EXPECT_EQ(shown, 100 * foundation_suit(at.index) + top);
        }
        break;
      }
      case PlaceKind::Tableau:
        // An empty pile gives 0 from card_in, so the reader must find no card there.
        EXPECT_EQ(shown, card_in(table, at));
        break;
      case PlaceKind::Reserve:
        // Face down: the card back's outline.
        EXPECT_EQ(shot.pixel(r.left, r.top + 10), kBackOutline);
        EXPECT_EQ(shot.pixel(r.right, r.top + 10), kBackOutline);
        break;
      default:
        ADD_FAILURE() << "no such place is drawn";
    }
  }
  // The loop checks just the places it was given, so a spread card left out of places_of would go
  // unnoticed without this count.
  EXPECT_EQ(spread, scavenging(table) ? table.reserve_size : 0);
}

TEST_F(DuchessScreen, EachPlaceIsWhereItsCardIsDrawnBeforeAndWhileScavenging) {
  DuchessTable table;
  {
    SCOPED_TRACE("a few groups out");
    const e2e::Snapshot shot = played(
        5, [](const DuchessTable& t) { return t.next_card > 40; }, table);
    expect_places_drawn(shot, table);
  }
  {
    SCOPED_TRACE("the spread out");
    // The same seed replays the same deal from its start and carries it further, in a fresh run of
    // the program.
    const e2e::Snapshot shot = played(
        5, [](const DuchessTable& t) { return scavenging(t) && t.reserve_size > 12; }, table);
    expect_places_drawn(shot, table);
  }
}

TEST_F(DuchessScreen, EachLegendItemWithAKeyIsAButtonOverItsText) {
  const e2e::Run run = dir_.run(
      "DUCHESS.EXE", {.keys = "n<snap table>",
                      .random = known_deck::shuffle_numbers(known_deck::mixed_deck(1, 2))});
  const e2e::Snapshot shot = run.snapshot("table");
  struct Expected {
    std::string text;
    shell::Keys keys;
  };
  // The order matters, since buttons are compared with this list by position.
  const std::vector<Expected> expected = {
      {"\u2190 Move left", std::string(shell::kLeftKey)},
      {"\u2192 Move right", std::string(shell::kRightKey)},
      {"N Next cards", "n"},
      {"F Foundations", "f"},
      {"R Redeal cards", "r"},
      {"Q Quit", "q"},
      {"\u2191 Top", std::string(shell::kUpKey)},
      {"\u2193 Bottom", std::string(shell::kDownKey)},
  };
  const std::vector<shell::Button> buttons = game_.buttons(shell_);
  // Must stop the test on a mismatch, because the loop uses the same index in both lists.
  ASSERT_EQ(buttons.size(), expected.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const shell::Rect& r = buttons[i].rect;
    // Text is read in cells of 8 by 8 pixels, so a rectangle off that grid could not be turned
    // into a row and column exactly.
    ASSERT_EQ(r.left % 8, 0);
    ASSERT_EQ(r.top % 8, 0);
    ASSERT_EQ(r.bottom, r.top + 7);
    // Rows and columns count from 1. A button with left 16, right 31 and top 8 covers two cells
    // from row 2, column 3.
    const int row = r.top / 8 + 1, column = r.left / 8 + 1, cells = (r.right - r.left + 1) / 8;
    EXPECT_EQ(shot.text_at(row, column, cells), expected[i].text);
    EXPECT_EQ(shot.text_at(row, column + cells, 1), " ") << "the whole item, no more";
    EXPECT_EQ(buttons[i].keys, expected[i].keys) << expected[i].text;
  }
}

}  // namespace
}  // namespace duchess
