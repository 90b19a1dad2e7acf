// FROG.EXE end to end on known decks: the deal and its aces, every complaint, the pointer, picking
// up and putting down, foundation plays, emptied piles, a won game, returning to the game, same
// and new cards, and thousands of random keys.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "card_reader.h"
#include "headless_run.h"
#include "known_deck.h"
#include "random_keys.h"

namespace {

using known_deck::DeckPlan;
using Cards = std::vector<std::int16_t>;

// Cards, the outline round a card back and the last held card's empty place are drawn in this
// colour. Places that are empty at the deal have outlines in kLineColour instead, so the two
// colours tell these states apart.
constexpr std::uint32_t kCardColour = 3;  // COLB
constexpr std::uint32_t kLineColour = 1;
// Top pixel rows of the two lines of places. A place is 28 rows high, so foundations cover rows 10
// to 37 and piles rows 55 to 82; the pointer's box lies in rows 44 to 54 between them.
constexpr int kFoundationY = 10, kPileY = 55;
// Pile numbers as they count from the left: the wastepiles follow as 3 to 7, and slot_x takes any
// of these numbers directly.
constexpr int kReserve = 1, kHand = 2;

// Left pixel column of a place, counted from 1, for foundations and piles alike. Places are 34
// wide and 39 apart: slot 1 covers columns 7 to 40, slot 2 starts at 46, and slot 8 covers 280 to
// 313.
int slot_x(int slot) {
  return 39 * slot - 32;
}

std::string repeated(const std::string& keys, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += keys;
  return all;
}

// From the hand: pick the card up, put it on the first wastepile, come back.
const std::string kToWastepile = "<up><right><down><left>";

// Reads a card back from the pixels as 100 * suit + rank, with suits 1 to 4 for hearts, diamonds,
// clubs and spades. The queen of diamonds is 212. The tests take 0 to mean that no card shows.
int foundation_card(const e2e::Snapshot& s, int f) {
  return card_reader::read_card(s, slot_x(f), kFoundationY, kCardColour);
}

int pile_card(const e2e::Snapshot& s, int p) {
  return card_reader::read_card(s, slot_x(p), kPileY, kCardColour);
}

// The 34 x 28 place at (x, y) shows only an outline of `colour`, empty inside.
::testing::AssertionResult is_outline(const e2e::Snapshot& s, int x, int y, std::uint32_t colour) {
  // Each of the 34 x 28 pixels is compared, the inside against 0, so leftovers of a card that was
  // not fully erased fail here too. The first wrong pixel ends the search and is named in the
  // failure.
  for (int dy = 0; dy <= 27; ++dy) {
    for (int dx = 0; dx <= 33; ++dx) {
      const bool edge = dx == 0 || dx == 33 || dy == 0 || dy == 27;
      const std::uint32_t want = edge ? colour : 0;
      if (s.pixel(x + dx, y + dy) != want) {
        return ::testing::AssertionFailure() << "pixel (" << x + dx << ", " << y + dy << ") is "
                                             << s.pixel(x + dx, y + dy) << ", not " << want;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// The pile whose pointer box holds lit pixels, or 0 for none, -1 for more than one.
int pointer_pile(const e2e::Snapshot& s) {
  int found = 0;
  for (int p = 1; p <= 7; ++p) {
    bool lit = false;
    // The box is narrower than the place below it. For pile 1 it spans columns 12 to 35 and for
    // pile 2 columns 51 to 74, which keeps the dividers at columns 43 and 82 from counting as a
    // pointer.
    for (int y = 44; y <= 54; ++y) {
      for (int x = slot_x(p) + 5; x <= slot_x(p) + 28; ++x) lit = lit || s.pixel(x, y) != 0;
    }
    // After a second lit box found is -1, and since that is not 0, a third one leaves it at -1.
    if (lit) found = found == 0 ? p : -1;
  }
  return found;
}

// Row 13: the reserve count, the hand count, the wastepile total and the score.
struct Counts {
  std::string reserve, hand, wastepiles, score;
};

Counts counts(const e2e::Snapshot& s) {
  // The score is read four cells wide because 104 is written as " 104", one cell longer than
  // smaller scores. A score of 3 therefore reads as "  3 ", with a blank last cell, though its
  // write event holds just "  3".
  return {s.text_at(13, 2, 3), s.text_at(13, 7, 3), s.text_at(13, 20, 3), s.text_at(13, 36, 4)};
}

bool operator==(const Counts& a, const Counts& b) {
  return a.reserve == b.reserve && a.hand == b.hand && a.wastepiles == b.wastepiles &&
         a.score == b.score;
}

// Lets a failed EXPECT_EQ print both rows, with bars that keep the leading blanks visible, as in [
// 10| 91|  0|  3 ].
std::ostream& operator<<(std::ostream& out, const Counts& c) {
  return out << "[" << c.reserve << "|" << c.hand << "|" << c.wastepiles << "|" << c.score << "]";
}

// The events from the snapshot `from` up to the next snapshot, without key presses.
std::vector<std::string> effects_after(const e2e::Run& run, const std::string& from) {
  // Walks the recorded events in order, so a test can check by index what came first. In the
  // message tests, 0 and 1 are the two text lines and 2 is the tone.
  std::vector<std::string> effects;
  const int start = run.find_event("snap " + from);
  // A mistyped snapshot name gives a list that names the missing snapshot, which then shows in the
  // failed comparison.
  if (start < 0) return {"missing snap " + from};
  for (std::size_t i = static_cast<std::size_t>(start) + 1; i < run.events.size(); ++i) {
    const std::string& event = run.events[i];
    if (event.rfind("snap ", 0) == 0) break;
    if (event.rfind("key ", 0) != 0) effects.push_back(event);
  }
  return effects;
}

// A refresh is recognised by a write to row 13, whatever the numbers. This tells a refresh with
// unchanged counts from no refresh, which the pixels alone can't.
bool counts_written(const std::vector<std::string>& effects) {
  for (const std::string& event : effects) {
    if (event.rfind("text 13 ", 0) == 0) return true;
  }
  return false;
}

class FrogRun : public testing::Test {
 protected:
  // The directory must hold both data files before a run starts. The glyphs come from card_reader,
  // the same helper that later recognises the cards in the pixels, so the two have to match.
  FrogRun() {
    dir_.write("VIDEOCFG.DAT", "COLB\r\n");
    dir_.write("GLYPHSET.DAT", card_reader::glyph_file());
  }
  // The deck is fixed through the random numbers: shuffle_numbers turns the wanted order into the
  // numbers that the program draws when it shuffles. The program still does its own shuffle and
  // deal.
  e2e::Run run(const std::string& keys, const Cards& deck) {
    return dir_.run("FROG.EXE", {.keys = keys, .random = known_deck::shuffle_numbers(deck)});
  }
  e2e::GameDirectory dir_;
};

// The first ace of a suit found in the reserve goes to the foundation with the suit's number, the
// second to that number plus 4. Hearts at positions 3 and 10 go to 1 and 5, spades at 6 to 4.
TEST_F(FrogRun, TheDealPutsTheReservesAcesOnTheirFoundations) {
  // Two aces of hearts and the ace of spades among the thirteen.
  const Cards deck = DeckPlan(2).at(3, 101).at(6, 401).at(10, 101).at(13, 309).at(14, 212).cards();
  const e2e::Run result = run("n<snap deal>", deck);
  const e2e::Snapshot deal = result.snapshot("deal");
  EXPECT_EQ(foundation_card(deal, 1), 101);
  EXPECT_EQ(foundation_card(deal, 5), 101);
  EXPECT_EQ(foundation_card(deal, 4), 401);
  for (int f : {2, 3, 6, 7, 8}) {
    EXPECT_TRUE(is_outline(deal, slot_x(f), kFoundationY, kLineColour)) << "foundation " << f;
  }
  EXPECT_EQ(pile_card(deal, kReserve), 309) << "the reserve shows its top card";
  EXPECT_EQ(pile_card(deal, kHand), 212) << "the first hand card is turned up";
  for (int p = 3; p <= 7; ++p) {
    EXPECT_TRUE(is_outline(deal, slot_x(p), kPileY, kLineColour)) << "wastepile " << p;
  }
  EXPECT_EQ(pointer_pile(deal), kHand);
  // Of the thirteen reserve cards three aces have gone up, which leaves 10. The other 91 are in
  // the hand, the one turned up included, so the four numbers add up to 104.
  EXPECT_EQ(counts(deal), (Counts{" 10", " 91", "  0", "  3 "}));
  EXPECT_TRUE(result.has_event(R"(text 13 2 " 10")"));
  EXPECT_TRUE(result.has_event(R"(text 13 36 "  3")"));

  EXPECT_EQ(deal.text_at(9, 36, 4), "FROG");
  EXPECT_EQ(deal.text_at(12, 2, 4), "Res.");
  EXPECT_EQ(deal.text_at(12, 7, 4), "Hand");
  EXPECT_EQ(deal.text_at(12, 18, 10), "Wastepiles");
  EXPECT_EQ(deal.text_at(12, 35, 5), "Score");
  EXPECT_EQ(deal.text_at(16, 2, 25), "You are holding no card. ");
  EXPECT_EQ(deal.text_at(19, 2, 31), "\u2190 Move left  \u2191 Pick up  Q Quit ");
  EXPECT_EQ(deal.text_at(20, 2, 38), "\u2192 Move right \u2193 Put down F Foundations ");

  // The frame and the five dividers in colour 1, and nothing beyond their ends.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{
           {2, 1},     {318, 1}, {2, 170},  {318, 170}, {160, 1},  {160, 170}, {2, 90},
           {318, 90},  {3, 43},  {317, 43}, {200, 43},  {3, 113},  {317, 113}, {3, 135},
           {317, 135}, {43, 44}, {43, 112}, {82, 44},   {82, 112}, {43, 80},   {82, 80}}) {
    // The points are corners of the frame and ends or middles of the dividers. The next loop looks
    // just past such ends, so a line drawn one pixel too long is caught as well as one too short.
    EXPECT_EQ(deal.pixel(x, y), kLineColour) << x << "," << y;
  }
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{
           {1, 1}, {319, 1}, {2, 171}, {43, 116}, {82, 117}, {43, 140}, {160, 180}}) {
    EXPECT_EQ(deal.pixel(x, y), 0u) << x << "," << y;
  }
}

// Where the run of eight aces starts, counted from 1 in the deck; the hand starts at position 14.
struct FetchCase {
  int ace_position;
};

class FrogFetchedAceRun : public FrogRun, public testing::WithParamInterface<FetchCase> {};

// No ace among the thirteen: clubs and spades two to eight there, all eight aces from `at` on.
Cards no_ace_in_reserve(int at) {
  DeckPlan plan(2);
  // Odd positions take spades and even ones clubs: position 1 is 402, position 2 is 303 and
  // position 13 is 408. No rank is 1, so the deal finds no ace here and has to fetch one from the
  // hand.
  for (int i = 1; i <= 13; ++i)
    plan.at(i, static_cast<std::int16_t>(300 + 100 * (i % 2) + 2 + i / 2));
  // The first ace is a club, so the fetched card is expected on foundation 3. The other seven
  // follow it directly and must stay in the hand, which the score of 1 confirms.
  const std::int16_t aces[] = {301, 101, 201, 401, 101, 201, 301, 401};
  for (int k = 0; k < 8; ++k) plan.at(at + k, aces[k]);
  return plan.cards();
}

// The three positions put the fetched ace first in the hand (14), among the next few cards (17)
// and far down (60). In each case the rest must close up in their old order, with no gap where the
// ace lay.
TEST_P(FrogFetchedAceRun, GoesUpAndTheHandRunsOnWithoutIt) {
  const int at = GetParam().ace_position;
  const Cards deck = no_ace_in_reserve(at);
  const e2e::Run result =
      run("n<snap deal>" + repeated(kToWastepile, 6) + "<snap six>qs<snap again>", deck);
  const e2e::Snapshot deal = result.snapshot("deal");
  EXPECT_EQ(foundation_card(deal, 3), 301);
  for (int f : {1, 2, 4, 5, 6, 7, 8}) {
    EXPECT_TRUE(is_outline(deal, slot_x(f), kFoundationY, kLineColour)) << "foundation " << f;
  }
  EXPECT_EQ(counts(deal), (Counts{" 13", " 90", "  0", "  1 "}));
  EXPECT_EQ(pile_card(deal, kReserve), deck[12]);
  // Positions 14 to 104 without the ace, in their order.
  Cards hand;
  // Builds the expected hand from the deck. With the ace at 17, the six cards put away are
  // positions 14, 15, 16, 18, 19 and 20, so hand[5] is position 20 and hand[6], position 21, is
  // turned up next.
  for (int position = 14; position <= 104; ++position) {
    if (position != at) hand.push_back(deck[position - 1]);
  }
  EXPECT_EQ(pile_card(deal, kHand), hand[0]);
  const e2e::Snapshot six = result.snapshot("six");
  EXPECT_EQ(pile_card(six, 3), hand[5]);
  EXPECT_EQ(pile_card(six, kHand), hand[6]);
  // Each card put away moves one from the hand count to the wastepile total: 90 and 0 become 84
  // and 6, while reserve and score stay as they were.
  EXPECT_EQ(counts(six), (Counts{" 13", " 84", "  6", "  1 "}));
  // Same cards fetches the same ace again: the identical table.
  EXPECT_EQ(result.snapshot("again").pixels, deal.pixels);
  EXPECT_EQ(result.snapshot("again").text, deal.text);
}

INSTANTIATE_TEST_SUITE_P(Frog, FrogFetchedAceRun,
                         testing::Values(FetchCase{14}, FetchCase{17}, FetchCase{60}),
                         [](const auto& info) {
                           return "at_" + std::to_string(info.param.ace_position);
                         });

struct MessageCase {
  const char* name;
  std::string keys;  // after the instructions answer; the last key is refused
  std::string first, second;
  // True in the cases refused on F or <down>, false in those refused on <up>.
  bool refresh;  // the counts are written again afterwards
};

// Joins the run helper of FrogRun with gtest's parameter interface, so each MessageCase becomes a
// test of its own in a new game directory.
class FrogMessageRun : public FrogRun, public testing::WithParamInterface<MessageCase> {};

TEST_P(FrogMessageRun, ShowsForTwoSecondsWithAToneAndChangesNothing) {
  const MessageCase& c = GetParam();
  // The aces of hearts and diamonds are dealt, the king of hearts tops the reserve, the hand
  // begins with a 2.
  const Cards deck = DeckPlan(2).at(1, 101).at(14, 102).at(15, 305).cards();
  // Finds where the last key starts, so the snapshot "before" can go just in front of it. A named
  // key starts at its '<', a plain one is the last character: "<up><up>" splits at 4 and "<left>f"
  // at 6.
  const std::size_t last = c.keys.rfind('<') != std::string::npos && c.keys.back() == '>'
                               ? c.keys.rfind('<')
                               : c.keys.size() - 1;
  const e2e::Run result = run(std::string(1, 'n').append(c.keys, 0, last) + "<snap before>" +
                                  c.keys.substr(last) + "<snap after>",
                              deck);
  const std::vector<std::string> effects = effects_after(result, "before");
  // An ASSERT, because the lines below index the first three effects and would read past the end
  // of a shorter list.
  ASSERT_GE(effects.size(), 3u);
  EXPECT_EQ(effects[0], "text 6 10 \"" + c.first + "\"");
  EXPECT_EQ(effects[1], "text 7 10 \"" + c.second + "\"");
  EXPECT_EQ(effects[2], "tone 500 0.2");
  EXPECT_EQ(counts_written(effects), c.refresh);
  // By the time of "after" the message must be erased and what it covered restored, so both pixels
  // and text have to equal those before the refused key.
  EXPECT_EQ(result.snapshot("after").pixels, result.snapshot("before").pixels);
  EXPECT_EQ(result.snapshot("after").text, result.snapshot("before").text);
}

// In holding_then_f_on_a_card_that_plays, the 2 of hearts lies on wastepile 3 and would fit on the
// dealt ace. F is still refused, which shows that the held card is checked before the play.
INSTANTIATE_TEST_SUITE_P(
    Frog, FrogMessageRun,
    testing::Values(
        MessageCase{"does_not_play", "<left>f", "That card", "does not play.", true},
        MessageCase{"holding_then_f", "<up>f", "You are already", "holding a card.", true},
        MessageCase{"holding_then_f_on_a_card_that_plays", kToWastepile + "<up><right>f",
                    "You are already", "holding a card.", true},
        MessageCase{"holding_then_pick_up", "<up><up>", "You are already", "holding a card.",
                    false},
        MessageCase{"nothing_to_drop", "<down>", "You don't have", "a card to drop.", true},
        MessageCase{"nothing_to_drop_on_the_reserve", "<left><down>", "You don't have",
                    "a card to drop.", true},
        MessageCase{"reserve_not_picked_up", "<left><up>", "The reserve may", "not be picked up.",
                    false},
        MessageCase{"empty_wastepile_not_picked_up", "<right><up>", "The wastepiles may",
                    "not be picked up.", false},
        MessageCase{"cannot_put_on_the_reserve", "<up><left><down>", "You can't put", "cards here.",
                    true},
        MessageCase{"f_on_an_empty_wastepile", "<right><right>f", "There are", "no cards here.",
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// From the hand, two steps left pass the reserve and arrive at pile 7, and a step right returns to
// the reserve. The keys after "hand2" have no meaning in the game and must leave the picture
// alone.
TEST_F(FrogRun, ThePointerWrapsRoundAndLeavesTheCountsAlone) {
  const Cards deck = known_deck::mixed_deck(9, 2);
  const e2e::Run arrows =
      run("n<snap hand><left><snap reserve><left><snap seven><right><snap back><right><snap hand2>"
          "x<enter><esc><f1> <snap still>",
          deck);
  EXPECT_EQ(pointer_pile(arrows.snapshot("hand")), kHand);
  EXPECT_EQ(pointer_pile(arrows.snapshot("reserve")), kReserve);
  EXPECT_EQ(pointer_pile(arrows.snapshot("seven")), 7);
  EXPECT_EQ(arrows.snapshot("back").pixels, arrows.snapshot("reserve").pixels);
  EXPECT_EQ(arrows.snapshot("hand2").pixels, arrows.snapshot("hand").pixels)
      << "erasing the pointer leaves nothing behind";
  EXPECT_EQ(arrows.snapshot("still").pixels, arrows.snapshot("hand").pixels);
  const int from = arrows.find_event("snap hand"), to = arrows.find_event("snap still");
  // Between the two snapshots no text at all may be written, which is stricter than comparing
  // counts: a refresh with equal numbers would fail here.
  for (int i = from; i < to; ++i) {
    EXPECT_NE(arrows.events[static_cast<std::size_t>(i)].rfind("text ", 0), 0u)
        << arrows.events[static_cast<std::size_t>(i)];
  }
  // Seven steps right visit all seven piles once and end on the hand again.
  const e2e::Run round =
      run(std::string(1, 'n').append(repeated("<right>", 7)) + "<snap round>", deck);
  EXPECT_EQ(round.snapshot("round").pixels, arrows.snapshot("hand").pixels);
}

// Both runs make the same moves, one with arrows and capitals, the other with 4, 6, 8, 2 and small
// letters. The 2 of hearts goes from the hand to wastepile 3, F plays it from there onto the ace,
// and Q opens the menu.
TEST_F(FrogRun, DigitsAndSmallLettersActLikeArrowsAndCapitals) {
  const Cards deck = DeckPlan(2).at(1, 101).at(14, 102).at(15, 307).cards();
  const e2e::Run keys =
      run("n<left><snap a><right><up><snap b><right><down><snap c>F<snap d>Q<snap e>", deck);
  const e2e::Run other = run("n4<snap a>68<snap b>62<snap c>f<snap d>q<snap e>", deck);
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    EXPECT_EQ(other.snapshot(name).pixels, keys.snapshot(name).pixels) << name;
    EXPECT_EQ(other.snapshot(name).text, keys.snapshot(name).text) << name;
  }
  EXPECT_EQ(keys.snapshot("e").text_at(8, 11, 16), "R Return to game");
}

TEST_F(FrogRun, APickedUpCardIsNamedAndPutBackOnTheHand) {
  const Cards deck = DeckPlan(2).at(1, 101).at(14, 212).at(15, 307).cards();
  const e2e::Run result = run("n<snap deal><up><snap held><down><snap back>", deck);
  const e2e::Snapshot deal = result.snapshot("deal"), held = result.snapshot("held");
  // The fixed words take 16 cells from column 2, so the name is written at column 18. "the queen
  // of diamonds" fills 21 cells, and "no cards." is padded to the same 21 so that nothing of the
  // name stays behind.
  EXPECT_EQ(held.text_at(16, 2, 37), "You are holding the queen of diamonds");
  EXPECT_TRUE(result.has_event(R"(text 16 18 "the queen of diamonds")"));
  EXPECT_FALSE(counts_written(effects_after(result, "deal"))) << "a pick-up does not refresh";
  // The hand shows a card back: an outline in the card colour around the back's pattern.
  const int x = slot_x(kHand);
  for (int dx : {0, 33}) EXPECT_EQ(held.pixel(x + dx, kPileY + 10), kCardColour);
  for (int dy : {0, 27}) EXPECT_EQ(held.pixel(x + 10, kPileY + dy), kCardColour);
  // The pattern repeats every 4 columns and 4 rows. Rows 56 and 58 show the two colours in
  // different columns, and (60, 76) lies 12 columns and 20 rows from (48, 56), so it must match
  // that pixel.
  EXPECT_EQ(held.pixel(48, 56), 2u);
  EXPECT_EQ(held.pixel(50, 56), 0u);
  EXPECT_EQ(held.pixel(50, 58), 3u);
  EXPECT_EQ(held.pixel(48, 59), 0u);
  EXPECT_EQ(held.pixel(60, 76), 2u);
  EXPECT_EQ(pointer_pile(held), kHand);

  const e2e::Snapshot back = result.snapshot("back");
  EXPECT_EQ(back.text_at(16, 2, 37), "You are holding no cards.            ");
  EXPECT_TRUE(result.has_event(R"(text 16 18 "no cards.            ")"));
  EXPECT_EQ(pile_card(back, kHand), 212) << "the same card, and the next is not turned up";
  // A held card still counts in the hand, so picking it up and putting it back leaves all four
  // numbers alone, though the put-down does write them again.
  EXPECT_EQ(counts(back), counts(deal));
  EXPECT_TRUE(counts_written(effects_after(result, "held")));
  // Everything but row 16 is as dealt.
  for (int y = 0; y < 200; ++y) {
    // Text rows are 8 pixels high, so row 16 covers pixel rows 120 to 127. It is left out because
    // it says "no card." after the deal but "no cards." after a put-down.
    if (y >= 120 && y < 128) continue;
    for (int px = 0; px < 320; ++px)
      ASSERT_EQ(back.pixel(px, y), deal.pixel(px, y)) << px << "," << y;
  }
}

// The first <down> is made over the reserve and refused. The queen stays in hand, two steps right
// bring the pointer to wastepile 3, and the second <down> lands there and turns up the next card.
TEST_F(FrogRun, AHandCardPutOnAWastepileTurnsUpTheNext) {
  const Cards deck = DeckPlan(2).at(1, 101).at(14, 212).at(15, 307).at(16, 413).cards();
  const e2e::Run result =
      run("n<up><left><down><right><right><snap refused><down><snap put>"
          "<left><up><right><down><snap second>",
          deck);
  const e2e::Snapshot refused = result.snapshot("refused");
  EXPECT_EQ(refused.text_at(16, 18, 21), "the queen of diamonds") << "still held";
  const e2e::Snapshot put = result.snapshot("put");
  EXPECT_EQ(pile_card(put, 3), 212);
  EXPECT_EQ(pile_card(put, kHand), 307);
  EXPECT_EQ(put.text_at(16, 2, 25), "You are holding no cards.");
  EXPECT_EQ(counts(put), (Counts{" 12", " 90", "  1", "  1 "}));
  const e2e::Snapshot second = result.snapshot("second");
  EXPECT_EQ(pile_card(second, 3), 307) << "any card on any card";
  EXPECT_EQ(pile_card(second, kHand), 413);
  // 12 + 89 + 2 + 1 is 104: two cards have left the hand and the score still counts the dealt ace
  // alone.
  EXPECT_EQ(counts(second), (Counts{" 12", " 89", "  2", "  1 "}));
}

TEST_F(FrogRun, FoundationsTakeTheNextRankLeftmostFirstWhateverTheSuit) {
  // Aces dealt to foundations 2, 3 and 6; from the hand a 2, a 2, an ace, a 2 and an ace.
  const Cards deck = DeckPlan(2)
                         .at(4, 201)
                         .at(8, 301)
                         .at(11, 201)
                         .at(14, 302)
                         .at(15, 202)
                         .at(16, 101)
                         .at(17, 102)
                         .at(18, 401)
                         .at(19, 413)
                         .cards();
  const e2e::Run result = run("n<snap deal>f<snap one>ffff<snap five>f<snap king>", deck);
  const e2e::Snapshot deal = result.snapshot("deal");
  EXPECT_EQ(foundation_card(deal, 2), 201);
  EXPECT_EQ(foundation_card(deal, 3), 301);
  EXPECT_EQ(foundation_card(deal, 6), 201);
  EXPECT_EQ(foundation_card(result.snapshot("one"), 2), 302);
  EXPECT_EQ(pile_card(result.snapshot("one"), kHand), 202);
  EXPECT_EQ(counts(result.snapshot("one")), (Counts{" 10", " 90", "  0", "  4 "}));
  // After the first 2 went to foundation 2, the next 2 finds its leftmost ace on 3. The ace of
  // hearts takes empty foundation 1, the 2 of hearts follows it there, and the ace of spades takes
  // 4. Foundation 6 keeps its ace, as each 2 found one further left.
  const e2e::Snapshot five = result.snapshot("five");
  EXPECT_EQ(foundation_card(five, 1), 102);
  EXPECT_EQ(foundation_card(five, 2), 302);
  EXPECT_EQ(foundation_card(five, 3), 202);
  EXPECT_EQ(foundation_card(five, 4), 401);
  EXPECT_EQ(foundation_card(five, 6), 201);
  EXPECT_EQ(counts(five), (Counts{" 10", " 86", "  0", "  8 "}));
  EXPECT_EQ(pile_card(five, kHand), 413);
  // A king with no queen showing does not play.
  EXPECT_TRUE(result.has_event(R"(text 7 10 "does not play.")"));
  EXPECT_EQ(result.snapshot("king").pixels, five.pixels);
}

TEST_F(FrogRun, AnEmptiedReserveShowsAnOutline) {
  // The reserve is the king of hearts down to the 2 from its bottom; its top plays each time.
  DeckPlan plan(2);
  plan.at(1, 101);
  // Position 2 holds 113 and position 13 holds 102. The last card dealt lies on top, so the
  // reserve plays upwards from the 2. Eleven F keys bring up the queen, the twelfth plays the
  // king, and the thirteenth finds the pile empty.
  for (int i = 2; i <= 13; ++i) plan.at(i, static_cast<std::int16_t>(115 - i));
  const e2e::Run result =
      run("n<left><snap reserve>" + repeated("f", 11) + "<snap one>f<snap empty>f<snap none>",
          plan.cards());
  EXPECT_EQ(pile_card(result.snapshot("reserve"), kReserve), 102);
  EXPECT_EQ(pile_card(result.snapshot("one"), kReserve), 113);
  const e2e::Snapshot empty = result.snapshot("empty");
  EXPECT_TRUE(is_outline(empty, slot_x(kReserve), kPileY, kLineColour));
  EXPECT_EQ(foundation_card(empty, 1), 113);
  EXPECT_EQ(counts(empty), (Counts{"  0", " 91", "  0", " 13 "}));
  EXPECT_TRUE(result.has_event(R"(text 7 10 "no cards here.")"));
  EXPECT_EQ(result.snapshot("none").pixels, empty.pixels);
}

// The ace of hearts dealt, 90 hand cards put on the first wastepile; `last` is the last hand card.
std::string through_the_hand() {
  // The key group starts and ends with the pointer on the hand, so it can be repeated. After 90 of
  // the 91 hand cards, the one turned up is deck position 104, which the tests choose. This needs
  // an ace in the reserve, or one would be fetched from the hand.
  return std::string(1, 'n').append(repeated(kToWastepile, 90));
}

TEST_F(FrogRun, TheLastHandCardPlayedLeavesTheHandAnOutline) {
  const Cards deck = DeckPlan(2).at(1, 101).at(104, 401).cards();
  const e2e::Run result = run(through_the_hand() + "<snap last>f<snap gone><up><snap none>", deck);
  const e2e::Snapshot last = result.snapshot("last");
  EXPECT_EQ(pile_card(last, kHand), 401);
  EXPECT_EQ(counts(last), (Counts{" 12", "  1", " 90", "  1 "}));
  const e2e::Snapshot gone = result.snapshot("gone");
  EXPECT_EQ(foundation_card(gone, 2), 401) << "the leftmost empty foundation";
  // A last card that goes straight up with F leaves an outline in the line colour. The next test
  // shows the other way out, by picking the card up, which leaves one in the card colour.
  EXPECT_TRUE(is_outline(gone, slot_x(kHand), kPileY, kLineColour));
  EXPECT_EQ(counts(gone), (Counts{" 12", "  0", " 90", "  2 "}));
  EXPECT_TRUE(result.has_event(R"(text 13 7 "  0")"));
  // Nothing left to pick up.
  EXPECT_EQ(effects_after(result, "gone")[1], R"(text 7 10 "no cards here.")");
  EXPECT_EQ(result.snapshot("none").pixels, gone.pixels);
}

TEST_F(FrogRun, TheLastHandCardHeldShowsNoCardBackAndStillCounts) {
  const Cards deck = DeckPlan(2).at(1, 101).at(104, 309).cards();
  const e2e::Run result = run(through_the_hand() +
                                  "<snap last><up><snap held>f<snap refused><right><down>"
                                  "<snap put><left><up><snap none>",
                              deck);
  const e2e::Snapshot held = result.snapshot("held");
  // With no cards left under the held one, no back pattern is painted, just the outline in the
  // card colour.
  EXPECT_TRUE(is_outline(held, slot_x(kHand), kPileY, kCardColour));
  EXPECT_EQ(held.text_at(16, 18, 16), "the 9 of clubs  ");
  EXPECT_EQ(counts(held), counts(result.snapshot("last")));
  // A refused F refreshes the counts; the held card still counts in the hand.
  EXPECT_TRUE(result.has_event(R"(text 7 10 "holding a card.")"));
  // The hand still shows 1 because the held card belongs to it until it is put down. Then the hand
  // falls to 0 and the wastepiles rise from 90 to 91.
  EXPECT_EQ(counts(result.snapshot("refused")), (Counts{" 12", "  1", " 90", "  1 "}));
  const e2e::Snapshot put = result.snapshot("put");
  EXPECT_EQ(pile_card(put, 3), 309);
  EXPECT_EQ(counts(put), (Counts{" 12", "  0", " 91", "  1 "}));
  EXPECT_TRUE(is_outline(put, slot_x(kHand), kPileY, kCardColour)) << "nothing redraws it";
  EXPECT_EQ(effects_after(result, "put")[1], R"(text 7 10 "no cards here.")");
}

// Eight aces and five kings dealt; the hand holds the twos to queens eight each, then three kings.
// Every F on the hand plays, then the five kings of the reserve.
struct WinningDeal {
  Cards deck;
  // The keys go with this deck alone: 91 times F on the hand, a step left, then 5 times F on the
  // reserve.
  std::string keys;
};

WinningDeal winning_deal() {
  DeckPlan plan(2);
  int position = 1;
  for (int pack = 0; pack < 2; ++pack) {
    for (int suit = 1; suit <= 4; ++suit)
      plan.at(position++, static_cast<std::int16_t>(100 * suit + 1));
  }
  // Five of the eight kings fill the reserve beside the eight aces, 13 cards in all. The remaining
  // three close the hand, after 11 ranks of eight cards: 88 + 3 = 91.
  for (int suit : {1, 2, 3, 4, 1}) plan.at(position++, static_cast<std::int16_t>(100 * suit + 13));
  // All eight cards of a rank come before the next rank. Each lot lifts all the foundations by
  // one, so no F on the way is refused, whatever the suit.
  for (int rank = 2; rank <= 12; ++rank) {
    for (int pack = 0; pack < 2; ++pack) {
      for (int suit = 1; suit <= 4; ++suit)
        plan.at(position++, static_cast<std::int16_t>(100 * suit + rank));
    }
  }
  for (int suit : {2, 3, 4}) plan.at(position++, static_cast<std::int16_t>(100 * suit + 13));
  return {plan.cards(), repeated("f", 91) + "<left>" + repeated("f", 5)};
}

TEST_F(FrogRun, AllCardsOnTheFoundationsWin) {
  dir_.install_standin("CARDHALL.EXE");
  const WinningDeal win = winning_deal();
  const e2e::Run result = run("n<snap deal>" + win.keys + "<snap menu>r<snap again>q", win.deck);
  EXPECT_EQ(counts(result.snapshot("deal")), (Counts{"  5", " 91", "  0", "  8 "}));
  const int score = result.find_event(R"(text 13 36 " 104")");
  const int won = result.find_event(R"(text 6 15 "You won!!")");
  // Checked before won is compared and used as an index, as a search without a hit gives a
  // negative number.
  ASSERT_GE(score, 0);
  EXPECT_EQ(won, score + 1) << "the win follows the refresh at once";
  EXPECT_EQ(result.events[static_cast<std::size_t>(won + 1)], R"(text 5 11 "S Again/same cards")");
  const e2e::Snapshot menu = result.snapshot("menu");
  EXPECT_EQ(counts(menu), (Counts{"  0", "  0", "  0", " 104"}));
  // Beside the menu window: kings on the foundations, the reserve emptied.
  for (int f : {1, 7, 8}) EXPECT_EQ(foundation_card(menu, f) % 100, 13) << f;
  EXPECT_TRUE(is_outline(menu, slot_x(kReserve), kPileY, kLineColour));
  EXPECT_EQ(menu.text_at(8, 11, 16), "R Return to game");
  EXPECT_EQ(menu.text_at(6, 11, 17), "N Again/new cards") << "the win message is gone";
  // Back to the game: the refresh finds the score still 104 and shows the win again.
  EXPECT_GT(result.find_event(R"(text 6 15 "You won!!")", won + 1), won);
  EXPECT_EQ(result.snapshot("again").pixels, menu.pixels);
  EXPECT_TRUE(result.has_event("exec CARDHALL.EXE"));
}

TEST_F(FrogRun, ReturnToGameKeepsEveryPartOfTheStateAHeldCardIncluded) {
  const Cards deck = known_deck::mixed_deck(7, 2);
  // Leaves a card held over wastepile 4, with cards already put away, so the menu is opened in the
  // middle of a move.
  const std::string head =
      std::string(1, 'n').append(repeated(kToWastepile, 3)) + "f<up><right><right>";
  const std::string tail = "<down>f<left><left>f<snap end>";
  // The straight run makes the same moves without the menu. Equal pictures at the end show that
  // parts of the state that can't be seen at "after", such as the cards still face down, also
  // survived.
  const e2e::Run straight = run(head + "<snap before>" + tail, deck);
  const e2e::Run returned = run(head + "<snap before>q<snap menu>r<snap after>" + tail, deck);
  EXPECT_EQ(returned.snapshot("menu").text_at(8, 11, 16), "R Return to game");
  EXPECT_EQ(returned.snapshot("after").pixels, returned.snapshot("before").pixels);
  EXPECT_EQ(returned.snapshot("after").text, returned.snapshot("before").text);
  EXPECT_TRUE(counts_written(effects_after(returned, "menu"))) << "R resumes at the refresh";
  EXPECT_EQ(returned.snapshot("before").pixels, straight.snapshot("before").pixels);
  EXPECT_EQ(returned.snapshot("end").pixels, straight.snapshot("end").pixels);
  EXPECT_EQ(returned.snapshot("end").text, straight.snapshot("end").text);
}

TEST_F(FrogRun, SameCardsDealsTheIdenticalTable) {
  const Cards deck = known_deck::mixed_deck(11, 2);
  // Changes the wastepiles and moves the pointer to the reserve before asking for the same cards.
  // The second deal must undo all this and put the pointer back on the hand.
  const e2e::Run result =
      run("n<snap first>" + repeated(kToWastepile, 4) + "f<left>f<up>qs<snap second>", deck);
  EXPECT_TRUE(result.has_event(R"(text 6 11 "Gathering")"));
  EXPECT_EQ(result.snapshot("second").pixels, result.snapshot("first").pixels);
  EXPECT_EQ(result.snapshot("second").text, result.snapshot("first").text);
}

TEST_F(FrogRun, NewCardsShufflesAndDealsAFreshTable) {
  const Cards first = known_deck::mixed_deck(12, 2), second = known_deck::mixed_deck(13, 2);
  std::vector<double> numbers = known_deck::shuffle_numbers(first);
  const std::vector<double> more = known_deck::shuffle_numbers(second);
  // The program draws its numbers in sequence, so the second deck's must follow the first's
  // directly. The first shuffle uses up its own share and the new-cards shuffle starts with the
  // next number.
  numbers.insert(numbers.end(), more.begin(), more.end());
  const e2e::Run result =
      dir_.run("FROG.EXE", {.keys = "n<right><right><up>qn<snap second>", .random = numbers});
  const e2e::Run alone = run("n<snap deal>", second);
  EXPECT_EQ(result.snapshot("second").pixels, alone.snapshot("deal").pixels);
  EXPECT_EQ(result.snapshot("second").text, alone.snapshot("deal").text)
      << "nothing of the held card remains";
}

// Thousands of random keys over several deals of the real program: it keeps running, and what
// it shows stays consistent with itself.
TEST_F(FrogRun, SurvivesRandomKeysAndKeepsItsCountsConsistent) {
  random_keys::play(
      dir_, {.program = "FROG.EXE",
             .play_keys = {"<left>", "<right>", "<up>", "<down>", "4", "6", "8", "2", "f", "F",
                           "<up>", "<down>", "<enter>", "x", "<f1>"},
             .menu_every = 80,
             .seeds = {1, 2, 3},
             .least_deals = 2,
             // Every refresh writes the four counts, which always add up to 104; within a deal the
             // score only grows.
             .counts = {{"text 13 2 \"", 0},
                        {"text 13 7 \"", 0},
                        {"text 13 20 \"", 0},
                        {"text 13 36 \"", 0, [](int before, int now) { return now >= before; }}},
             .written_together = true,
             .after_write =
                 [](std::size_t written, const std::vector<int>& values) {
                   // Index 3 is the score, the last of the four written in a refresh. Before it,
                   // the list mixes new numbers with those of the refresh before, and their sum
                   // may be off for a moment.
                   if (written != 3) return;
                   EXPECT_EQ(values[0] + values[1] + values[2] + values[3], 104);
                 },
             .check_run =
                 [](const e2e::Run& run) {
                   // Guards against a run that passes because the random keys hardly reached the
                   // game.
                   EXPECT_GT(run.events_starting("text 13 36 \"").size(), 500u) << "refreshes";
                 },
             // The last table: the foundations' top ranks add up to the score, the reserve's and
             // the wastepiles' slots show cards exactly when their counts say so.
             .check_table =
                 [](const e2e::Snapshot& final_table, const std::vector<int>&) {
                   int ranks = 0;
                   // A foundation holds one card of each rank from the ace up, so its top rank is
                   // also its number of cards. Tops of 2, 2, 2, 1 and 1 stand for a score of 8; an
                   // empty foundation reads as 0 and adds nothing.
                   for (int f = 1; f <= 8; ++f) ranks += foundation_card(final_table, f) % 100;
                   const Counts shown = counts(final_table);
                   EXPECT_EQ(ranks, std::stoi(shown.score));
                   // The hand is left out of this check, because its place may show a card back
                   // while a card is held.
                   EXPECT_EQ(pile_card(final_table, kReserve) != 0, std::stoi(shown.reserve) > 0);
                   int showing = 0;
                   for (int p = 3; p <= 7; ++p) showing += pile_card(final_table, p) != 0 ? 1 : 0;
                   // The total does not tell how the cards are spread over the five wastepiles, so
                   // this compares just whether some pile shows a card with whether the total is
                   // above 0.
                   EXPECT_EQ(showing == 0, std::stoi(shown.wastepiles) == 0);
                 }});
}

}  // namespace
