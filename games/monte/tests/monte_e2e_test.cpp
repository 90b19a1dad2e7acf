// MONTE.EXE end to end on known decks: the deal and its panel, the instruction page, the cursor,
// marks and their frames, every complaint, removing pairs, closing up, a won game, returning to
// the game, replaying the same cards, and thousands of random keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "card_reader.h"
#include "headless_run.h"
#include "known_deck.h"
#include "random_keys.h"

namespace {

using known_deck::DeckPlan;

// Drives the whole program with scripted keys and checks what it draws and logs. A test picks a
// deck, MonteRun turns it into the random numbers for the shuffle, and the run comes back as named
// snapshots plus a list of events in order. The helpers turn pixels and text into places, outlines
// and numbers, which the tests compare with the deck. Cards are numbers of the form 100 * suit +
// rank, so 107 and 307 make a pair. An n before the deal skips the instruction page.
constexpr std::uint32_t kCardColour = 3;  // COLB
constexpr std::uint32_t kMarkColour = 2;
// Left edge of a column's cards: 10 for column 1 and 170 for column 5. Cards are 34 pixels wide
// and columns 40 apart, which leaves a gap of 6.
int board_x(int c) {
  return 40 * c - 30;
}
// Top edge of a row's cards: 8 for row 1 and 152 for row 5. Cards are 28 pixels high and rows 36
// apart, so 8 pixels stay free above each card, where the cursor is drawn.
int board_y(int r) {
  return 36 * r - 28;
}
// The deck position dealt to a place, in reading order.
int place(int r, int c) {
  // Counts from 1, so a lookup in a deck vector needs place(r, c) - 1: row 3, column 3 is place
  // 13, held at index 12.
  return 5 * (r - 1) + c;
}

// A row and column from 1, so that cursor_place can use (0, 0) and (-1, -1) for results that are
// no place on the board.
struct Place {
  int row = 0, col = 0;
  bool operator==(const Place&) const = default;
};

// GoogleTest finds this through the namespace of Place and prints a failed comparison as (2,5)
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Place& p) {
  return out << "(" << p.row << "," << p.col << ")";
}

// The place whose cursor gap holds lit pixels: (0, 0) for none, (-1, -1) for more than one.
Place cursor_place(const e2e::Snapshot& s) {
  Place found;
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 5; ++c) {
      bool lit = false;
      // Seven of the eight pixel rows above the card, stopping short of its top edge so that the
      // outline is not taken for the cursor.
      for (int y = board_y(r) - 7; y < board_y(r); ++y) {
        for (int x = board_x(c) + 13; x <= board_x(c) + 20; ++x) lit = lit || s.pixel(x, y) != 0;
      }
      // A second lit gap turns the result into (-1, -1), and it stays so, because that value no
      // longer equals the empty Place.
      if (lit) found = found == Place{} ? Place{r, c} : Place{-1, -1};
    }
  }
  return found;
}

// Looks at the full 34 by 28 pixels, outline included, so one pixel left behind by a removed card
// or its frame makes the place count as not empty.
bool place_is_empty(const e2e::Snapshot& s, int r, int c) {
  for (int y = board_y(r); y <= board_y(r) + 27; ++y) {
    for (int x = board_x(c); x <= board_x(c) + 33; ++x) {
      if (s.pixel(x, y) != 0) return false;
    }
  }
  return true;
}

// How the outline of the card at a place looks: "dashed" (each side drawn from its first point
// in dashes of eight pixels of the mark colour with gaps of eight, a gap leaving what another side
// drew), "plain" (the card colour all round) or "other".
std::string outline(const e2e::Snapshot& s, int r, int c) {
  const int x = board_x(c), y = board_y(r);
  // The expected dashes, indexed by offset from the card's top left corner. Along the top they
  // cover offsets 0 to 7, 16 to 23 and 32 to 33. Entries are only ever set to true, so a corner
  // belongs to a dash if either of its sides has one there: (0, 27) is a gap going down the left
  // side, but the bottom side starts a dash on it.
  std::vector<std::vector<bool>> dash(34, std::vector<bool>(28, false));
  for (int i = 0; i <= 33; ++i) {
    if (i % 16 < 8) dash[i][0] = dash[i][27] = true;
  }
  for (int i = 0; i <= 27; ++i) {
    if (i % 16 < 8) dash[0][i] = dash[33][i] = true;
  }
  bool dashed = true, plain = true;
  const auto look = [&](int dx, int dy) {
    const std::uint32_t colour = s.pixel(x + dx, y + dy);
    // A gap must show the card colour, not just anything but the mark colour, so a frame that
    // wiped out the outline beneath it reads as "other".
    dashed = dashed && colour == (dash[dx][dy] ? kMarkColour : kCardColour);
    plain = plain && colour == kCardColour;
  };
  for (int i = 0; i <= 33; ++i) {
    look(i, 0);
    look(i, 27);
  }
  // Starts at 1 and ends at 26 because the loop above has already looked at the four corners.
  for (int i = 1; i < 27; ++i) {
    look(0, i);
    look(33, i);
  }
  return dashed ? "dashed" : plain ? "plain" : "other";
}

// stoi skips the leading blank and stops at the trailing one, so " 27 " gives 27; a field without
// a number throws and fails the test. Row 6 holds the hand, row 7 the board and row 8 the score.
int count_at(const e2e::Snapshot& s, int row) {
  return std::stoi(s.text_at(row, 35, 4));
}

std::string repeated(const std::string& keys, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += keys;
  return all;
}

// GoogleTest builds a new fixture for each test. Runs within one test share dir_, so they start
// from the same two files written by the constructor.
class MonteRun : public testing::Test {
 protected:
  MonteRun() {
    dir_.write("VIDEOCFG.DAT", "COLB\r\n");
    dir_.write("GLYPHSET.DAT", card_reader::glyph_file());
  }
  e2e::Run run(const std::string& keys, const std::vector<std::int16_t>& deck) {
    // The program does its own shuffling; the numbers computed here make that shuffle end in
    // `deck`, whose first 25 cards then lie on the board in reading order.
    return dir_.run("MONTE.EXE", {.keys = keys, .random = known_deck::shuffle_numbers(deck)});
  }
  // The seconds of the clock when the second deal shuffles, after `keys` and then Q, N.
  int second_seed(const std::string& keys, const std::vector<std::int16_t>& deck) {
    std::vector<double> numbers = known_deck::shuffle_numbers(deck);
    // A vector may not insert a range of its own elements into itself, as growing it can
    // invalidate the iterators, so the second shuffle's numbers come from a copy.
    const std::vector<double> again = numbers;
    numbers.insert(numbers.end(), again.begin(), again.end());
    const e2e::Run result =
        dir_.run("MONTE.EXE", {.keys = "n" + keys + "qn<snap redealt>", .random = numbers});
    const std::vector<std::string> seeds = result.events_starting("seed ");
    // One seed belongs to each deal. Any other number means the keys did not lead to a second
    // deal, and -1 reports this to the caller, since an int-returning function cannot use ASSERT.
    if (seeds.size() != 2) return -1;
    // Skips the five characters of "seed ".
    return std::stoi(seeds[1].substr(5));
  }
  e2e::GameDirectory dir_;
};

TEST_F(MonteRun, TheDealLaysTheBoardOutInReadingOrderBesideThePanel) {
  const std::vector<std::int16_t> deck = known_deck::mixed_deck(11);
  const e2e::Run result = run("n<snap deal>", deck);
  EXPECT_TRUE(result.has_event(R"(text 1 9 "Monte Carlo - Solitaire")"));
  const e2e::Snapshot deal = result.snapshot("deal");
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 5; ++c) {
      EXPECT_EQ(card_reader::read_card(deal, board_x(c), board_y(r), kCardColour),
                deck[place(r, c) - 1])
          << "row " << r << " column " << c;
      EXPECT_EQ(outline(deal, r, c), "plain") << "no card is marked";
    }
  }
  // The cards never overlap: the gaps between columns and rows stay blank.
  for (int y = board_y(1); y <= board_y(5) + 27; ++y) {
    for (int c = 1; c <= 4; ++c) {
      // Between columns 1 and 2 these are x 44 to 49. ASSERT ends the test at the first lit pixel,
      // where EXPECT could report hundreds.
      for (int x = board_x(c) + 34; x < board_x(c + 1); ++x) ASSERT_EQ(deal.pixel(x, y), 0u);
    }
  }
  // Read from pixels, so this also proves that no second cursor is showing.
  EXPECT_EQ(cursor_place(deal), (Place{1, 1}));

  // The title screen is gone; only the cursor lies in the first row.
  EXPECT_EQ(deal.text_at(1, 5, 36), std::string(36, ' '));
  EXPECT_EQ(deal.text_at(3, 28, 11), "MONTE CARLO");
  EXPECT_EQ(deal.text_at(6, 28, 11), "Hand:   27 ");
  EXPECT_EQ(deal.text_at(7, 28, 11), "Board:  25 ");
  EXPECT_EQ(deal.text_at(8, 28, 11), "Score:  0  ");
  EXPECT_EQ(deal.text_at(14, 28, 11), "\u2190 Move left");
  EXPECT_EQ(deal.text_at(15, 28, 12), "\u2192 Move right");
  EXPECT_EQ(deal.text_at(16, 28, 11), "\u2193 Move down");
  EXPECT_EQ(deal.text_at(17, 28, 9), "\u2191 Move up");
  EXPECT_EQ(deal.text_at(19, 28, 11), "X Mark card");
  EXPECT_EQ(deal.text_at(20, 28, 12), "N Next cards");
  EXPECT_EQ(deal.text_at(21, 28, 6), "Q Quit");
  // text_at reads what stands on the screen at the end; the events hold each string as it was
  // written. The blanks around the number matter, because they wipe out digits of a longer number
  // that stood there before.
  EXPECT_TRUE(result.has_event(R"(text 6 35 " 27 ")"));
  EXPECT_TRUE(result.has_event(R"(text 7 35 " 25 ")"));
  EXPECT_TRUE(result.has_event(R"(text 8 35 " 0 ")"));

  // The panel's frame and its two dividers in colour 1, nothing beside them.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{210, 8},
                                                             {318, 8},
                                                             {210, 180},
                                                             {318, 180},
                                                             {260, 8},
                                                             {260, 180},
                                                             {210, 100},
                                                             {318, 100},
                                                             {211, 30},
                                                             {317, 30},
                                                             {260, 30},
                                                             {211, 92},
                                                             {317, 92},
                                                             {260, 92}}) {
    EXPECT_EQ(deal.pixel(x, y), 1u) << x << "," << y;
  }
  // Points one pixel away from the lines: 209 and 319 beside the frame's sides, 181 below its
  // bottom, and the rows just above and below the dividers at 30 and 92. A line two pixels thick
  // would light one of them.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{209, 30},
                                                             {319, 30},
                                                             {260, 29},
                                                             {260, 31},
                                                             {260, 91},
                                                             {260, 93},
                                                             {209, 8},
                                                             {260, 181}}) {
    EXPECT_EQ(deal.pixel(x, y), 0u) << x << "," << y;
  }
}

TEST_F(MonteRun, TheInstructionPageShowsItsThirteenLines) {
  // Written out again because the test sees only the running program. A change to the wording in
  // kInstructionPage has to be made here too.
  const std::vector<std::string> page = {
      " The object of play is remove all 52  ", " cards in pairs.                      ",
      "                                      ", " Pairs are two cards of the same rank ",
      " regardless of suit that are adjacent ", " either horizontally, vertically or   ",
      " diagonally.                          ", "                                      ",
      " After playing off whichever pairs you", " choose, press N to consolidate the   ",
      " cards and deal out additional cards. ", "",
      " Press any key to continue..."};
  const e2e::Run result = run("y<snap page><enter><snap deal>", known_deck::mixed_deck(2));
  const e2e::Snapshot shown = result.snapshot("page");
  for (std::size_t i = 0; i < page.size(); ++i) {
    // The page starts on row 4, so its thirteenth line stands on row 16.
    const int row = 4 + static_cast<int>(i);
    // The empty line gives no text to look for, but it still takes up a row, so the index goes on
    // counting.
    if (!page[i].empty()) {
      EXPECT_TRUE(result.has_event("text " + std::to_string(row) + " 1 \"" + page[i] + "\""))
          << "line " << i + 1;
      EXPECT_EQ(shown.text_at(row, 1, static_cast<int>(page[i].size())), page[i]) << row;
    }
  }
  EXPECT_EQ(count_at(result.snapshot("deal"), 6), 27) << "any key goes on to the deal";
}

TEST_F(MonteRun, TheCursorFollowsReadingOrderAndWrapsRound) {
  struct Step {
    std::string arrow, digit;
    Place to;
  };
  // Each step starts where the one before it ended, so the order matters. Left from (1,1) goes
  // round to (5,5), right returns to (1,1), and up goes to (5,1). Inserting a step shifts the
  // start of all that follow.
  const std::vector<Step> steps = {
      {"<left>", "4", {5, 5}},  {"<right>", "6", {1, 1}}, {"<up>", "8", {5, 1}},
      {"<down>", "2", {1, 1}},  {"<down>", "2", {2, 1}},  {"<left>", "4", {1, 5}},
      {"<right>", "6", {2, 1}}, {"<up>", "8", {1, 1}},    {"<right>", "6", {1, 2}},
      {"<up>", "8", {5, 2}},    {"<right>", "6", {5, 3}}, {"<down>", "2", {1, 3}},
      {"<down>", "2", {2, 3}},  {"<right>", "6", {2, 4}}, {"<right>", "6", {2, 5}},
      {"<right>", "6", {3, 1}}, {"<left>", "4", {2, 5}}};
  std::string arrows = "n<snap start>", digits = "n<snap start>";
  for (std::size_t i = 0; i < steps.size(); ++i) {
    arrows += steps[i].arrow + "<snap s" + std::to_string(i) + ">";
    digits += steps[i].digit + "<snap s" + std::to_string(i) + ">";
  }
  // Keys that are no command change nothing.
  arrows += "f5<enter><esc> <f1><home><snap still>";
  const std::vector<std::int16_t> deck = known_deck::mixed_deck(4);
  const e2e::Run by_arrows = run(arrows, deck), by_digits = run(digits, deck);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string name = std::string(1, 's').append(std::to_string(i));
    EXPECT_EQ(cursor_place(by_arrows.snapshot(name)), steps[i].to) << "step " << i;
    // The two runs differ only in their keys, so equal pixels show that the digits 4, 6, 8 and 2
    // act as left, right, up and down.
    EXPECT_EQ(by_digits.snapshot(name).pixels, by_arrows.snapshot(name).pixels) << "step " << i;
  }
  const e2e::Snapshot start = by_arrows.snapshot("start");
  // Steps 0 and 1 go left and then right again, so the cursor is back at (1,1) and the whole
  // picture must match the start.
  EXPECT_EQ(by_arrows.snapshot("s1").pixels, start.pixels) << "exclusive-or leaves nothing behind";
  EXPECT_EQ(
      by_arrows.snapshot("still").pixels,
      by_arrows.snapshot(std::string(1, 's').append(std::to_string(steps.size() - 1))).pixels);
  // Cursor moves do not refresh the counts.
  const int from = by_arrows.find_event("snap start"), to = by_arrows.find_event("snap still");
  for (int i = from; i < to; ++i) {
    // rfind with position 0 tests for a prefix: it returns 0 only when the event begins with "text
    // ". Counting starts at the first snapshot, after the deal has written its panel.
    EXPECT_NE(by_arrows.events[static_cast<std::size_t>(i)].rfind("text ", 0), 0u)
        << by_arrows.events[static_cast<std::size_t>(i)];
  }
}

// One refused attempt, played in three stretches of keys with snapshots between them. The test
// compares whole pictures before and after, cursor included, so `back` has to undo every cursor
// move made in `refused`.
struct MessageCase {
  const char* name;
  DeckPlan plan;
  std::string setup;    // brings the cursor to where the refused attempt starts
  std::string refused;  // ends with the refused X
  std::string back;     // brings the cursor back to where the setup left it
  std::string first, second;
};

// The fields are filled by position. `setup`, `refused`, `back` and the two message lines are all
// strings, so swapping two of them still compiles and only shows up as a failing case.
MessageCase message_case(const char* name, DeckPlan plan, std::string setup, std::string refused,
                         std::string back, std::string first, std::string second) {
  return {name,
          std::move(plan),
          std::move(setup),
          std::move(refused),
          std::move(back),
          std::move(first),
          std::move(second)};
}

// GoogleTest looks for a function of this very name in the namespace of MessageCase and uses it to
// print the parameter; without it the struct would appear as raw bytes.
void PrintTo(const MessageCase& c, std::ostream* out) {
  *out << c.name;
}

// MonteRun already derives from testing::Test, so adding the parameter interface is enough for
// TEST_P, and the plain tests can go on using MonteRun.
class MonteMessage : public MonteRun, public testing::WithParamInterface<MessageCase> {};

TEST_P(MonteMessage, ShowsForTwoSecondsWithAToneAndLeavesTheBoardAsItWas) {
  const MessageCase& c = GetParam();
  const e2e::Run result =
      run("n" + c.setup + "<snap before>" + c.refused + "<snap refused>" + c.back + "<snap after>",
          c.plan.cards());
  const int before = result.find_event("snap before");
  ASSERT_GE(before, 0);
  // The search begins at the snapshot, so nothing written during the setup can be taken for the
  // complaint.
  const int first = result.find_event("text 6 10 \"" + c.first + "\"", before);
  const int second = result.find_event("text 7 10 \"" + c.second + "\"", before);
  const int tone = result.find_event("tone 500 0.2", before);
  ASSERT_GT(first, before);
  // The two lines must be neighbouring events, with nothing written between them.
  EXPECT_EQ(second, first + 1);
  EXPECT_GT(tone, second);
  // The snapshot comes after the refused X has been dealt with, so the tone belongs to that X and
  // not to the keys of `back`.
  EXPECT_LT(tone, result.find_event("snap refused"));
  // Refused, yet the refresh writes the counts again.
  bool rewritten = false;
  // The score is the last count a refresh writes. If no tone was found, -1 turns into a huge
  // index, the loop does not run, and the check below fails as it should.
  for (std::size_t i = static_cast<std::size_t>(tone); i < result.events.size(); ++i) {
    rewritten = rewritten || result.events[i].rfind("text 8 35 ", 0) == 0;
  }
  EXPECT_TRUE(rewritten);
  const e2e::Snapshot after = result.snapshot("after");
  EXPECT_EQ(after.pixels, result.snapshot("before").pixels);
  EXPECT_EQ(after.text, result.snapshot("before").text);
  for (int r = 1; r <= 5; ++r) {
    for (int c2 = 1; c2 <= 5; ++c2) {
      // Empty places have no outline to judge; the "empty_place" case leaves two of them.
      if (!place_is_empty(after, r, c2)) {
        EXPECT_EQ(outline(after, r, c2), "plain") << r << "," << c2;
      }
    }
  }
}

// Five cases for the four complaints, since "not adjacent" is tried in two ways. Each deck spoils
// only one condition: 107 and 108 touch but differ in rank, while 209 and 409 share a rank but lie
// two rows apart. (2,5) and (3,1) are consecutive in reading order, which shows that rows do not
// run into each other. The last case removes a pair in its setup and presses X again without
// moving, so it needs no keys to go back. The lambda's names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Monte, MonteMessage,
    testing::Values(message_case("not_equal", DeckPlan().at(place(3, 3), 107).at(place(3, 4), 108),
                                 "<down><down><right><right>", "x<right>x", "<left>",
                                 "The two cards marked", "are not equal."),
                    message_case("not_adjacent_across_a_row_end",
                                 DeckPlan().at(place(2, 5), 107).at(place(3, 1), 307),
                                 "<down><right><right><right><right>", "x<right>x", "<left>",
                                 "The two cards marked", "are not adjacent."),
                    message_case("not_adjacent_two_apart",
                                 DeckPlan().at(place(1, 1), 209).at(place(3, 1), 409), "",
                                 "x<down><down>x", "<up><up>", "The two cards marked",
                                 "are not adjacent."),
                    message_case("same_card_twice", DeckPlan(), "<down>", "xx", "",
                                 "You have already", "selected that card."),
                    message_case("empty_place", DeckPlan().at(1, 106).at(2, 206), "x<right>x", "x",
                                 "", "There are no cards", "here to mark.")),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonteRun, UnequalCardsStayFramedASecondLongerThanOtherRefusals) {
  // The pause itself cannot be seen in a snapshot. It shows in the clock: the next deal takes its
  // seed from it, so a longer pause before that deal gives a later seed.
  const DeckPlan plan = DeckPlan()
                            .at(place(1, 1), 107)
                            .at(place(1, 2), 108)
                            .at(place(2, 1), 308)
                            .at(place(1, 3), 207);
  // Same keys, same clock reads up to the refusal: a seven and an eight side by side, a seven
  // and a seven two apart.
  const int unequal = second_seed("x<right>x", plan.cards());
  const int apart = second_seed("x<right><right>x", plan.cards());
  // The same run again: if two equal runs gave different seeds, the difference measured below
  // would mean nothing.
  const int apart_again = second_seed("x<right><right>x", plan.cards());
  // Catches the -1 that second_seed returns when it did not see exactly two deals.
  ASSERT_GE(apart, 0);
  EXPECT_EQ(apart_again, apart) << "the clock is virtual";
  // One more second, give or take the clock's tick at either end.
  EXPECT_GE(unequal - apart, 1);
  EXPECT_LE(unequal - apart, 2);
}

TEST_F(MonteRun, AMarkIsADashedFrameThatSurvivesTheMenu) {
  // A pair on the first two places, so that the second X after the return has something to remove.
  // Had the mark been lost in the menu, that X would only frame (1,2) and the score would stay 0.
  const DeckPlan plan = DeckPlan().at(1, 107).at(2, 307);
  const e2e::Run result =
      run("n<snap deal>x<snap marked>q<snap menu>r<snap back><right>x<snap removed>", plan.cards());
  const e2e::Snapshot marked = result.snapshot("marked");
  EXPECT_EQ(outline(marked, 1, 1), "dashed");
  EXPECT_EQ(outline(marked, 1, 2), "plain");
  // The frame must leave the face of the card readable.
  EXPECT_EQ(card_reader::read_card(marked, board_x(1), board_y(1), kCardColour), 107);
  EXPECT_EQ(count_at(marked, 8), 0);
  EXPECT_EQ(result.snapshot("menu").text_at(8, 11, 16), "R Return to game");
  EXPECT_EQ(result.snapshot("back").pixels, marked.pixels);
  // Back in the game without a refresh, and the next X is taken as the second mark.
  const int r = result.find_event("key r"), next = result.find_event("key <right>", r);
  // Looks only at the events between R and the next key, as the refresh after the second X writes
  // text again.
  for (int i = r + 1; i < next; ++i) {
    EXPECT_NE(result.events[static_cast<std::size_t>(i)].rfind("text ", 0), 0u)
        << result.events[static_cast<std::size_t>(i)];
  }
  const e2e::Snapshot removed = result.snapshot("removed");
  EXPECT_TRUE(place_is_empty(removed, 1, 1));
  EXPECT_TRUE(place_is_empty(removed, 1, 2));
  EXPECT_EQ(count_at(removed, 6), 27);
  EXPECT_EQ(count_at(removed, 7), 23);
  // 27 in the hand, 23 on the board and 2 removed add up to 52.
  EXPECT_EQ(count_at(removed, 8), 2);
}

TEST_F(MonteRun, ANewDealForgetsAPendingMark) {
  // The two cards would make a valid pair. If the mark on (1,1) outlived the new deal, X on (1,2)
  // would remove both and the score would read 2; a dashed frame on (1,2) and a score of 0 show
  // that it did not.
  const DeckPlan plan = DeckPlan().at(1, 107).at(2, 307);
  const e2e::Run result = run("n<snap deal>xqs<snap same><right>x<snap first>", plan.cards());
  EXPECT_EQ(result.snapshot("same").pixels, result.snapshot("deal").pixels);
  const e2e::Snapshot first = result.snapshot("first");
  EXPECT_EQ(outline(first, 1, 1), "plain");
  EXPECT_EQ(outline(first, 1, 2), "dashed") << "taken as a first mark";
  EXPECT_EQ(count_at(first, 8), 0);
}

TEST_F(MonteRun, ADiagonalPairGoesAndLeavesTwoEmptyPlacesUntilN) {
  const DeckPlan plan = DeckPlan().at(place(2, 2), 107).at(place(3, 3), 307);
  const std::vector<std::int16_t> deck = plan.cards();
  // Down and right lead to (2,2), down and right again to (3,3), where the second X removes the
  // pair. Up and left then return to (2,2), now empty, so the last X must bring the complaint.
  const e2e::Run result =
      run("n<down><right>x<down><right>x<snap removed><up><left>x<snap empty>", deck);
  const e2e::Snapshot removed = result.snapshot("removed");
  EXPECT_TRUE(place_is_empty(removed, 2, 2));
  EXPECT_TRUE(place_is_empty(removed, 3, 3));
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 5; ++c) {
      // Every place but the two emptied ones must still show its dealt card, so nothing has closed
      // up before N.
      if ((r == 2 && c == 2) || (r == 3 && c == 3)) continue;
      EXPECT_EQ(card_reader::read_card(removed, board_x(c), board_y(r), kCardColour),
                deck[place(r, c) - 1]);
      EXPECT_EQ(outline(removed, r, c), "plain");
    }
  }
  EXPECT_EQ(cursor_place(removed), (Place{3, 3})) << "the cursor stays over the empty place";
  EXPECT_EQ(count_at(removed, 6), 27);
  EXPECT_EQ(count_at(removed, 7), 23);
  EXPECT_EQ(count_at(removed, 8), 2);
  EXPECT_TRUE(result.has_event(R"(text 8 35 " 2 ")"));
  EXPECT_TRUE(result.has_event(R"(text 6 10 "There are no cards")"));
}

TEST_F(MonteRun, NClosesUpTheBoardAndFillsItFromTheHand) {
  // Three pairs: side by side at the start, one above the other in the middle, and side by side at
  // the very end. The closing up therefore has gaps in front of, between and behind the cards it
  // keeps.
  const DeckPlan plan = DeckPlan()
                            .at(place(1, 1), 105)
                            .at(place(1, 2), 205)
                            .at(place(2, 3), 109)
                            .at(place(3, 3), 209)
                            .at(place(5, 4), 112)
                            .at(place(5, 5), 212);
  const std::vector<std::int16_t> deck = plan.cards();
  const e2e::Run result =
      run("n<snap deal>n<snap unchanged>x<right>x<down><right>x<down>x<down><down><right>x<right>x"
          "<snap before>n<snap after>",
          deck);
  const e2e::Snapshot deal = result.snapshot("deal");
  // With no gap on the board, N puts all 25 cards back where they were and draws none from the
  // hand.
  EXPECT_EQ(result.snapshot("unchanged").pixels, deal.pixels) << "N right after the deal";
  EXPECT_EQ(result.snapshot("unchanged").text, deal.text);

  const e2e::Snapshot before = result.snapshot("before");
  EXPECT_EQ(count_at(before, 6), 27);
  // Three pairs are gone: 25 - 6 = 19.
  EXPECT_EQ(count_at(before, 7), 19);
  EXPECT_EQ(count_at(before, 8), 6);

  // Builds the expected board by the same rule, but from deck positions: the 19 survivors in
  // reading order, then positions 26 to 31 from the hand to fill up to 25.
  std::vector<int> kept;
  for (int p = 1; p <= 25; ++p) {
    // 24 and 25 are the places (5,4) and (5,5).
    if (p != 1 && p != 2 && p != place(2, 3) && p != place(3, 3) && p != 24 && p != 25) {
      kept.push_back(deck[p - 1]);
    }
  }
  for (int p = 26; p <= 31; ++p) kept.push_back(deck[p - 1]);
  const e2e::Snapshot after = result.snapshot("after");
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 5; ++c) {
      EXPECT_EQ(card_reader::read_card(after, board_x(c), board_y(r), kCardColour),
                kept[static_cast<std::size_t>(place(r, c) - 1)])
          << "row " << r << " column " << c;
    }
  }
  EXPECT_EQ(cursor_place(after), (Place{1, 1}));
  // Six cards were drawn: 27 - 6 = 21. The score does not change, as N removes nothing.
  EXPECT_EQ(count_at(after, 6), 21);
  EXPECT_EQ(count_at(after, 7), 25);
  EXPECT_EQ(count_at(after, 8), 6);
}

TEST_F(MonteRun, NForgetsAMarkAndItsFrame) {
  // The board is still full when N is pressed, so no card moves and only the frame and the cursor
  // could make the picture differ from the deal.
  const std::vector<std::int16_t> deck = known_deck::mixed_deck(6);
  const e2e::Run result =
      run("n<snap deal><down><right>x<snap marked>n<snap after><right>x<snap new>", deck);
  EXPECT_EQ(outline(result.snapshot("marked"), 2, 2), "dashed");
  EXPECT_EQ(result.snapshot("after").pixels, result.snapshot("deal").pixels);
  const e2e::Snapshot fresh = result.snapshot("new");
  // If N had kept the mark on (2,2), this X would have been judged as a second mark and left no
  // frame.
  EXPECT_EQ(outline(fresh, 1, 2), "dashed") << "a new first mark";
  EXPECT_EQ(outline(fresh, 2, 2), "plain");
}

// A deck in rank order, each pair of positions (2k - 1, 2k) of one rank: the first two places
// always hold a pair, and N brings the next pair up to them.
struct WinningDeal {
  std::vector<std::int16_t> deck;
  std::string keys;
};

// The deck runs 101, 201, 301, 401, 102 and so on. N takes the cursor back to (1,1), so the same
// four keys work in each round: 25 rounds with N and a last pair without it make 26 pairs, which
// is all 52 cards. The n that skips the instruction page is not part of `keys`; callers put it in
// front.
WinningDeal winning_deal() {
  std::vector<std::int16_t> deck;
  for (int rank = 1; rank <= 13; ++rank) {
    for (int suit = 1; suit <= 4; ++suit)
      deck.push_back(static_cast<std::int16_t>(100 * suit + rank));
  }
  return {deck, repeated("x<right>xn", 25) + "x<right>x"};
}

TEST_F(MonteRun, RemovingTheLastPairWinsAtOnceWithoutN) {
  const WinningDeal win = winning_deal();
  const e2e::Run result =
      run("n" + win.keys + "<snap menu>r<snap again>x<snap won_again>", win.deck);
  const int last_key = result.find_event("snap menu") - 1;
  const int won = result.find_event(R"(text 6 15 "You won!!")");
  ASSERT_GE(won, 0);
  // The win message comes before the last thing logged ahead of the snapshot, so it was on show
  // before the menu was complete.
  EXPECT_LT(won, last_key);
  // The refresh after the last X shows the empty board, then the win message stands alone.
  EXPECT_EQ(result.events[static_cast<std::size_t>(won - 3)], R"(text 6 35 " 0 ")");
  EXPECT_EQ(result.events[static_cast<std::size_t>(won - 2)], R"(text 7 35 " 0 ")");
  EXPECT_EQ(result.events[static_cast<std::size_t>(won - 1)], R"(text 8 35 " 52 ")");
  // The very next event is the menu's first choice, so no further refresh comes between the win
  // and the menu.
  EXPECT_EQ(result.events[static_cast<std::size_t>(won + 1)], R"(text 5 11 "S Again/same cards")");
  EXPECT_EQ(result.events_starting("text 6 15 ").size(), 2u) << "once, and once more after R, X";
  const e2e::Snapshot menu = result.snapshot("menu");
  // The menu line starts at column 11 of the row where the message stood at column 15, so reading
  // it whole shows that nothing of the message is left.
  EXPECT_EQ(menu.text_at(6, 11, 17), "N Again/new cards") << "the win message is gone";
  EXPECT_EQ(count_at(menu, 8), 52);
  // Back to the game: the key wait, without a refresh; X on the empty board refuses, refreshes
  // and wins again.
  const e2e::Snapshot again = result.snapshot("again");
  // The last round ends without N, so the cursor is still where the second X was pressed.
  EXPECT_EQ(cursor_place(again), (Place{1, 2}));
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 5; ++c) EXPECT_TRUE(place_is_empty(again, r, c)) << r << "," << c;
  }
  // Each search starts from the event found before it, which checks the order as well: R, then X,
  // then the complaint, then the win.
  const int r = result.find_event("key r"), x = result.find_event("key x", r);
  const int refused = result.find_event(R"(text 6 10 "There are no cards")", x);
  EXPECT_GT(refused, x);
  EXPECT_GT(result.find_event(R"(text 6 15 "You won!!")", refused), refused);
  EXPECT_EQ(result.snapshot("won_again").text_at(8, 11, 16), "R Return to game");
}

TEST_F(MonteRun, TheHandRunsOutOnTheFourteenthN) {
  const WinningDeal win = winning_deal();
  // Each N after a removed pair draws two cards, so 13 rounds take the hand from 27 to 27 - 26 =
  // 1. The fourteenth N finds 23 cards on the board and one in the hand, which fills place 24 and
  // leaves place 25 empty.
  const e2e::Run result = run(std::string(1, 'n').append(repeated("x<right>xn", 13)) +
                                  "<snap one>x<right>x<snap still_one>n<snap none>",
                              win.deck);
  EXPECT_EQ(count_at(result.snapshot("one"), 6), 1);
  EXPECT_EQ(count_at(result.snapshot("one"), 7), 25);
  EXPECT_EQ(count_at(result.snapshot("still_one"), 6), 1) << "hand cards come only with N";
  const e2e::Snapshot none = result.snapshot("none");
  EXPECT_EQ(count_at(none, 6), 0);
  EXPECT_EQ(count_at(none, 7), 24);
  // Fourteen pairs are gone, 28 cards, and 28 + 24 = 52.
  EXPECT_EQ(count_at(none, 8), 28);
  // Index 51 is the deck's last card. It lands on (5,4), behind the 23 cards that closed up.
  EXPECT_EQ(card_reader::read_card(none, board_x(4), board_y(5), kCardColour), win.deck[51]);
  EXPECT_TRUE(place_is_empty(none, 5, 5));
}

TEST_F(MonteRun, ReturnToGameKeepsEveryPartOfTheState) {
  const WinningDeal win = winning_deal();
  // Ten pairs gone, the hand shorter, a card marked.
  const std::string head = repeated("x<right>xn", 10) + "<down>x<right>x<up><left>x";
  // Completes the marked pair, then goes on with the winning keys. One round is 10 characters
  // long, so the offset skips the ten rounds played and one more. The next round starts on the
  // emptied (1,2): its first X is refused, its second only marks (1,3), and its N closes up. By
  // then 12 pairs are gone, and the 13 rounds left and the final pair bring the total to 26, a
  // win.
  const std::string tail = "<right>x" + win.keys.substr(repeated("x<right>xn", 10).size() + 10);
  const e2e::Run straight = run("n" + head + "<snap before>" + tail + "<snap end>", win.deck);
  // The same keys with a visit to the menu in between. A hand, score, mark or cursor that changed
  // there would show at once or make the two runs end differently.
  const e2e::Run returned =
      run("n" + head + "<snap before>q<snap menu>r<snap after>" + tail + "<snap end>", win.deck);
  const e2e::Snapshot before = returned.snapshot("before");
  EXPECT_EQ(outline(before, 1, 1), "dashed");
  // The head also removed the pair on (2,1) and (2,2), so the board has gaps that the return must
  // draw as gaps.
  EXPECT_TRUE(place_is_empty(before, 2, 1));
  EXPECT_EQ(returned.snapshot("after").pixels, before.pixels);
  EXPECT_EQ(returned.snapshot("after").text, before.text);
  EXPECT_EQ(before.pixels, straight.snapshot("before").pixels);
  EXPECT_EQ(returned.snapshot("end").pixels, straight.snapshot("end").pixels);
  EXPECT_TRUE(returned.has_event(R"(text 6 15 "You won!!")"));
}

TEST_F(MonteRun, SameCardsDealsTheIdenticalTable) {
  const WinningDeal win = winning_deal();
  // Four rounds and a pending mark on (2,1) change the hand, the score, the cards and the cursor
  // before S, so each of them has to be reset for the two pictures to match.
  const e2e::Run result =
      run("n<snap first>" + repeated("x<right>xn", 4) + "<down>xqs<snap second>", win.deck);
  EXPECT_EQ(result.snapshot("second").pixels, result.snapshot("first").pixels);
  EXPECT_EQ(result.snapshot("second").text, result.snapshot("first").text);
  EXPECT_TRUE(result.has_event(R"(text 6 11 "Gathering")"));
}

TEST_F(MonteRun, TheLauncherStartsItAndQAtTheMenuGoesBack) {
  // c starts the game from the launcher and n skips its instruction page. The first q leads to the
  // game's menu and the second leaves it. No random numbers are given, so the test looks at events
  // and not at cards.
  const e2e::Run result = dir_.run("CARDHALL.EXE", {.keys = "cn<snap deal>qq<snap back>"});
  const int game = result.find_event("start MONTE.EXE");
  // If neither event is found both searches give -1, and -1 is not greater than -1, so that fails
  // too.
  ASSERT_GT(game, result.find_event("exec MONTE.EXE"));
  const int deal = result.find_event("snap deal", game);
  EXPECT_GT(deal, result.find_event(R"(text 1 9 "Monte Carlo - Solitaire")", game));
  EXPECT_GT(result.find_event("start CARDHALL.EXE", deal),
            result.find_event("exec CARDHALL.EXE", deal));
  EXPECT_TRUE(result.has_snapshot("back"));
}

// Thousands of random keys over several deals of the real program: it keeps running, and what
// it shows stays consistent with itself.
TEST_F(MonteRun, SurvivesRandomKeysAndKeepsItsCountsConsistent) {
  // Positions in the `values` handed to after_write. They must follow the order of the rows under
  // `.counts` below.
  constexpr std::size_t kHand = 0, kBoard = 1, kScore = 2;
  // X fills five of the twenty key entries and N two. Keys that are no command are in the list as
  // well, since they must leave the counts alone.
  random_keys::play(
      dir_, {.program = "MONTE.EXE",
             .play_keys = {"<left>", "<right>", "<down>",  "<up>",  "4",    "6", "2",
                           "8",      "x",       "X",       "x",     "X",    "x", "n",
                           "N",      "f",       "<enter>", "<esc>", "<f1>", " "},
             .menu_every = 80,
             .seeds = {1, 2, 3},
             .least_deals = 3,
             // Between deals the hand only shrinks and the score only grows by pairs; all cards are
             // somewhere.
             .counts = {{"text 6 35 \"", 27, [](int before, int now) { return now <= before; }},
                        {"text 7 35 \"", 25},
                        {"text 8 35 \"", 0,
                         [](int before, int now) { return now == before || now == before + 2; }}},
             .after_write =
                 [](std::size_t written, const std::vector<int>& values) {
                   // The panel writes hand, board and score in that order. Until the score is out,
                   // the three values come partly from the refresh before, and a removed pair
                   // would make the sum look wrong.
                   if (written != kScore) return;
                   EXPECT_EQ(values[kHand] + values[kBoard] + values[kScore], 52);
                   EXPECT_LE(values[kBoard], 25);
                 },
             .check_table =
                 [](const e2e::Snapshot& final_table, const std::vector<int>&) {
                   std::vector<int> cards;
                   for (int r = 1; r <= 5; ++r) {
                     for (int c = 1; c <= 5; ++c) {
                       // Reading a card from an empty place would put a false entry in the list
                       // that is counted and searched for doubles below.
                       if (place_is_empty(final_table, r, c)) continue;
                       cards.push_back(card_reader::read_card(final_table, board_x(c), board_y(r),
                                                              kCardColour));
                       EXPECT_NE(outline(final_table, r, c), "other") << r << c;
                     }
                   }
                   // Compares the cards drawn with the number the panel claims.
                   EXPECT_EQ(static_cast<int>(cards.size()), count_at(final_table, 7));
                   // adjacent_find sees only equal neighbours, so sorting is what makes it find a
                   // card shown twice. It also brings a 0 to the front for the last check.
                   std::sort(cards.begin(), cards.end());
                   EXPECT_EQ(std::adjacent_find(cards.begin(), cards.end()), cards.end());
                   // front() on an empty vector is undefined, so an empty board passes with a
                   // stand-by value of 1.
                   EXPECT_NE(cards.empty() ? 1 : cards.front(), 0) << "every card reads back";
                 }});
}

}  // namespace
