// Monte Carlo's plays against its own command over many tables, and its places and legend
// buttons against the screen the real program draws.
#include "monte_plays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "card_reader.h"
#include "headless_run.h"
#include "key_cases.h"
#include "known_deck.h"
#include "monte_layout.h"
#include "plays_kit.h"

namespace monte {
namespace {

using plays_kit::Moved;
using shell::Place;
using shell::PlaceKind;
using shell::PlayKind;

constexpr Place kHand{PlaceKind::Hand, 1};

Place cell(int index) {
  return {PlaceKind::Cell, static_cast<std::int16_t>(index)};
}
Integer card_at(const MonteTable& table, int index) {
  return table.board[(index - 1) / kColumns + 1][(index - 1) % kColumns + 1];
}

// What moved: a pair taken off (from the card marked first, else from the earlier place in
// reading order), or the closing up (from the hand to the first gap). Whatever else changed but
// the cursor and the marks fails the test.
std::optional<Moved> moved(const MonteTable& before, const MonteTable& after) {
  MonteTable expected = before;
  std::optional<Moved> found;
  std::vector<int> gone;
  for (int i = 1; i <= kPlaces; ++i) {
    if (card_at(before, i) != 0 && card_at(after, i) == 0) gone.push_back(i);
  }
  if (after.in_play == before.in_play - 2 && gone.size() == 2) {
    int from = gone[0], to = gone[1];
    if (before.marked == 1 && to == kColumns * (before.first_mark.row - 1) + before.first_mark.col)
      std::swap(from, to);
    found = Moved{PlayKind::Pair, cell(from), cell(to), card_at(before, from)};
    for (const int i : gone) expected.board[(i - 1) / kColumns + 1][(i - 1) % kColumns + 1] = 0;
    expected.in_play = after.in_play;
  } else if (after.board != before.board || after.next_card != before.next_card) {
    consolidate(expected, before.deck);
    int gap = 1;
    while (card_at(before, gap) != 0) ++gap;
    found = Moved{PlayKind::Turn, kHand, cell(gap), 0};
  }
  expected.cursor_row = after.cursor_row;
  expected.cursor_col = after.cursor_col;
  expected.marked = after.marked;
  expected.first_mark = after.first_mark;
  expected.second_mark = after.second_mark;
  EXPECT_EQ(after, expected) << "only one play made, and nothing else but the cursor and marks";
  return found;
}

bool holds_a_mark(const MonteTable& table) {
  return table.marked != 0;
}

std::vector<Place> all_places() {
  std::vector<Place> places = {kHand};
  for (int i = 1; i <= kPlaces; ++i) places.push_back(cell(i));
  return places;
}

// Every key a player might type at the board but Q.
std::vector<shell::Keys> every_key() {
  return plays_kit::every_key_but<Command>(
      {Command::Left,
       Command::Right,
       Command::Up,
       Command::Down,
       {{'n', Command::NextCards}, {'x', Command::Mark}, {'q', Command::Quit}},
       Command::None},
      Command::Quit);
}

std::vector<MonteTable> with_every_cursor(const MonteTable& table) {
  std::vector<MonteTable> tables;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      tables.push_back(table);
      tables.back().cursor_row = static_cast<Integer>(r);
      tables.back().cursor_col = static_cast<Integer>(c);
    }
  }
  return tables;
}

const plays_kit::MovedFn<MonteTable> kMoved = moved;

TEST(MontePlays, MatchWhatTheirKeysDoOverManyTables) {
  const std::vector<shell::Keys> keys = every_key();
  const std::vector<Place> places = all_places();
  int tables = 0, plays = 0, marked = 0;
  std::vector<shell::Play> listed;
  plays_kit::visit_tables<MonteRules>(20260302u, 30, 30, keys, [&](const MonteTable& table) {
    ++tables;
    MonteRules::plays(table, listed);
    plays += static_cast<int>(listed.size());
    plays_kit::check_listed_plays<MonteRules>(table, kMoved, holds_a_mark);
    if (table.marked == 1) {
      // A card marked first: the pairs it makes, from it or onto it. Any other pair first
      // forgets it through a complaint (below).
      ++marked;
      const Place first = cell(kColumns * (table.first_mark.row - 1) + table.first_mark.col);
      plays_kit::check_every_pair<MonteRules>(table, {first}, places, kMoved);
      plays_kit::check_every_pair<MonteRules>(table, places, {first}, kMoved);
    } else if (tables % 2 == 0) {
      plays_kit::check_every_pair<MonteRules>(table, places, places, kMoved);
    }
    // Every key from every cursor position: on every third table, which is plenty.
    if (tables % 3 == 0) {
      plays_kit::check_single_keys<MonteRules>(with_every_cursor(table), keys, kMoved);
    }
  });
  // Guards against walks that never left the deal or never marked a card.
  EXPECT_GT(plays, tables);
  EXPECT_GT(marked, 30);
}

// A board holding only `cards` (place, card), gaps elsewhere, with the ordered deck's hand.
MonteTable board_of(const std::vector<std::pair<int, Integer>>& cards) {
  MonteTable table = MonteRules::deal(shell::ordered_deck(1));
  for (auto& row : table.board) row.fill(0);
  for (const auto& [index, card] : cards)
    table.board[(index - 1) / kColumns + 1][(index - 1) % kColumns + 1] = card;
  table.in_play = 40;
  return table;
}

struct PairCase {
  const char* name;
  MonteTable table;
  Place from;
  Place to;
  std::string script;  // the keys as a key script types them
  Integer refusal;     // the first refusal; 0: the pair goes
  bool leaves_a_mark;
};

void PrintTo(const PairCase& c, std::ostream* out) {
  *out << c.name;
}

class MontePair : public testing::TestWithParam<PairCase> {};

TEST_P(MontePair, TypesTheKeysAndGetsTheGamesAnswer) {
  const PairCase& c = GetParam();
  const shell::Keys keys = MonteRules::keys_for(c.table, c.from, c.to);
  EXPECT_EQ(plays_kit::script_of(keys), c.script);
  const auto typed = plays_kit::apply<MonteRules>(c.table, keys);
  EXPECT_EQ(typed.refusal(), c.refusal);
  EXPECT_EQ(typed.table.marked == 1, c.leaves_a_mark);
}

// The cursor on place 1 (row 1, column 1); place 7 is row 2, column 2.
MonteTable marked_at(MonteTable table, int index) {
  table.cursor_row = static_cast<Integer>((index - 1) / kColumns + 1);
  table.cursor_col = static_cast<Integer>((index - 1) % kColumns + 1);
  table = MonteRules::command(table, "x").table;
  table.cursor_row = table.cursor_col = 1;
  return table;
}

// Sevens at places 1 and 7 (neighbours across a corner), 4 and 25; a five at place 2.
const MonteTable kSevens = board_of({{1, 107}, {7, 207}, {4, 307}, {25, 407}, {2, 105}});

INSTANTIATE_TEST_SUITE_P(
    Cases, MontePair,
    testing::Values(
        PairCase{"Diagonal", kSevens, cell(1), cell(7), "x<right><down>x", 0, false},
        PairCase{"EitherWay", kSevens, cell(7), cell(1), "<right><down>x<left><up>x", 0, false},
        PairCase{"NotNeighbours", kSevens, cell(1), cell(4), "x<right><right><right>x",
                 kNotAdjacent, false},
        PairCase{"NotEqual", kSevens, cell(1), cell(2), "x<right>x", kNotEqual, false},
        PairCase{"FromAGap", kSevens, cell(3), cell(4), "<right><right>x", kNoCardToMark, false},
        PairCase{"OntoAGap", kSevens, cell(1), cell(6), "x<down>x", kNoCardToMark, true},
        PairCase{"RoundTheCorner", kSevens, cell(25), cell(1), "<left>x<right>x", kNotAdjacent,
                 false},
        PairCase{"FromTheMarkedCard", marked_at(kSevens, 7), cell(7), cell(1), "x", 0, false},
        PairCase{"OntoTheMarkedCard", marked_at(kSevens, 7), cell(1), cell(7), "x", 0, false},
        PairCase{"MarkedElsewhere", marked_at(kSevens, 4), cell(1), cell(7),
                 "<right><right><right>x<right><right><up>x<right><down>x", kAlreadySelected,
                 false},
        PairCase{"TheHand", kSevens, kHand, cell(9), "n", 0, false}),
    [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST(MontePlaysCases, ListEachPairOnceAndTheClosingUpOnlyWhenItMovesACard) {
  std::vector<shell::Play> plays;
  MonteTable table = kSevens;
  table.next_card = kHandEmpty;
  MonteRules::plays(table, plays);
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays_kit::moved_of(plays[0]), (Moved{PlayKind::Pair, cell(1), cell(7), 107}));
  EXPECT_EQ(plays_kit::moved_of(plays[1]), (Moved{PlayKind::Turn, kHand, cell(3), 0}));

  // Every card closed up at the front and the hand empty: N would move nothing.
  table = board_of({{1, 107}, {2, 207}});
  table.next_card = kHandEmpty;
  MonteRules::plays(table, plays);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].kind, PlayKind::Pair);
  // Gaps at the end only, but the hand still holds cards: N deals them.
  table.next_card = 50;
  MonteRules::plays(table, plays);
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays_kit::moved_of(plays[1]), (Moved{PlayKind::Turn, kHand, cell(3), 0}));
}

TEST(MonteStateKey, KeepsTheBoardAndTheHandsOrderButNotTheCursorNorAMark) {
  const MonteTable table = MonteRules::deal(shell::ordered_deck(1));
  std::string key, other;
  MonteRules::state_key(table, key);
  MonteRules::state_key(
      MonteRules::command(MonteRules::command(table, Text(shell::kDownKey)).table, "x").table,
      other);
  EXPECT_EQ(key, other);
  MonteTable swapped = table;
  std::swap(swapped.deck[30], swapped.deck[31]);
  MonteRules::state_key(swapped, other);
  EXPECT_NE(key, other) << "the hand's order";
  MonteTable gap = table;
  gap.board[5][5] = 0;
  MonteRules::state_key(gap, other);
  EXPECT_NE(key, other) << "a gap";
}

constexpr std::uint32_t kCardColour = 3;  // COLB

class MontePlacesOnScreen : public testing::Test {
 protected:
  MontePlacesOnScreen() {
    dir_.write("VIDEOCFG.DAT", "COLB\r\n");
    dir_.write("GLYPHSET.DAT", card_reader::glyph_file());
  }
  e2e::GameDirectory dir_;
};

// The program is played by random listed plays; at each snapshot every place frames the card
// the rules' table has there, or nothing at all for a gap.
TEST_F(MontePlacesOnScreen, FrameTheCardsAsDrawn) {
  std::mt19937 generator(78u);
  const std::vector<shell::PlaceRect> rects = places();
  ASSERT_EQ(rects.size(), static_cast<std::size_t>(kPlaces));
  for (int run = 0; run < 3; ++run) {
    const auto steps = plays_kit::play_on_screen<MonteRules>(
        dir_, "MONTE.EXE", known_deck::mixed_deck(700 + run), 25, generator);
    for (std::size_t s = 0; s < steps.size(); ++s) {
      SCOPED_TRACE("run " + std::to_string(run) + " step " + std::to_string(s));
      const e2e::Snapshot& shot = steps[s].shot;
      for (const shell::PlaceRect& place : rects) {
        const shell::Rect& r = place.rect;
        ASSERT_EQ(place.place.kind, PlaceKind::Cell);
        EXPECT_EQ(r.right - r.left, card_reader::kCardWidth - 1);
        EXPECT_EQ(r.bottom - r.top, card_reader::kCardHeight - 1);
        const Integer card = card_at(steps[s].table, place.place.index);
        if (card != 0) {
          EXPECT_EQ(card_reader::read_card(shot, r.left, r.top, kCardColour, card_reader::kWhole),
                    card);
          continue;
        }
        for (int y = r.top; y <= r.bottom; ++y) {
          for (int x = r.left; x <= r.right; ++x) ASSERT_EQ(shot.pixel(x, y), 0u) << x << "," << y;
        }
      }
    }
  }
}

TEST_F(MontePlacesOnScreen, ButtonsFrameTheLegendLines) {
  const e2e::Run result = dir_.run(
      "MONTE.EXE",
      {.keys = "n<snap deal>", .random = known_deck::shuffle_numbers(known_deck::mixed_deck(3))});
  plays_kit::check_buttons(result.snapshot("deal"), shell::legend_buttons(kLegend),
                           {{"\u2190 Move left", shell::Keys(shell::kLeftKey)},
                            {"\u2192 Move right", shell::Keys(shell::kRightKey)},
                            {"\u2193 Move down", shell::Keys(shell::kDownKey)},
                            {"\u2191 Move up", shell::Keys(shell::kUpKey)},
                            {"X Mark card", "x"},
                            {"N Next cards", "n"},
                            {"Q Quit", "q"}});
}

}  // namespace
}  // namespace monte
