// DUCHESS.EXE end to end on known decks: the deal, the passes through the hand, scavenging,
// redeals, every complaint, the question, a won game, returning to the game, same cards, and
// thousands of random keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "card_reader.h"
#include "headless_run.h"
#include "known_deck.h"
#include "random_keys.h"

namespace {

using known_deck::DeckPlan;
using Cards = std::vector<std::int16_t>;

// read_card, spread_shown and card_back_at_slot_8 tell cards from background by this colour, so it
// has to match the COLB line that the fixture writes into VIDEOCFG.DAT.
constexpr std::uint32_t kCardColour = 3;  // COLB
// Pixel rows of the top edges: foundations, tableau, spread, and the eight-row strip of the bottom
// cursor, which ends at 168, just above the spread at 170.
constexpr int kFoundationY = 10, kTableauY = 85, kSpreadY = 170, kCursorY = 161;
// Left edge of screen slot s, counted from 1. A card is 34 pixels wide, so slot 1 covers 3 to 36
// and slot 8 covers 283 to 316. Foundation f lies in slot f, and the piles keep their own numbers,
// 3 to 6, as slots.
int slot_x(int s) {
  return 40 * s - 37;
}
// Left edge of spread card k, counted from 1. Cards lie 15 pixels apart and so overlap: card 1
// starts at 4, card 20 at 289. The last would need columns up to 322 and is cut at 319.
int spread_x(int k) {
  return 15 * k - 11;
}
// Deck positions of the first pass: group g gives piles 3 to 6 a card each, then the reserve.
int pile_position(int group, int pile) {
  // Group 1 gives piles 3 to 6 the positions 1 to 4, group 2 gives them 6 to 9, and group 21 gives
  // them 101 to 104. This holds while groups have five cards, so not after the third redeal.
  return 5 * (group - 1) + pile - 2;
}
// The reserve gets the fifth card of a group: position 5 for the first, 100 for the twentieth.
// Group 21 has no fifth card, so k ends at 20.
int reserve_position(int k) {
  return 5 * k;
}
// Positions count from 1 as in the game's deck, while the vector counts from 0; position 0 would
// wrap round to a huge index. A card is 100 times its suit plus its rank, so 413 is suit 4, rank
// 13.
std::int16_t card_at(const Cards& deck, int position) {
  return deck[static_cast<std::size_t>(position - 1)];
}

// A card with nothing over it (the screen's edge may cut it).
int read_card(const e2e::Snapshot& s, int x, int y) {
  return card_reader::read_card(s, x, y, kCardColour, card_reader::kWhole);
}
// Reads 0 when the pile's slot shows no card, since read_card gives 0 for that.
int pile_top(const e2e::Snapshot& s, int pile) {
  return read_card(s, slot_x(pile), kTableauY);
}
int foundation(const e2e::Snapshot& s, int f) {
  return read_card(s, slot_x(f), kFoundationY);
}

// A spread card covered by the next one shows its left 15 columns.
int read_covered_card(const e2e::Snapshot& s, int k) {
  return card_reader::read_card(s, spread_x(k), kSpreadY, kCardColour, {15, 28});
}
// The spread as it shows.
Cards spread_shown(const e2e::Snapshot& s) {
  // Walks from the left until a card has no neighbour on its right. The result is in dealing order
  // and is empty when nothing is spread out.
  Cards shown;
  for (int k = 1; k <= 20; ++k) {
    // A next card shows beyond this card's right edge.
    const bool last = k == 20 || s.pixel(spread_x(k) + 40, kSpreadY + 1) != kCardColour;
    const int card = last ? read_card(s, spread_x(k), kSpreadY) : read_covered_card(s, k);
    // Covers the empty spread: position 1 counts as last, since nothing shows beyond it, and reads
    // as 0.
    if (card == 0) break;
    shown.push_back(static_cast<std::int16_t>(card));
    if (last) break;
  }
  return shown;
}

// The text column of the down arrow over the tableau, 0 for none, -1 for more than one.
int pointer_column(const e2e::Snapshot& s) {
  int found = 0;
  for (int column = 1; column <= 40; ++column) {
    // The first arrow sets the column and a second turns it into -1. A third keeps -1, because the
    // value is then no longer 0. A pointer left undeleted after a move therefore fails the
    // comparison with a column.
    if (s.text_at(10, column, 1) == "\u2193") found = found == 0 ? column : -1;
  }
  return found;
}
// The spread position under the bottom cursor, 0 for none, -1 for more than one.
int bottom_cursor(const e2e::Snapshot& s) {
  int found = 0;
  for (int k = 1; k <= 20; ++k) {
    // A lit pixel anywhere in the 8 by 8 cell counts, so the check doesn't depend on the cursor's
    // shape. Cells are 15 pixels apart and 8 wide, so one cursor can't light two of them.
    bool lit = false;
    for (int y = kCursorY; y < kCursorY + 8; ++y) {
      for (int x = spread_x(k) + 3; x <= spread_x(k) + 10; ++x) lit = lit || s.pixel(x, y) != 0;
    }
    if (lit) found = found == 0 ? k : -1;
  }
  return found;
}
// Compares pixel by pixel, so a face-up card or an outline in the slot also gives false. The tests
// call it for the face-down reserve pile.
bool card_back_at_slot_8(const e2e::Snapshot& s) {
  const int x = slot_x(8), y = kTableauY;
  for (int dx = 0; dx <= 33; ++dx) {
    // The top and bottom edges are solid colour 3 over all 34 columns; the pattern fills the 32 by
    // 26 pixels inside.
    if (s.pixel(x + dx, y) != 3 || s.pixel(x + dx, y + 27) != 3) return false;
  }
  // Bytes 160 (2, 2, 0, 0) for three rows, then 15 (0, 0, 3, 3), fixed to the screen grid.
  for (int py = y + 1; py <= y + 26; ++py) {
    const unsigned row = py % 6 < 3 ? 160u : 15u;
    for (int px = x + 1; px <= x + 32; ++px) {
      // Each byte holds four pixels of two bits, leftmost in the high bits. For px % 4 == 1 the
      // shift is 4, and 160 >> 4 is 10, whose low two bits give colour 2; for px % 4 == 3 the
      // shift is 0 and 15 gives colour 3.
      if (s.pixel(px, py) != ((row >> (6 - 2 * (px % 4))) & 3u)) return false;
    }
  }
  return true;
}
// Both corners belong to the rectangle. Only x2 is cut to the screen, at column 319; y2 is used as
// given and has to be a screen row.
bool blank(const e2e::Snapshot& s, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= std::min(x2, 319); ++x) {
      if (s.pixel(x, y) != 0) return false;
    }
  }
  return true;
}
int score_shown(const e2e::Snapshot& s) {
  // The number starts at column 8 with a blank before and after it. Five characters hold the
  // widest score, " 104 ", and stoi skips the leading blank and stops at the one behind. Without a
  // number it throws, which fails the test.
  return std::stoi(s.text_at(9, 8, 5));
}

// The text is repeated as it stands, so names such as <right> stay whole. Zero times gives an
// empty string.
std::string repeated(const std::string& keys, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += keys;
  return all;
}
// From the first group to the reserve spread out: twenty more groups, then scavenging.
const std::string kToScavenging = repeated("n", 21);

// GoogleTest builds a new fixture for each test, so tests don't share a game directory. Runs
// inside one test do share it.
class DuchessRun : public testing::Test {
 protected:
  DuchessRun() {
    // Both files have to be in place before the first run: the first chooses the colours, the
    // second holds the glyphs that card_reader knows how to read back from the pixels.
    dir_.write("VIDEOCFG.DAT", "COLB\r\n");
    dir_.write("GLYPHSET.DAT", card_reader::glyph_file());
  }
  // `keys` start after the answer to the instructions prompt.
  e2e::Run run(const std::string& keys, const Cards& deck) {
    // The leading n declines the instructions, so the first key of `keys` reaches the table with
    // group 1 already dealt. The random numbers are worked out from `deck` so that the program's
    // own shuffle produces it.
    return dir_.run("DUCHESS.EXE",
                    {.keys = "n" + keys, .random = known_deck::shuffle_numbers(deck)});
  }
  e2e::GameDirectory dir_;
};

TEST_F(DuchessRun, TheGameStartDealsOneGroupUnderEmptyFoundations) {
  const Cards deck = known_deck::mixed_deck(5, 2);
  const e2e::Run result = run("<snap deal>", deck);
  const e2e::Snapshot deal = result.snapshot("deal");
  EXPECT_TRUE(result.has_event(R"(text 1 8 "Grand Duchess - Solitaire")"));
  for (int p = 3; p <= 6; ++p) EXPECT_EQ(pile_top(deal, p), card_at(deck, p - 2)) << p;
  // These tableau slots hold no pile, and slot 8 is checked separately for the card back.
  for (int s : {1, 2, 7}) {
    EXPECT_TRUE(blank(deal, slot_x(s), kTableauY, slot_x(s) + 33, kTableauY + 27)) << s;
  }
  EXPECT_TRUE(card_back_at_slot_8(deal));
  EXPECT_EQ(pointer_column(deal), 13);
  EXPECT_EQ(bottom_cursor(deal), 0);
  EXPECT_TRUE(blank(deal, 0, 147, 319, 199)) << "nothing below the tableau frame";

  // Each empty foundation: a colour-3 outline, its suit where a card shows it and its first
  // rank (king, then ace) one pixel in from the corner.
  for (int f = 1; f <= 8; ++f) {
    // Foundations 1 to 4 start from a king, 5 to 8 from an ace, and both halves run through the
    // suits 1 to 4. Foundation 7 thus expects suit 3 and rank 1.
    const int x = slot_x(f), suit = f <= 4 ? f : f - 4, rank = f <= 4 ? 13 : 1;
    EXPECT_EQ(deal.pixel(x, kFoundationY), 3u) << f;
    EXPECT_EQ(deal.pixel(x + 33, kFoundationY + 27), 3u) << f;
    // The glyph's extent tells the rank: for a king the pixel 16 columns from the corner is lit
    // and the one at 17 is dark, for an ace 4 and 5. Checking the pair rules out a larger or
    // smaller rank.
    EXPECT_EQ(deal.pixel(x + 3 + rank, kFoundationY + 3), 3u) << f;
    EXPECT_EQ(deal.pixel(x + 4 + rank, kFoundationY + 3), 0u) << f;
    // The suit is read the same way, downwards: suit 1 lights row 16 of the outline and leaves row
    // 17 dark, suit 4 lights row 19 and leaves row 20 dark.
    EXPECT_EQ(deal.pixel(x + 17, kFoundationY + 15 + suit), 3u) << f;
    EXPECT_EQ(deal.pixel(x + 17, kFoundationY + 16 + suit), 0u) << f;
    EXPECT_EQ(deal.pixel(x + 14, kFoundationY + 10), 0u) << f << ": the suit is not filled";
    // The reader must not take an outline for a card, because later tests rely on 0 meaning an
    // empty foundation.
    EXPECT_EQ(foundation(deal, f), 0) << f;
  }

  EXPECT_EQ(deal.text_at(6, 2, 13), "Play downward");
  EXPECT_EQ(deal.text_at(6, 22, 11), "Play upward");
  EXPECT_EQ(deal.text_at(8, 2, 10), "Redeal: 0 ");
  EXPECT_EQ(deal.text_at(8, 14, 14), "GRAND  DUCHESS");
  EXPECT_EQ(deal.text_at(9, 2, 9), "Score: 0 ");
  EXPECT_EQ(deal.text_at(16, 2, 11), "\u2190 Move left");
  EXPECT_EQ(deal.text_at(17, 2, 12), "\u2192 Move right");
  EXPECT_EQ(deal.text_at(18, 2, 12), "N Next cards");
  EXPECT_EQ(deal.text_at(16, 15, 14), " F Foundations");
  EXPECT_EQ(deal.text_at(17, 15, 15), " R Redeal cards");
  EXPECT_EQ(deal.text_at(18, 15, 7), " Q Quit");
  EXPECT_EQ(deal.text_at(16, 30, 10), " Arrow to:");
  EXPECT_EQ(deal.text_at(17, 30, 6), " \u2191 Top");
  EXPECT_EQ(deal.text_at(18, 30, 9), " \u2193 Bottom");
  // The numbers are written apart from their labels, with a blank on both sides. Later tests
  // search for exactly these events to tell when a refresh or a redeal took place.
  EXPECT_TRUE(result.has_event(R"(text 8 9 " 0 ")"));
  EXPECT_TRUE(result.has_event(R"(text 9 8 " 0 ")"));

  // Frames and dividers in colour 1.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{
           {1, 7},     {318, 7},  {1, 50},    {318, 50},  {80, 7},   {80, 50},   {160, 8},
           {160, 49},  {1, 146},  {318, 146}, {200, 146}, {1, 100},  {318, 100}, {2, 118},
           {317, 118}, {100, 50}, {220, 50},  {100, 67},  {220, 67}, {150, 67},  {100, 60}}) {
    // The points lie on the corners, sides and dividers of the frames, so a line drawn too short
    // or shifted by a pixel misses at least one of them.
    EXPECT_EQ(deal.pixel(x, y), 1u) << x << "," << y;
  }
  EXPECT_EQ(deal.pixel(160, 51), 0u) << "the divider stops at the foundation frame";
  EXPECT_EQ(deal.pixel(0, 118), 0u);
  EXPECT_EQ(deal.pixel(319, 50), 0u);
}

TEST_F(DuchessRun, TheTwentiethNEndsThePassAndTheTwentyFirstSpreadsTheReserve) {
  const Cards deck = known_deck::mixed_deck(7, 2);
  const e2e::Run result =
      run(repeated("n", 19) + "<snap nineteen>n<snap twenty>n<snap spread>", deck);
  const e2e::Snapshot nineteen = result.snapshot("nineteen"), twenty = result.snapshot("twenty");
  for (int p = 3; p <= 6; ++p) {
    // The game start deals group 1, so nineteen N reach group 20, positions 96 to 99 for the
    // piles.
    EXPECT_EQ(pile_top(nineteen, p), card_at(deck, pile_position(20, p))) << p;
    // Group 21 takes the last four cards, 101 to 104: twenty groups of five make 100, and four
    // remain.
    EXPECT_EQ(pile_top(twenty, p), card_at(deck, 100 + p - 2)) << p;
  }
  // The last group brings no reserve card, but the pile already there has to stay in sight until
  // the scavenging starts.
  EXPECT_TRUE(card_back_at_slot_8(twenty));
  EXPECT_EQ(pointer_column(twenty), 13);

  const e2e::Snapshot spread = result.snapshot("spread");
  Cards reserve;
  for (int k = 1; k <= 20; ++k) reserve.push_back(card_at(deck, reserve_position(k)));
  EXPECT_EQ(spread_shown(spread), reserve);
  EXPECT_EQ(read_card(spread, 289, kSpreadY), reserve.back()) << "the last card shows whole";
  EXPECT_EQ(spread.pixel(319, kSpreadY + 27), kCardColour) << "and runs to the screen's edge";
  EXPECT_TRUE(blank(spread, slot_x(8), kTableauY, slot_x(8) + 33, kTableauY + 27));
  // One pointer shows at a time: the arrow over the tableau goes when the reserve takes the focus.
  EXPECT_EQ(pointer_column(spread), 0);
  EXPECT_EQ(bottom_cursor(spread), 1);
  for (int p = 3; p <= 6; ++p) EXPECT_EQ(pile_top(spread, p), pile_top(twenty, p)) << p;
}

TEST_F(DuchessRun, ThePointerWrapsRoundAndTheOtherArrowsDoNothingInNormalPlay) {
  const Cards deck = known_deck::mixed_deck(9, 2);
  const e2e::Run arrows =
      run("<snap three><left><snap six><right><snap back><right><snap four>"
          "<up>8<down>2x<enter><snap still>",
          deck);
  EXPECT_EQ(pointer_column(arrows.snapshot("three")), 13);
  // Left from pile 3 goes round to pile 6. The arrow stands in the text column over the card's
  // middle: 13, 18 and 28 for piles 3, 4 and 6.
  EXPECT_EQ(pointer_column(arrows.snapshot("six")), 28);
  EXPECT_EQ(pointer_column(arrows.snapshot("four")), 18);
  EXPECT_EQ(arrows.snapshot("back").pixels, arrows.snapshot("three").pixels);
  EXPECT_EQ(arrows.snapshot("still").pixels, arrows.snapshot("four").pixels);
  const int from = arrows.find_event("snap four"), to = arrows.find_event("snap still");
  for (int i = from; i < to; ++i) {
    // rfind with position 0 is a test for the beginning of the string. No text may be written
    // between the two snapshots, which shows that the ignored keys don't even cause a refresh;
    // equal pixels alone would not prove that.
    EXPECT_NE(arrows.events[static_cast<std::size_t>(i)].rfind("text ", 0), 0u)
        << arrows.events[static_cast<std::size_t>(i)];
  }
  // 4 and 6 act as left and right: one step left reaches pile 6, then two steps right pass pile 3
  // and stop on pile 4. The deck is the same, so whole screens of the two runs can be compared.
  const e2e::Run digits = run("4<snap six>66<snap four>", deck);
  EXPECT_EQ(digits.snapshot("six").pixels, arrows.snapshot("six").pixels);
  EXPECT_EQ(digits.snapshot("four").pixels, arrows.snapshot("four").pixels);
  const e2e::Run round = run(repeated("<right>", 4) + "<snap round>", deck);
  EXPECT_EQ(round.snapshot("round").pixels, arrows.snapshot("three").pixels);
}

// One refused command. `lines` are the message's rows, written from text row 6, column 10
// downwards. `refreshes` differs because some refusals go on to the refresh and others return
// straight to the key wait.
struct MessageCase {
  const char* name;
  Cards deck;
  std::string keys;  // up to the refused command, which is the last key
  std::vector<std::string> lines;
  bool refreshes;  // whether the score is written again afterwards
};

class DuchessMessage : public DuchessRun, public testing::WithParamInterface<MessageCase> {};

TEST_P(DuchessMessage, ShowsForTwoSecondsWithAToneAndChangesNothing) {
  const MessageCase& c = GetParam();
  // Only the last character is split off, so the refused command has to be a plain letter; a named
  // key such as <right> would be cut in two.
  const std::string refused_key = c.keys.substr(c.keys.size() - 1);
  const e2e::Run result = run(
      c.keys.substr(0, c.keys.size() - 1) + "<snap before>" + refused_key + "<snap after>", c.deck);
  const int before = result.find_event("snap before");
  ASSERT_GE(before, 0);
  // The search starts at the snapshot, so an equal text from an earlier key can't satisfy it.
  int line = result.find_event("text 6 10 \"" + c.lines[0] + "\"", before);
  ASSERT_GT(line, before);
  for (std::size_t i = 1; i < c.lines.size(); ++i) {
    // The further lines have to follow one another directly in the event list. `line` moves along
    // and ends on the last one, which the tone must then come after.
    EXPECT_EQ(result.events[static_cast<std::size_t>(line + 1)],
              "text " + std::to_string(6 + i) + " 10 \"" + c.lines[i] + "\"");
    ++line;
  }
  const int tone = result.find_event("tone 500 0.2", before);
  EXPECT_GT(tone, line);
  bool rewritten = false;
  for (std::size_t i = static_cast<std::size_t>(tone); i < result.events.size(); ++i) {
    // A refresh shows itself by writing the score after the tone. Only 0 and 1 are looked for, so
    // a new case must not have more than one card on the foundations.
    rewritten = rewritten || result.events[i] == R"(text 9 8 " 0 ")" ||
                result.events[i] == R"(text 9 8 " 1 ")";
  }
  EXPECT_EQ(rewritten, c.refreshes);
  // The message must be gone again and everything under it restored.
  EXPECT_EQ(result.snapshot("after").pixels, result.snapshot("before").pixels);
}

// Every 21 N and an R make one pass. After the third redeal a group has four cards, so the hand
// makes 104 / 4 = 26 groups: the redeal deals the first and 25 N the others. It is built from
// kToScavenging, which therefore has to be defined above it.
const std::string kToLastPass =
    repeated(kToScavenging + "r", 3) + repeated("n", 25);  // the fourth pass dealt out

// In empty_pile the first F plays the ace from pile 3 and the second finds nothing. A five has no
// place on empty foundations, which want a king or an ace. In the last case 201 starts foundation
// 6, but 102 needs an ace on foundation 5 and is refused.
INSTANTIATE_TEST_SUITE_P(
    Duchess, DuchessMessage,
    testing::Values(MessageCase{"empty_pile",
                                DeckPlan(2).at(1, 101).cards(),
                                "ff",
                                {"There are", "no cards here."},
                                true},
                    MessageCase{"redeal_in_normal_play",
                                known_deck::mixed_deck(3, 2),
                                "nnr",
                                {"Redeal only", "after 'scavenging'."},
                                false},
                    MessageCase{"no_more_redeals",
                                DeckPlan(2).at(1, 305).at(2, 312).at(3, 207).at(4, 410).cards(),
                                kToLastPass + "n",
                                {"There are no more", "cards and you only", "get three redeals."},
                                true},
                    MessageCase{"fits_neither_foundation",
                                DeckPlan(2).at(1, 105).cards(),
                                "f",
                                {"That card", "will not play"},
                                true},
                    MessageCase{"another_suits_ace_does_not_count",
                                DeckPlan(2).at(1, 201).at(2, 102).cards(),
                                "f<right>f",
                                {"That card", "will not play"},
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DuchessRun, AfterTheThirdRedealGroupsHaveFourCardsAndRedealReadsThree) {
  const Cards deck = known_deck::mixed_deck(11, 2);
  // The 25 N exhaust the hand. The next N is refused because no redeal is left, and R is refused
  // because the game is still in normal play; the two message texts looked for at the end tell
  // these refusals apart.
  const e2e::Run result = run(repeated(kToScavenging + "r", 3) + "<snap fourth>" +
                                  repeated("n", 25) + "<snap dealt>nr<snap refused>",
                              deck);
  const e2e::Snapshot fourth = result.snapshot("fourth");
  EXPECT_EQ(fourth.text_at(8, 2, 10), "Redeal: 3 ");
  // Slot 8 stays blank from the first group on, since the last pass deals nothing to the reserve.
  EXPECT_FALSE(card_back_at_slot_8(fourth));
  EXPECT_TRUE(blank(fourth, slot_x(8), kTableauY, slot_x(8) + 33, kTableauY + 27));
  EXPECT_TRUE(result.has_event(R"(text 8 9 " 1 ")"));
  EXPECT_TRUE(result.has_event(R"(text 8 9 " 2 ")"));
  EXPECT_TRUE(result.has_event(R"(text 8 9 " 3 ")"));
  EXPECT_TRUE(
      blank(result.snapshot("dealt"), slot_x(7), kTableauY, slot_x(8) + 33, kTableauY + 27));
  EXPECT_EQ(result.snapshot("refused").pixels, result.snapshot("dealt").pixels);
  EXPECT_TRUE(result.has_event(R"(text 7 10 "cards and you only")"));
  EXPECT_TRUE(result.has_event(R"(text 7 10 "after 'scavenging'.")"));
}

TEST_F(DuchessRun, PlayingAPilesLastCardLeavesAnOutlineThatTheNextGroupCovers) {
  // Position 1 goes to pile 3 and position 2 to pile 4. The ace of suit 1 goes up on foundation 5,
  // the king of suit 4 down on foundation 4, and neither fits both ways, so no question comes
  // between the keys.
  const Cards deck = DeckPlan(2).at(1, 101).at(2, 413).cards();
  const e2e::Run result = run("f<snap empty><right>f<snap both>n<snap covered>", deck);
  const e2e::Snapshot empty = result.snapshot("empty");
  EXPECT_EQ(foundation(empty, 5), 101);
  const int x = slot_x(3);
  // The empty pile's outline has colour 1, unlike the colour 3 of a card or an empty foundation.
  EXPECT_EQ(empty.pixel(x, kTableauY), 1u);
  EXPECT_EQ(empty.pixel(x + 33, kTableauY + 27), 1u);
  EXPECT_EQ(empty.pixel(x + 33, kTableauY), 1u);
  EXPECT_TRUE(blank(empty, x + 1, kTableauY + 1, x + 32, kTableauY + 26));
  EXPECT_EQ(empty.text_at(9, 2, 9), "Score: 1 ");

  const e2e::Snapshot both = result.snapshot("both");
  EXPECT_EQ(foundation(both, 4), 413) << "a king goes down at once";
  EXPECT_EQ(both.text_at(9, 2, 9), "Score: 2 ");

  const e2e::Snapshot covered = result.snapshot("covered");
  // Group 2 starts at position 6, so piles 3 and 4 get positions 6 and 7 on top of the outlines.
  EXPECT_EQ(pile_top(covered, 3), card_at(deck, 6));
  EXPECT_EQ(pile_top(covered, 4), card_at(deck, 7));
}

// Hearts on pile 3, one a group: the ace side from ace to six, the king side from king to
// eight, then a seven that fits both.
Cards question_deck() {
  DeckPlan plan(2);
  const std::vector<std::int16_t> hearts = {101, 102, 103, 104, 105, 106, 113,
                                            112, 111, 110, 109, 108, 107};
  for (std::size_t g = 0; g < hearts.size(); ++g) {
    // The hearts land at positions 1, 6, 11 and so on to 61, the first card of each group.
    // DeckPlan fills the other positions.
    plan.at(pile_position(static_cast<int>(g) + 1, 3), hearts[g]);
  }
  return plan.cards();
}
// Twelve F play the hearts of groups 1 to 12, each before the next group covers pile 3, and the
// last N deals the seven. The king in group 7 asks nothing, because the ace side then wants a
// seven.
const std::string kToTheSeven = std::string(1, 'f').append(repeated("nf", 11)).append("n");

TEST_F(DuchessRun, ACardThatFitsBothWaysAsksUntilDOrU) {
  const std::string question = R"(text 20 3 "Play Downward or Upward (D or U)? ")";
  const e2e::Run up =
      run(kToTheSeven + "<snap seven>fx<enter><snap asked>u<snap up>", question_deck());
  const e2e::Snapshot seven = up.snapshot("seven");
  EXPECT_EQ(foundation(seven, 5), 106);
  // The six on the ace side and the eight on the king side both want a seven next, which is what
  // makes the card fit both ways.
  EXPECT_EQ(foundation(seven, 1), 108);
  EXPECT_EQ(pile_top(seven, 3), 107);
  EXPECT_EQ(score_shown(seven), 12);

  const int from = up.find_event("snap seven");
  const int first = up.find_event(question, from);
  ASSERT_GT(first, from);
  // The tone has to come directly before the question, both when it is first asked and when it is
  // repeated.
  EXPECT_EQ(up.events[static_cast<std::size_t>(first - 1)], "tone 500 0.2");
  // Each key that is not D or U sounds the tone and writes the question again.
  const int second = up.find_event(question, first + 1);
  const int third = up.find_event(question, second + 1);
  ASSERT_GT(third, second);
  EXPECT_EQ(up.events[static_cast<std::size_t>(second - 1)], "tone 500 0.2");
  EXPECT_EQ(up.events[static_cast<std::size_t>(third - 1)], "tone 500 0.2");
  // F, x and Enter make three questions. A fourth would mean that the answer U was not accepted.
  EXPECT_EQ(up.find_event(question, third + 1), -1);
  EXPECT_EQ(up.snapshot("asked").text_at(20, 3, 34), "Play Downward or Upward (D or U)? ");
  EXPECT_EQ(pile_top(up.snapshot("asked"), 3), 107) << "nothing moves while it asks";

  const e2e::Snapshot placed_up = up.snapshot("up");
  // The question is 34 characters long and is wiped by as many blanks in the same place; the empty
  // row below confirms that nothing is left over.
  EXPECT_TRUE(up.has_event("text 20 3 \"" + std::string(34, ' ') + "\""));
  EXPECT_EQ(placed_up.text_at(20, 1, 40), std::string(40, ' '));
  EXPECT_EQ(foundation(placed_up, 5), 107);
  EXPECT_EQ(foundation(placed_up, 1), 108);
  EXPECT_EQ(score_shown(placed_up), 13);

  // Down moves the king side to seven and leaves the ace side at six, the mirror of the first run.
  // The score is 13 either way.
  for (const std::string answer : {"d", "D"}) {
    const e2e::Run down = run(kToTheSeven + "f" + answer + "<snap down>", question_deck());
    const e2e::Snapshot placed_down = down.snapshot("down");
    EXPECT_EQ(foundation(placed_down, 1), 107) << answer;
    EXPECT_EQ(foundation(placed_down, 5), 106) << answer;
    EXPECT_EQ(score_shown(placed_down), 13) << answer;
  }
  const e2e::Run capital = run(kToTheSeven + "fU<snap up>", question_deck());
  EXPECT_EQ(capital.snapshot("up").pixels, placed_up.pixels);
}

// The reserve of a first pass with an ace of spades first, an ace of diamonds third and an ace
// of clubs last; no other ace lies in the reserve.
Cards scavenging_deck() {
  DeckPlan plan(2);
  const std::vector<std::int16_t> reserve = {401, 305, 201, 312, 207, 410, 102, 113, 209, 311,
                                             404, 106, 213, 308, 110, 202, 412, 303, 105, 301};
  // Reserve card k is placed at deck position 5k, so the list reads in the order in which the
  // spread shows it.
  for (int k = 1; k <= 20; ++k)
    plan.at(reserve_position(k), reserve[static_cast<std::size_t>(k - 1)]);
  return plan.cards();
}
Cards reserve_of(const Cards& deck) {
  Cards reserve;
  for (int k = 1; k <= 20; ++k) reserve.push_back(card_at(deck, reserve_position(k)));
  return reserve;
}

TEST_F(DuchessRun, TheBottomCursorWrapsAndTheFocusMovesBetweenReserveAndTableau) {
  const Cards deck = scavenging_deck();
  const e2e::Run result =
      run(kToScavenging +
              "<snap one><right><right><snap three><left><left><left>"
              "<snap twenty>6<snap wrapped>4<right>"
              "nNqQ<down>2x<snap still><right><right><up><snap tableau><right>nN"
              "<snap moved>2<snap back>",
          deck);
  EXPECT_EQ(bottom_cursor(result.snapshot("one")), 1);
  EXPECT_EQ(bottom_cursor(result.snapshot("three")), 3);
  EXPECT_EQ(bottom_cursor(result.snapshot("twenty")), 20);
  EXPECT_EQ(bottom_cursor(result.snapshot("wrapped")), 1);
  EXPECT_EQ(result.snapshot("wrapped").pixels, result.snapshot("one").pixels);
  // With the reserve in focus N, Q, the down arrow and other keys change nothing.
  const e2e::Snapshot still = result.snapshot("still");
  EXPECT_EQ(bottom_cursor(still), 1);
  // The menu's first line must never have been written: Q counts only when the reserve doesn't
  // have the focus.
  EXPECT_FALSE(result.has_event(R"(text 5 11 "S Again/same cards")"));
  EXPECT_EQ(still.pixels, result.snapshot("one").pixels);

  const e2e::Snapshot tableau = result.snapshot("tableau");
  EXPECT_EQ(bottom_cursor(tableau), 0);
  EXPECT_EQ(pointer_column(tableau), 13);
  EXPECT_EQ(spread_shown(tableau), reserve_of(deck));
  // With the tableau in focus N is ignored and the pointer moves.
  const e2e::Snapshot moved = result.snapshot("moved");
  EXPECT_EQ(pointer_column(moved), 18);
  for (int p = 3; p <= 6; ++p) EXPECT_EQ(pile_top(moved, p), pile_top(tableau, p)) << p;
  const e2e::Snapshot back = result.snapshot("back");
  // Position 3 was set before the focus went up. The pointer moved in between, so the two
  // positions have to be kept apart.
  EXPECT_EQ(bottom_cursor(back), 3) << "the cursor comes back where it was";
  EXPECT_EQ(pointer_column(back), 0);
}

TEST_F(DuchessRun, PlaysFromTheReserveCloseTheSpreadUp) {
  const Cards deck = scavenging_deck();
  // Three aces are played: from position 3, from position 1, and from the right end, which a step
  // left from 1 reaches. The last F is on 303, refused because its ace side holds only the ace.
  const e2e::Run result = run(kToScavenging +
                                  "<right><right>f<snap middle><left><left>f<snap first>"
                                  "<left>f<snap last><left><snap sixteen>f<snap refused>",
                              deck);
  Cards reserve = reserve_of(deck);

  const e2e::Snapshot middle = result.snapshot("middle");
  EXPECT_EQ(foundation(middle, 6), 201);
  // The expected list is changed along with each play, here at index 2 for position 3, and
  // compared with the whole spread, so a card lost or drawn twice shows up.
  reserve.erase(reserve.begin() + 2);
  EXPECT_EQ(spread_shown(middle), reserve);
  EXPECT_EQ(bottom_cursor(middle), 3) << "the cursor stays on the card that took the place";
  // The card before the gap shows its left part again, the last card is gone from the right.
  EXPECT_EQ(read_covered_card(middle, 2), reserve[1]);
  // Nineteen cards end at column 307, so 308 onwards must have been wiped after the play.
  EXPECT_TRUE(blank(middle, spread_x(19) + 34, kSpreadY, 319, kSpreadY + 27));
  EXPECT_EQ(score_shown(middle), 1);

  const e2e::Snapshot first = result.snapshot("first");
  EXPECT_EQ(foundation(first, 8), 401);
  reserve.erase(reserve.begin());
  EXPECT_EQ(spread_shown(first), reserve);
  EXPECT_EQ(bottom_cursor(first), 1);

  const e2e::Snapshot last = result.snapshot("last");
  EXPECT_EQ(foundation(last, 7), 301);
  reserve.pop_back();
  EXPECT_EQ(spread_shown(last), reserve);
  // The cursor was on 18, and only 17 cards remain. Left there, it would point past the end of the
  // spread.
  EXPECT_EQ(bottom_cursor(last), 17) << "taking the rightmost card moves the cursor left";
  EXPECT_EQ(read_card(last, spread_x(17), kSpreadY), reserve.back()) << "now shown whole";
  EXPECT_EQ(score_shown(last), 3);

  EXPECT_TRUE(result.has_event(R"(text 7 10 "will not play")"));
  EXPECT_EQ(result.snapshot("refused").pixels, result.snapshot("sixteen").pixels);
}

TEST_F(DuchessRun, ARedealGathersPileSixFirstAndDealsAnew) {
  const Cards deck = known_deck::mixed_deck(13, 2);
  const e2e::Run from_reserve = run(kToScavenging + "<right><right>r<snap redealt>", deck);
  const e2e::Snapshot redealt = from_reserve.snapshot("redealt");
  EXPECT_EQ(redealt.text_at(8, 2, 10), "Redeal: 1 ");
  // The new hand starts with pile 6 from the bottom: deck positions 4, 9, 14, ...
  for (int p = 3; p <= 6; ++p) {
    // Pile 3 gets pile 6's card of group 1, pile 4 that of group 2, and so on: p - 2 is the old
    // group number. Nothing was played, so pile 6 holds all of its 21 cards.
    EXPECT_EQ(pile_top(redealt, p), card_at(deck, pile_position(p - 2, 6))) << p;
  }
  EXPECT_TRUE(card_back_at_slot_8(redealt));
  EXPECT_TRUE(blank(redealt, 0, 147, 319, 199)) << "the spread and the cursor are gone";
  EXPECT_EQ(pointer_column(redealt), 13);

  // R with the tableau in focus does the same; the next group goes on from pile 6.
  const e2e::Run from_tableau = run(kToScavenging + "<up>r<snap redealt>n<snap next>", deck);
  EXPECT_EQ(from_tableau.snapshot("redealt").pixels, redealt.pixels);
  const e2e::Snapshot next = from_tableau.snapshot("next");
  for (int p = 3; p <= 6; ++p) {
    // The fifth of pile 6's cards went to the reserve, so the second group begins with the card of
    // old group 6: for p = 3, p + 3 is 6.
    EXPECT_EQ(pile_top(next, p), card_at(deck, pile_position(p + 3, 6))) << p;
  }
  // Scavenging again after the second pass: 20 cards once more.
  const e2e::Run second = run(kToScavenging + "r" + kToScavenging + "<snap spread>", deck);
  EXPECT_EQ(spread_shown(second.snapshot("spread")).size(), 20u);
  EXPECT_EQ(bottom_cursor(second.snapshot("spread")), 1);
}

TEST_F(DuchessRun, SameCardsAfterRedealsAndQuitWithTheTableauInFocusDealsTheFirstTableAgain) {
  const Cards deck = known_deck::mixed_deck(17, 2);
  // A redeal writes the new hand into the deck, so the same cards can only come back if the first
  // deal was kept apart. One redeal and a change of focus come before Q and S to show a leftover
  // of either.
  const e2e::Run result =
      run("<snap first>" + kToScavenging + "r" + kToScavenging + "<up>qs<snap again>n<snap next>",
          deck);
  const e2e::Snapshot first = result.snapshot("first"), again = result.snapshot("again");
  EXPECT_EQ(again.pixels, first.pixels);
  EXPECT_EQ(again.text, first.text);
  EXPECT_TRUE(result.has_event(R"(text 6 11 "Gathering")"));
  const e2e::Snapshot next = result.snapshot("next");
  // The first table alone could match by a redraw. Group 2 shows that the hand behind it is the
  // first one too, and the redeal count has started again at 0.
  for (int p = 3; p <= 6; ++p) EXPECT_EQ(pile_top(next, p), card_at(deck, pile_position(2, p)));
  EXPECT_EQ(next.text_at(8, 2, 10), "Redeal: 0 ");
}

// A deck won by playing every card as it comes: pile p takes the suit p - 2, its groups one to
// thirteen go up from the ace, fourteen to twenty-one down from the king to the six, and the
// reserve holds the fives down to the aces, suit by suit, for the king foundations. At group
// thirteen each king fits both ways and goes up. `hold_back` leaves the first king of hearts on
// pile 3, so that the king side's king of hearts then fits both ways and goes down.
struct WinningDeal {
  Cards deck;
  std::string keys;  // up to the last reserve card
};

WinningDeal winning_deal(bool hold_back = false) {
  DeckPlan plan(2);
  std::string keys;
  for (int g = 1; g <= 21; ++g) {
    for (int p = 3; p <= 6; ++p) {
      // Group 13 gives rank 13 and group 14 gives 27 - 14 = 13 again, the second pack's king;
      // group 21 gives 6. So 52 cards go up and 32 go down, and the 20 in the reserve make up 104.
      const int suit = p - 2, rank = g <= 13 ? g : 27 - g;
      plan.at(pile_position(g, p), static_cast<std::int16_t>(100 * suit + rank));
      // The king stays under the later cards of pile 3. The pointer still has to move on, so that
      // the keys of the other piles keep their places.
      if (hold_back && g == 13 && p == 3) {
        keys += "<right>";
        continue;
      }
      keys += "f";
      // At group 13 the ace side has its queen and the king side is still empty, so the king
      // raises the question and needs an answer. At group 14 the ace side is full and the king
      // goes down unasked.
      if (g == 13) keys += "u";
      // With the first king held back, the ace side still ends at the queen when the second king
      // comes, so this one is asked about and sent down.
      if (hold_back && g == 14 && p == 3) keys += "d";
      // Four steps right bring the pointer round to pile 3, ready for the next group.
      keys += "<right>";
    }
    if (g <= 20) {
      // The division runs through the suits before the rank drops: k = 1 is the five of suit 1, k
      // = 4 the five of suit 4, k = 5 the four of suit 1, k = 20 the ace of suit 4.
      const int k = g, suit = (k - 1) % 4 + 1, rank = 5 - (k - 1) / 4;
      plan.at(reserve_position(k), static_cast<std::int16_t>(100 * suit + rank));
    }
    keys += "n";  // the next group, after the last one scavenging
  }
  // The cursor stays on position 1 as the spread closes up, so twenty F without a step take the
  // reserve from the left.
  return {plan.cards(), keys + repeated("f", 20)};
}

TEST_F(DuchessRun, PlayingAllHundredAndFourCardsWins) {
  const WinningDeal win = winning_deal();
  // The keys after the win open no menu themselves: it appears on its own, R returns to the
  // finished table, and F then causes a refresh.
  const e2e::Run result = run(win.keys + "<snap menu>r<snap back>f", win.deck);
  const int last_key = result.find_event("snap menu") - 1;
  const int won = result.find_event(R"(text 6 15 "You won!")");
  ASSERT_GE(won, 0);
  EXPECT_LT(won, last_key);
  EXPECT_TRUE(result.has_event(R"(text 9 8 " 104 ")"));
  EXPECT_EQ(result.events[static_cast<std::size_t>(won + 1)], R"(text 5 11 "S Again/same cards")")
      << "the win message stands alone until the menu replaces it";
  EXPECT_EQ(result.snapshot("menu").text_at(8, 11, 16), "R Return to game");
  // Back to the key wait without a refresh; the next command's refresh finds the win again.
  const e2e::Snapshot back = result.snapshot("back");
  for (int f = 1; f <= 8; ++f) {
    const int suit = f <= 4 ? f : f - 4;
    // A finished king foundation shows its ace and a finished ace foundation its king.
    EXPECT_EQ(foundation(back, f), 100 * suit + (f <= 4 ? 1 : 13)) << f;
  }
  EXPECT_TRUE(blank(back, 0, 147, 319, 199));
  EXPECT_EQ(back.text_at(9, 2, 11), "Score: 104 ");
  EXPECT_EQ(back.text_at(8, 14, 14), "GRAND  DUCHESS") << "the window is gone";
  const int returned = result.find_event("key r", won);
  const int again = result.find_event(R"(text 6 15 "You won!")", won + 1);
  // The second message has to come after the F, so returning to the game doesn't announce the win
  // by itself.
  EXPECT_GT(again, result.find_event("key f", returned));
  // The refresh writes the score and then tests for the win, so the two events are neighbours.
  EXPECT_EQ(result.find_event(R"(text 9 8 " 104 ")", returned), again - 1);
}

TEST_F(DuchessRun, UsingUpTheReserveReturnsToNormalPlayAndAnEmptySpreadCanBeScavenged) {
  const WinningDeal win = winning_deal(true);
  const e2e::Run result =
      run(win.keys +
              "<snap used>r<snap refused>n<snap empty><left><right>f<snap still>"
              "<up><snap tableau>f<snap won>",
          win.deck);
  const e2e::Snapshot used = result.snapshot("used");
  EXPECT_TRUE(blank(used, 0, 147, 319, 199)) << "no spread, no cursor";
  EXPECT_EQ(pointer_column(used), 13);
  // The held-back king on pile 3 is the one card missing from 104.
  EXPECT_EQ(score_shown(used), 103);
  EXPECT_EQ(pile_top(used, 3), 113);
  EXPECT_TRUE(result.has_event(R"(text 6 10 "Redeal only")"));
  // Taking the last reserve card ended the scavenging, so R is refused again as in normal play.
  EXPECT_EQ(result.snapshot("refused").pixels, used.pixels);

  const e2e::Snapshot empty = result.snapshot("empty");
  // The hand is exhausted and redeals remain, so N starts scavenging although the reserve is
  // empty. The cursor then rests on position 1, over no card.
  EXPECT_EQ(bottom_cursor(empty), 1);
  EXPECT_EQ(pointer_column(empty), 0);
  EXPECT_EQ(empty.text_at(8, 2, 10), "Redeal: 0 ");
  EXPECT_EQ(result.snapshot("still").pixels, empty.pixels)
      << "over an empty spread the cursor keys and F do nothing";

  const e2e::Snapshot tableau = result.snapshot("tableau");
  EXPECT_EQ(bottom_cursor(tableau), 0);
  EXPECT_EQ(pointer_column(tableau), 13);
  // The king of hearts goes up on the queen that has waited since group 12. The play comes from
  // the tableau in focus, so the win is found in that state too.
  EXPECT_TRUE(result.has_event(R"(text 6 15 "You won!")"));
  EXPECT_EQ(result.snapshot("won").text_at(5, 11, 18), "S Again/same cards");
}

TEST_F(DuchessRun, ReturnToGameKeepsEveryPartOfTheState) {
  const WinningDeal win = winning_deal();
  // In the middle of the first pass, then while scavenging with the tableau in focus.
  const std::size_t cut = win.keys.find("n", win.keys.size() / 3);
  const std::string head = win.keys.substr(0, cut), tail = win.keys.substr(cut);
  // The same keys without the visit to the menu give the standard: if any part of the state were
  // lost, the two ends would differ, even where the screen right after the return looks right.
  const e2e::Run straight = run(head + "<snap before>" + tail + "<snap end>", win.deck);
  const e2e::Run returned =
      run(head + "<snap before>q<snap menu>R<snap after>" + tail + "<snap end>", win.deck);
  EXPECT_EQ(returned.snapshot("menu").text_at(6, 11, 17), "N Again/new cards");
  EXPECT_EQ(returned.snapshot("after").pixels, returned.snapshot("before").pixels);
  EXPECT_EQ(returned.snapshot("before").pixels, straight.snapshot("before").pixels);
  EXPECT_EQ(returned.snapshot("end").pixels, straight.snapshot("end").pixels);
  const int after = returned.find_event("snap after");
  for (std::size_t i = static_cast<std::size_t>(returned.find_event("key R"));
       i < static_cast<std::size_t>(after); ++i) {
    // The screen is restored without writing the score again, so equal pixels can't come from a
    // fresh refresh.
    EXPECT_NE(returned.events[i].rfind("text 9 8 ", 0), 0u) << "no refresh on the way back";
  }

  // Everything up to the last N, which starts the scavenging. By then 21 groups of four have been
  // played, a score of 84.
  const std::string to_spread = win.keys.substr(0, win.keys.rfind("n") + 1);
  // One reserve card makes 85 before the menu. Escape and Enter leave the menu open, R returns,
  // and after the down arrow a second card makes 86.
  const e2e::Run scavenging =
      run(to_spread + "f<up><snap before>q<esc><enter><snap menu>r<snap after><down>f<snap end>",
          win.deck);
  EXPECT_EQ(scavenging.snapshot("after").pixels, scavenging.snapshot("before").pixels);
  const e2e::Snapshot end = scavenging.snapshot("end");
  EXPECT_EQ(score_shown(end), 86) << "the reserve's focus and cursor came back as they were";
  EXPECT_EQ(bottom_cursor(end), 1);
}

TEST_F(DuchessRun, SurvivesRandomKeysAndKeepsScoreAndRedealsMoving) {
  const std::string redeals_at = "text 8 9 \"";
  // The checks here are rules that hold for any keys, since the decks and key sequences of these
  // runs aren't laid out in advance.
  random_keys::play(
      dir_,
      {.program = "DUCHESS.EXE",
       .play_keys = {"<left>", "<right>", "<up>", "<down>",  "4",     "6",   "8", "2",
                     "f",      "F",       "f",    "n",       "N",     "n",   "r", "R",
                     "u",      "d",       "x",    "<enter>", "<esc>", "<f1>"},
       .menu_every = 150,
       .seeds = {1, 2, 3},
       .least_deals = 2,
       // Within a deal the score rises one card at a time and the redeals one at a time, to 3.
       .counts = {{"text 9 8 \"", 0,
                   [](int before, int now) { return now == before || now == before + 1; }},
                  {redeals_at, 0,
                   [](int before, int now) {
                     // The redeal number is written only when it changes or a deal starts, so an
                     // unchanged value is refused here, unlike the score, which every refresh
                     // writes again.
                     return (now == before + 1 || now == 0) && now <= 3;
                   }}},
       // A deal starts by writing Redeal 0.
       .starts_a_deal =
           [&](const std::string& event) {
             // The text begins with the redeal's row and column, and stoi reads the number behind
             // the opening quote.
             return event.rfind(redeals_at, 0) == 0 &&
                    std::stoi(event.substr(redeals_at.size())) == 0;
           },
       .check_run =
           [](const e2e::Run& run) {
             EXPECT_FALSE(run.events_starting("text 8 9 \" 1 \"").empty()) << "a redeal happened";
           },
       // The last table's foundations hold as many cards as the score says, each of its own suit.
       .check_table =
           [](const e2e::Snapshot& final_table, const std::vector<int>& values) {
             // Such a run stops with a play half done, so its table is left out of the count.
             if (final_table.text_at(20, 3, 4) == "Play") return;  // ended at the question
             int on_foundations = 0;
             for (int f = 1; f <= 8; ++f) {
               const int card = foundation(final_table, f), suit = f <= 4 ? f : f - 4;
               if (card == 0) continue;
               EXPECT_EQ(card / 100, suit) << "foundation " << f;
               // A foundation's top card tells how many lie in it: built down, a king on top means
               // 14 - 13 = 1 card and an ace 13; built up, the rank is the count.
               on_foundations += f <= 4 ? 14 - card % 100 : card % 100;
             }
             EXPECT_EQ(score_shown(final_table), on_foundations);
             // values[0] is the last number seen by the first entry of .counts, the score, so the
             // order of that list matters here.
             EXPECT_EQ(score_shown(final_table), values[0]);
           }});
}

}  // namespace
