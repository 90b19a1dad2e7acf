// Golf's plays against its own command over many tables, and its places and legend buttons
// against the screen the real program draws.
#include "golf_plays.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "card_reader.h"
#include "golf_layout.h"
#include "headless_run.h"
#include "key_cases.h"
#include "known_deck.h"
#include "plays_kit.h"

namespace golf {
namespace {

using plays_kit::Moved;
using shell::Place;
using shell::PlaceKind;
using shell::PlayKind;

// Checks what GolfRules says about plays against what its command function does, and the places
// and legend buttons against the screen of GOLF.EXE. The function moved is the judge for the
// walks: it compares the table before and after some keys, names the play that happened and fails
// on other changes. The plays_kit helpers use it to test listed plays, pairs of places and single
// keys, while the GolfPair cases fix exact scripts and refusals. The last tests follow the program
// and the rules' tables side by side.
constexpr Place kFoundation{PlaceKind::Foundation, 1};
constexpr Place kHand{PlaceKind::Hand, 1};

// What moved: one column's bottom card to the foundation, or the hand's next card turned onto
// it; whatever else changed but the cursor fails the test.
std::optional<Moved> moved(const GolfTable& before, const GolfTable& after) {
  // Starts as a copy of the old table and takes over only the changes a single play explains, so
  // the comparison at the end covers every field. The cursor is copied freely because reaching a
  // column moves it.
  GolfTable expected = before;
  expected.cursor_column = after.cursor_column;
  std::optional<Moved> found;
  for (Integer c = 1; c <= kColumns; ++c) {
    // Only the first column that shrank by one is accepted; a second would differ from expected
    // and fail. The tableau entry is not touched here, so a played card's code must stay in the
    // array, with pile_count alone telling that it is gone.
    if (after.pile_count[c] == before.pile_count[c] - 1 && !found) {
      const Integer card = before.tableau[c][before.pile_count[c]];
      found = Moved{PlayKind::Move, {PlaceKind::Tableau, c}, kFoundation, card};
      expected.pile_count[c] = after.pile_count[c];
      expected.foundation_rank = rank_of(card);
    }
  }
  // A turn counts only when no column card moved, and it reports card 0 instead of the card
  // turned. If neither happened, as after a refusal or a cursor move, the result stays empty.
  if (!found && after.next_card == before.next_card + 1) {
    found = Moved{PlayKind::Turn, kHand, kFoundation, 0};
    expected.next_card = after.next_card;
    expected.foundation_rank = rank_of(before.deck[before.next_card]);
  }
  EXPECT_EQ(after, expected) << "only one card moved, and nothing else but the cursor";
  return found;
}

// Foundation, hand and seven columns, nine places in all. The test uses them both as sources and
// as targets, so pairs that make no play are tried too.
std::vector<Place> all_places() {
  std::vector<Place> places = {kFoundation, kHand};
  for (Integer c = 1; c <= kColumns; ++c) places.push_back({PlaceKind::Tableau, c});
  return places;
}

// Every key a player might type at Golf's table but Q.
std::vector<shell::Keys> every_key() {
  // The directions and letters carry the commands Golf gives them: down and f both play to the
  // foundation, and up does nothing. Quit is left out because it plays no card.
  return plays_kit::every_key_but<Command>(
      {Command::Left,
       Command::Right,
       Command::None,
       Command::Foundation,
       {{'f', Command::Foundation}, {'n', Command::NextCard}, {'q', Command::Quit}},
       Command::None},
      Command::Quit);
}

// Seven copies that differ only in the cursor; index 0 has it on column 1.
std::vector<GolfTable> with_every_cursor(const GolfTable& table) {
  std::vector<GolfTable> tables(kColumns, table);
  for (int c = 1; c <= kColumns; ++c) tables[c - 1].cursor_column = static_cast<Integer>(c);
  return tables;
}

const plays_kit::MovedFn<GolfTable> kMoved = moved;

// On each table visited, the listed plays, all pairs of places and, on every second table, all
// single keys are tried, with moved reporting what really happened.
TEST(GolfPlays, MatchWhatTheirKeysDoOverManyTables) {
  const std::vector<shell::Keys> keys = every_key();
  const std::vector<Place> places = all_places();
  int tables = 0, plays = 0;
  std::vector<shell::Play> listed;
  plays_kit::visit_tables<GolfRules>(20260301u, 60, 40, keys, [&](const GolfTable& table) {
    ++tables;
    GolfRules::plays(table, listed);
    plays += static_cast<int>(listed.size());
    plays_kit::check_listed_plays<GolfRules>(table, kMoved);
    plays_kit::check_every_pair<GolfRules>(table, places, places, kMoved);
    // Every key from every cursor position: on every other table, which is plenty.
    if (tables % 2 == 0) {
      plays_kit::check_single_keys<GolfRules>(with_every_cursor(table), keys, kMoved);
    }
  });
  // Guards against walks that never left the deal.
  EXPECT_GT(plays, tables);
}

// A table whose column 3 ends in a card of `rank` over a king of clubs (0: column 3 is empty),
// with `hand` cards left to turn and the cursor on column 6.
GolfTable table_with(Integer foundation_rank, Integer rank, int hand) {
  // The deal supplies a complete deck and filled arrays. Setting the counts to zero is enough to
  // empty the columns, since cards beyond pile_count do not count.
  GolfTable table = GolfRules::deal(shell::ordered_deck(1));
  for (int c = 1; c <= kColumns; ++c) table.pile_count[c] = 0;
  table.foundation_rank = foundation_rank;
  if (rank != 0) {
    table.tableau[3][1] = 313;
    table.tableau[3][2] = static_cast<Integer>(200 + rank);
    table.pile_count[3] = 2;
  }
  // The hand runs from next_card to 52: with 3 cards it starts at 50, and with 0 next_card is 53,
  // the value of kHandEmpty.
  table.next_card = static_cast<Integer>(kHandEmpty - hand);
  table.cursor_column = 6;
  return table;
}

// Empty keys with refusal 0 mean that the pair has no play at all, as opposed to one that is typed
// and refused.
struct PairCase {
  const char* name;
  GolfTable table;
  Place from;
  Place to;
  shell::Keys keys;
  Integer refusal;  // 0: the play is made
};

// GoogleTest finds this overload by the argument's namespace and names the case in its reports
// instead of printing the raw bytes of the table.
void PrintTo(const PairCase& c, std::ostream* out) {
  *out << c.name;
}

class GolfPair : public testing::TestWithParam<PairCase> {};

// Checks the script for a pair, types it on the table to see whether and where it is refused, and
// then looks for the pair in the list of plays.
TEST_P(GolfPair, TypesTheKeysAndGetsTheGamesAnswer) {
  const PairCase& c = GetParam();
  const shell::Keys keys = GolfRules::keys_for(c.table, c.from, c.to);
  EXPECT_EQ(plays_kit::script_of(keys), plays_kit::script_of(c.keys));
  const auto typed = plays_kit::apply<GolfRules>(c.table, keys);
  EXPECT_EQ(typed.refusal(), c.refusal);
  if (c.refusal != 0) {
    // The refusal must come at the final key, so the cursor steps before it were accepted and
    // reached the intended column.
    EXPECT_EQ(typed.first_refused_at, typed.keys) << "the last key is refused";
  }
  std::vector<shell::Play> plays;
  GolfRules::plays(c.table, plays);
  const bool listed = std::any_of(plays.begin(), plays.end(), [&](const shell::Play& p) {
    return p.from == c.from && p.to == c.to;
  });
  // Only a pair that has keys and meets no refusal may be listed. The second condition matters
  // because pairs without a play carry refusal 0 too.
  EXPECT_EQ(listed, c.refusal == 0 && !keys.empty());
}

const Place kColumn3{PlaceKind::Tableau, 3}, kColumn7{PlaceKind::Tableau, 7};
const shell::Keys kLeft(shell::kLeftKey), kRight(shell::kRightKey);

// From column 6 to column 3 the script takes three steps left, not the four steps right that lead
// round by 7, 1 and 2. Refused plays still get a script, ending in the refused f or n. Column to
// column, foundation to column, column to hand and the column number 8 get none.
INSTANTIATE_TEST_SUITE_P(
    Cases, GolfPair,
    testing::Values(
        // Column 3 is three to the left of column 6; column 7 one to the right.
        PairCase{"OneUp", table_with(5, 6, 3), kColumn3, kFoundation, kLeft + kLeft + kLeft + "f",
                 0},
        PairCase{"OneDown", table_with(5, 4, 3), kColumn3, kFoundation, kLeft + kLeft + kLeft + "f",
                 0},
        PairCase{"OnlyATwoOnAnAce", table_with(1, 3, 3), kColumn3, kFoundation,
                 kLeft + kLeft + kLeft + "f", kOnlyTwoOnAce},
        PairCase{"NothingOnAKing", table_with(13, 12, 3), kColumn3, kFoundation,
                 kLeft + kLeft + kLeft + "f", kNothingOnKing},
        PairCase{"RankNotNext", table_with(5, 9, 3), kColumn3, kFoundation,
                 kLeft + kLeft + kLeft + "f", kRankNotNext},
        PairCase{"EmptyColumn", table_with(5, 0, 3), kColumn7, kFoundation, kRight + "f",
                 kNoCardsHere},
        PairCase{"Turn", table_with(5, 6, 1), kHand, kFoundation, "n", 0},
        PairCase{"TurnFromAnEmptyHand", table_with(5, 6, 0), kHand, kFoundation, "n", kNoMoreCards},
        PairCase{"ColumnToColumn", table_with(5, 6, 3), kColumn3, kColumn7, "", 0},
        PairCase{"FromTheFoundation", table_with(5, 6, 3), kFoundation, kColumn3, "", 0},
        PairCase{"ColumnToHand", table_with(5, 6, 3), kColumn3, kHand, "", 0},
        PairCase{"NoSuchColumn", table_with(5, 6, 3), Place{PlaceKind::Tableau, 8}, kFoundation, "",
                 0}),
    [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST(GolfStateKey, KeepsTheCardsAndTheHandsOrderButNotTheCursor) {
  const GolfTable table = GolfRules::deal(shell::ordered_deck(1));
  std::string key, other;
  GolfRules::state_key(table, key);
  GolfRules::state_key(GolfRules::command(table, std::string(shell::kRightKey)).table, other);
  EXPECT_EQ(key, other) << "a cursor move changes no card";

  GolfTable swapped = table;
  // Positions 40 and 41 are both still in the hand, which starts at 37 after the deal, so the same
  // cards would be turned in another order.
  std::swap(swapped.deck[40], swapped.deck[41]);
  GolfRules::state_key(swapped, other);
  EXPECT_NE(key, other) << "the hand's order";

  GolfRules::state_key(GolfRules::command(table, "n").table, other);
  EXPECT_NE(key, other) << "a turn";
  GolfTable played = table;
  // Only the count changes here, from 5 to 4, while foundation and hand stay, so the key has to
  // reflect the column's length itself.
  played.pile_count[4] = 4;
  GolfRules::state_key(played, other);
  EXPECT_NE(key, other) << "a card off a column";
}

TEST(GolfRulesProgress, CountsTheCardsGoneFromTheColumns) {
  GolfTable table = GolfRules::deal(shell::ordered_deck(1));
  EXPECT_EQ(GolfRules::progress(table), 0);
  // A turn leaves progress at 0, since no card has left the columns.
  table = GolfRules::command(table, "n").table;
  EXPECT_EQ(GolfRules::progress(table), 0);
  EXPECT_FALSE(GolfRules::won(table));
  // Column 2 goes from five cards to three, which makes a progress of 2.
  table.pile_count[2] = 3;
  EXPECT_EQ(GolfRules::progress(table), 2);
  for (int c = 1; c <= kColumns; ++c) table.pile_count[c] = 0;
  EXPECT_EQ(GolfRules::progress(table), 35);
  EXPECT_TRUE(GolfRules::won(table));
}

constexpr std::uint32_t kCardColour = 3;  // COLB

// Supplies the directory with the files the program needs before it starts, so that its screen can
// be read with card_reader.
class GolfPlacesOnScreen : public testing::Test {
 protected:
  GolfPlacesOnScreen() {
    dir_.write("VIDEOCFG.DAT", "COLB\r\n");
    dir_.write("GLYPHSET.DAT", card_reader::glyph_file());
  }
  e2e::GameDirectory dir_;
};

// The program is played by random listed plays; at each snapshot the places measured from the
// rules' table frame the cards the screen shows: a column's first card at its top, its bottom
// card at its foot, blank just below, and the foundation's last card.
TEST_F(GolfPlacesOnScreen, FrameTheCardsAsDrawn) {
  // One generator serves all three runs, so each goes on with fresh numbers rather than repeating
  // the choices of the run before.
  std::mt19937 generator(77u);
  for (int run = 0; run < 3; ++run) {
    const auto steps = plays_kit::play_on_screen<GolfRules>(
        dir_, "GOLF.EXE", known_deck::mixed_deck(900 + run), 30, generator);
    // The table stores just the foundation's rank. To check suit as well, the test follows the
    // card itself, from deck position 36 onward.
    Integer foundation_card = steps[0].table.deck[kFoundationPosition];
    for (std::size_t s = 0; s < steps.size(); ++s) {
      SCOPED_TRACE("run " + std::to_string(run) + " step " + std::to_string(s));
      const GolfTable& t = steps[s].table;
      // The first step is the deal and must carry no play, because the branch reads the step
      // before.
      if (steps[s].play) {
        const GolfTable& before = steps[s - 1].table;
        // The turned card has to be looked up in the table before the turn, as next_card has moved
        // past it afterwards. A column play names its card directly.
        foundation_card = steps[s].play->kind == PlayKind::Turn ? before.deck[before.next_card]
                                                                : steps[s].play->card;
      }
      for (const shell::PlaceRect& place : places(t)) {
        const shell::Rect& r = place.rect;
        // The rectangles include their right and bottom edges, so the difference is one less than
        // the card's size.
        EXPECT_EQ(r.right - r.left, card_reader::kCardWidth - 1);
        if (place.place == kFoundation) {
          EXPECT_EQ(card_reader::read_card(steps[s].shot, r.left, r.top, kCardColour,
                                           card_reader::kWhole),
                    foundation_card);
          EXPECT_EQ(r.bottom - r.top, card_reader::kCardHeight - 1);
          continue;
        }
        ASSERT_EQ(place.place.kind, PlaceKind::Tableau);
        const int c = place.place.index, count = t.pile_count[c];
        const e2e::Snapshot& shot = steps[s].shot;
        // An emptied column still has a rectangle, and all of it must be dark.
        if (count == 0) {
          for (int y = r.top; y <= r.bottom; ++y) {
            for (int x = r.left; x <= r.right; ++x)
              ASSERT_EQ(shot.pixel(x, y), 0u) << x << "," << y;
          }
          continue;
        }
        EXPECT_EQ(card_reader::read_card(shot, r.left, r.top, kCardColour), t.tableau[c][1]);
        // Counting back from the foot finds the top of the bottom card, which nothing covers and
        // which is therefore read whole. In a column of one card this is the same card as the read
        // above.
        EXPECT_EQ(card_reader::read_card(shot, r.left, r.bottom - (card_reader::kCardHeight - 1),
                                         kCardColour, card_reader::kWhole),
                  t.tableau[c][count]);
        // The row just below must be dark, or the rectangle would end before the card does.
        for (int x = r.left; x <= r.right; ++x) EXPECT_EQ(shot.pixel(x, r.bottom + 1), 0u) << x;
      }
    }
  }
}

// Pairs each legend line with the keys its button types, and checks the buttons against the legend
// as drawn after the deal.
TEST_F(GolfPlacesOnScreen, ButtonsFrameTheLegendLines) {
  const e2e::Run result = dir_.run(
      "GOLF.EXE",
      {.keys = "n<snap deal>", .random = known_deck::shuffle_numbers(known_deck::mixed_deck(3))});
  plays_kit::check_buttons(result.snapshot("deal"), shell::legend_buttons(kLegend),
                           {{"\u2190 Move left", shell::Keys(shell::kLeftKey)},
                            {"\u2192 Move right", shell::Keys(shell::kRightKey)},
                            {"F Foundation", "f"},
                            {"N Next card", "n"},
                            {"Q Quit", "q"}});
}

}  // namespace
}  // namespace golf
