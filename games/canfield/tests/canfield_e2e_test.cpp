// CANFIELD.EXE end to end on known decks: the deal, every complaint, the hand's turns, plays to
// the foundations, picking up and putting down, refills from the reserve, a won game, returning
// to the game, replaying the same cards, and thousands of random keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "canfield_cards.h"
#include "card_reader.h"
#include "headless_run.h"
#include "known_deck.h"
#include "random_keys.h"

namespace {

using canfield_cards::is_blank;
using canfield_cards::is_card_back;
using canfield_cards::is_empty_place;
using canfield_cards::read_empty_foundation;
using card_reader::read_card;
using known_deck::DeckPlan;

constexpr std::uint32_t kCardColour = 3;  // COLB
constexpr int kPileY = 11;
constexpr int kWastepile = 2, kReserve = 3;
// Piles lie 40 pixels apart: pile 1 starts at x = 4, pile 2 at 44 and pile 7 at 244.
int pile_x(int pile) {
  return 40 * pile - 36;
}
// Depth 1 gives 11, the same as kPileY, and depth 13 gives 143. A whole card there ends at 143 +
// 27 = 170, above the frame line at 174.
int depth_y(int depth) {
  return 11 * depth;
}
// Suits 1 to 4 give 47, 80, 113 and 146, so a card of 28 rows leaves five rows free before the
// next.
int foundation_y(int suit) {
  return 33 * suit + 14;
}
constexpr int kFoundationX = 284;

// Every card of the table shows at least its top 11 rows whole: a tableau card under the next
// one shows no more.
int card_at(const e2e::Snapshot& s, int pile, int depth = 1) {
  return read_card(s, pile_x(pile), depth_y(depth), kCardColour, {card_reader::kCardWidth, 11});
}
int foundation_card(const e2e::Snapshot& s, int suit) {
  return read_card(s, kFoundationX, foundation_y(suit), kCardColour);
}
// The count is right-aligned in three columns; stoi skips the leading spaces, so " 31" reads as
// 31.
int hand_count(const e2e::Snapshot& s) {
  return std::stoi(s.text_at(8, 2, 3));
}
int wastepile_count(const e2e::Snapshot& s) {
  return std::stoi(s.text_at(8, 7, 3));
}
int reserve_count(const e2e::Snapshot& s) {
  return std::stoi(s.text_at(8, 12, 3));
}
int score_shown(const e2e::Snapshot& s) {
  return std::stoi(s.text_at(24, 37, 3));
}
// The pile whose cursor column holds the down arrow, 0 for none, -1 for more than one.
int cursor_pile(const e2e::Snapshot& s) {
  int found = 0;
  for (int pile = 1; pile <= 8; ++pile) {
    // The arrow of a pile stands in column 5 * pile - 2: column 8 for pile 2, column 33 for pile
    // 7. Once found is -1 it stays -1, whatever arrows follow.
    if (s.text_at(1, 5 * pile - 2, 1) == "\u2193") found = found == 0 ? pile : -1;
  }
  return found;
}

std::string repeated(const std::string& keys, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += keys;
  return all;
}

// A deck that is won by playing every card to the foundations straight from where it comes up:
// the wastepile's three, each turn of three from the hand, then the reserve from the top, then
// the four tableau piles. The foundation card is the hearts card of `base_rank`.
struct WinningDeal {
  // A card is 100 * suit + rank, and index 0 holds deck position 1, so position 21 is deck[20].
  std::vector<std::int16_t> deck;
  std::string hand_keys;     // empties the wastepile and the hand
  std::string reserve_keys;  // then the reserve, the cursor on it
  std::string tableau_keys;  // then piles 4 to 7, which wins
};

// Builds two lists of 51 and pairs them: `order` holds the cards in the order the foundations take
// them, `positions` the deck positions in the order the keys bring them up. Position 18 is left
// out of both, since its card starts the hearts foundation.
WinningDeal winning_deal(int base_rank) {
  std::vector<std::int16_t> order;
  for (int suit = 1; suit <= 4; ++suit) {
    for (int i = 0; i < 13; ++i) {
      // Counts up from base_rank and round past the king. With base_rank 8, i = 0 gives 8, i = 5
      // gives 13, i = 6 gives 1 and i = 12 gives 7.
      const int rank = (base_rank - 1 + i) % 13 + 1;
      if (suit == 1 && i == 0) continue;  // turned at the deal
      order.push_back(static_cast<std::int16_t>(100 * suit + rank));
    }
  }
  // The wastepile is played from its top, so the last card dealt to it, position 21, comes first.
  std::vector<int> positions = {21, 20, 19};
  for (int turn = 1; turn <= 10; ++turn) {
    // A turn of three also ends with its last card on top: turn 1 adds 24, 23, 22 and turn 10 adds
    // 51, 50, 49.
    for (int k = 21; k >= 19; --k) positions.push_back(k + 3 * turn);
  }
  // The hand's 31 cards leave one over after ten turns of three, hence the single "nf" at the end
  // of hand_keys.
  positions.push_back(52);
  // Position 13 is the top of the reserve. The reserve comes before the tableau, so that playing
  // piles 4 to 7 finds nothing left to refill them with.
  for (int k = 13; k >= 1; --k) positions.push_back(k);
  for (int k = 14; k <= 17; ++k) positions.push_back(k);
  DeckPlan plan;
  plan.at(18, static_cast<std::int16_t>(100 + base_rank));
  for (std::size_t i = 0; i < order.size(); ++i) plan.at(positions[i], order[i]);
  // The cursor starts on the wastepile, so hand_keys need no cursor move; one step right reaches
  // the reserve, and one more before each play walks through piles 4 to 7.
  return {plan.cards(), "fff" + repeated("nfff", 10) + "nf", "<right>" + repeated("f", 13),
          repeated("<right>f", 4)};
}

class CanfieldRun : public testing::Test {
 protected:
  CanfieldRun() {
    dir_.write("VIDEOCFG.DAT", "COLB\r\n");
    dir_.write("GLYPHSET.DAT", card_reader::glyph_file());
  }
  e2e::Run run(const std::string& keys, const std::vector<std::int16_t>& deck) {
    // The wanted deck goes in as the random numbers for the program's own shuffle, so the shuffle
    // itself runs as usual and yields these cards.
    return dir_.run("CANFIELD.EXE", {.keys = keys, .random = known_deck::shuffle_numbers(deck)});
  }
  e2e::GameDirectory dir_;
};

TEST_F(CanfieldRun, TheDealLaysOutReserveTableauFoundationAndWastepile) {
  // A mixed deck rather than a planned one, so the expected cards are all read back from `deck` by
  // position.
  const std::vector<std::int16_t> deck = known_deck::mixed_deck(5);
  const e2e::Run result = run("n<snap deal>", deck);
  const e2e::Snapshot deal = result.snapshot("deal");
  // Positions count from 1 and the vector from 0: the reserve's top is position 13, so deck[12].
  // In the same way pile 4 shows position 14, deck[9 + 4], and the wastepile position 21,
  // deck[20].
  EXPECT_EQ(card_at(deal, kReserve), deck[12]);
  for (int pile = 4; pile <= 7; ++pile) EXPECT_EQ(card_at(deal, pile), deck[9 + pile]) << pile;
  EXPECT_EQ(card_at(deal, kWastepile), deck[20]);
  // Splits the foundation card, for example 307 into suit 3 and rank 7. Its suit shows the card
  // itself, the other three show the rank they must start with.
  const int suit = deck[17] / 100, base_rank = deck[17] % 100;
  for (int s = 1; s <= 4; ++s) {
    if (s == suit) {
      EXPECT_EQ(foundation_card(deal, s), deck[17]);
    } else {
      EXPECT_EQ(read_empty_foundation(deal, kFoundationX, foundation_y(s)), base_rank) << s;
    }
  }
  EXPECT_TRUE(is_card_back(deal, 4, kPileY));
  // Each tableau card shows whole, and nothing lies below it yet.
  for (int pile = 4; pile <= 7; ++pile) {
    EXPECT_EQ(deal.pixel(pile_x(pile) + 1, kPileY + 27), kCardColour) << pile;
    // A card at y = 11 ends at row 38, so the blank part runs from 39 to 173, just above the frame
    // line.
    EXPECT_TRUE(is_blank(deal, pile_x(pile), 39, pile_x(pile) + 33, 173)) << pile;
  }

  EXPECT_EQ(deal.text_at(7, 2, 14), "Hand Pile Stk.");
  // Columns 1, 6 and 11 of row 8 hold the frame and the separators.
  EXPECT_EQ(deal.text_at(8, 2, 4), " 31 ");
  EXPECT_EQ(deal.text_at(8, 7, 4), "  3 ");
  EXPECT_EQ(deal.text_at(8, 12, 4), " 13 ");
  EXPECT_EQ(deal.text_at(11, 2, 13), "\u2190 Move left  ");
  EXPECT_EQ(deal.text_at(12, 2, 13), "\u2192 Move right ");
  EXPECT_EQ(deal.text_at(13, 2, 13), "\u2191 Pick up    ");
  EXPECT_EQ(deal.text_at(14, 2, 13), "\u2193 Put down   ");
  EXPECT_EQ(deal.text_at(15, 2, 13), "N Next card  ");
  EXPECT_EQ(deal.text_at(16, 2, 13), "F Foundations");
  EXPECT_EQ(deal.text_at(17, 2, 13), "Q Quit       ");
  EXPECT_EQ(deal.text_at(21, 4, 8), "CANFIELD");
  EXPECT_EQ(deal.text_at(24, 30, 10), "Score:   1");
  EXPECT_EQ(cursor_pile(deal), kWastepile);
  // The cursor starts on pile 2, whose arrow belongs in column 5 * 2 - 2 = 8, after seven spaces.
  EXPECT_EQ(deal.text_at(1, 1, 40), std::string(7, ' ') + "\u2193" + std::string(32, ' '))
      << "the title is gone, only the cursor is on row 1";
  // The snapshot shows what stands on the screen; the event shows what was written, here a field
  // of exactly three characters.
  EXPECT_TRUE(result.has_event(R"(text 8 2 " 31")"));
  EXPECT_TRUE(result.has_event(R"(text 8 7 "  3")"));
  EXPECT_TRUE(result.has_event(R"(text 8 12 " 13")"));
  EXPECT_TRUE(result.has_event(R"(text 24 37 "  1")"));

  // The frame, the boxes' separators, the panel's separator and its two rules, in colour 1.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 9},
                                                             {281, 9},
                                                             {1, 174},
                                                             {281, 174},
                                                             {140, 9},
                                                             {140, 174},
                                                             {1, 100},
                                                             {281, 100},
                                                             {41, 10},
                                                             {41, 67},
                                                             {81, 40},
                                                             {120, 10},
                                                             {120, 173},
                                                             {2, 68},
                                                             {119, 68},
                                                             {60, 151},
                                                             {119, 151}}) {
    EXPECT_EQ(deal.pixel(x, y), 1u) << x << "," << y;
  }
  // Points just past or beside the lines must keep colour 0. The separator at x = 41, for one, is
  // drawn at y = 67 and must be gone at 69, inside the panel below.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{
           {41, 69}, {81, 69}, {121, 68}, {121, 151}, {282, 100}, {200, 175}, {100, 100}}) {
    EXPECT_EQ(deal.pixel(x, y), 0u) << x << "," << y;
  }
}

TEST_F(CanfieldRun, TheInstructionPageShowsOverTheTitle) {
  // "y" asks for the instructions and "x" is the key that leaves them; the other tests answer "n"
  // and go straight to the deal.
  const e2e::Run result = run("y<snap page>x", known_deck::mixed_deck(1));
  const e2e::Snapshot page = result.snapshot("page");
  const std::string blank(38, ' ');
  const std::vector<std::string> lines = {" The object of play is to build up the ",
                                          " foundations in suit until each  pile  ",
                                          " is 13 cards, aces following kings.    ",
                                          blank + " ",
                                          " the reserve is exhausted spaces may be",
                                          " or reserve.                           ",
                                          blank + " ",
                                          " Press any key to continue...          "};
  // A sample of the page. It starts on row 4, so row 13 holds its tenth line and row 20 its
  // seventeenth and last.
  const std::vector<int> rows = {4, 5, 6, 7, 13, 18, 19, 20};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(page.text_at(rows[i], 1, 39), lines[i]) << "row " << rows[i];
  }
  EXPECT_EQ(page.text_at(1, 10, 20), "Canfield - Solitaire");
  EXPECT_EQ(page.text_at(21, 1, 40), std::string(40, ' '));
  const int shuffling = result.find_event(R"(text 6 11 "Shuffling")");
  // The shuffle must wait until the page has been shown, so its text has to come later in the
  // event list than the page's snapshot.
  EXPECT_GT(shuffling, result.find_event("snap page"));
}

// One refused command: `setup` brings the table to the point where `refused` must be turned down,
// and `first` and `second` are the two lines of the complaint.
struct MessageCase {
  const char* name;
  std::vector<std::int16_t> deck;
  std::string setup;    // after the instructions answer
  std::string refused;  // the refused command's key
  std::string first, second;
};

MessageCase message_case(const char* name, const DeckPlan& plan, std::string setup,
                         std::string refused, std::string first, std::string second) {
  return {name,
          plan.cards(),
          std::move(setup),
          std::move(refused),
          std::move(first),
          std::move(second)};
}

class CanfieldMessage : public CanfieldRun, public testing::WithParamInterface<MessageCase> {};

TEST_P(CanfieldMessage, ShowsForTwoSecondsWithAToneAndChangesNothing) {
  const MessageCase& c = GetParam();
  // "n" answers the instructions question, so `setup` starts on the dealt table. The two snapshots
  // enclose the refused key alone.
  const e2e::Run result = run("n" + c.setup + "<snap before>" + c.refused + "<snap after>", c.deck);
  const int before = result.find_event("snap before");
  ASSERT_GE(before, 0);
  // The searches start at `before`, so that text written during the setup cannot be taken for this
  // complaint.
  const int first = result.find_event("text 6 10 \"" + c.first + "\"", before);
  const int second = result.find_event("text 7 10 \"" + c.second + "\"", before);
  const int tone = result.find_event("tone 500 0.2", before);
  ASSERT_GT(first, before);
  // The second line must be the very next event after the first, and the tone may sound only when
  // both stand on the screen.
  EXPECT_EQ(second, first + 1);
  EXPECT_GT(tone, second);
  // Refused, yet the counts are written again; the screen is as it was.
  bool rewritten = false;
  // Looks for the score being written after the tone, which shows that a refused command still
  // goes on to the refresh.
  for (std::size_t i = static_cast<std::size_t>(tone); i < result.events.size(); ++i) {
    rewritten = rewritten || result.events[i].rfind("text 24 37 ", 0) == 0;
  }
  EXPECT_TRUE(rewritten);
  // Equal pixels and text prove two things at once: the message has been taken away, and no card,
  // count or cursor has moved.
  EXPECT_EQ(result.snapshot("after").pixels, result.snapshot("before").pixels);
  EXPECT_EQ(result.snapshot("after").text, result.snapshot("before").text);
}

// Each case fails one test and passes those before it. For "sevens_on_nines", 307 on 109 has
// fitting colours but the nine wants an eight. For "red_eight_on_red_nine", 108 on 209 has the
// right rank, so the colour test is reached. The two empty-pile cases play 102, 103 and 104 onto
// the 101 of the deal, which leaves the cursor on an empty wastepile. 8 and 2 stand for up and
// down.
INSTANTIATE_TEST_SUITE_P(
    Canfield, CanfieldMessage,
    testing::Values(
        MessageCase{"no_more_cards", winning_deal(8).deck, winning_deal(8).hand_keys, "n",
                    "There are", "no more cards."},
        message_case("already_holding_at_foundation", DeckPlan(), "8", "f", "You are already",
                     "holding a card."),
        message_case("already_holding_at_pick_up", DeckPlan(), "8<right><right>", "8",
                     "You are already", "holding a card."),
        message_case("still_holding", DeckPlan(), "8", "n", "You are still", "holding a card."),
        message_case("nothing_to_drop", DeckPlan(), "<right>", "2", "You don't have",
                     "a card to drop."),
        message_case("not_on_the_reserve", DeckPlan(), "8<right>", "2", "You can't put",
                     "cards here."),
        message_case("not_on_the_wastepile", DeckPlan(), "<right><right>8<left><left>", "2",
                     "You can't put", "cards here."),
        message_case("no_cards_at_foundation",
                     DeckPlan().at(18, 101).at(21, 102).at(20, 103).at(19, 104), "fff", "f",
                     "There are no", "cards here."),
        message_case("no_cards_at_pick_up",
                     DeckPlan().at(18, 101).at(21, 102).at(20, 103).at(19, 104), "fff", "8",
                     "There are no", "cards here."),
        message_case("not_the_starting_rank", DeckPlan().at(18, 107).at(21, 305), "", "f",
                     "The foundations", "are the sevens."),
        message_case("not_next_on_foundation", DeckPlan().at(18, 107).at(21, 110), "", "F",
                     "You can't put", "tens on sevens."),
        message_case("sevens_on_nines", DeckPlan().at(18, 402).at(21, 307).at(14, 109),
                     "8<right><right>", "<down>", "You can't put", "sevens on nines."),
        message_case("red_eight_on_red_nine", DeckPlan().at(18, 402).at(21, 108).at(14, 209),
                     "<up><right><right>", "2", "You must", "alternate colors.")),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanfieldRun, TheHandTurnsThreeAtATimeAndItsLastTurnBlanksItsPlace) {
  const std::vector<std::int16_t> deck = known_deck::mixed_deck(7);
  // The first "n" answers the instructions question and the second is the first turn. Nine more
  // make ten turns, and the one before "empty" is the eleventh.
  const e2e::Run result =
      run("nn<snap one>" + repeated("N", 9) + "<snap ten>n<snap empty>n<snap again>", deck);
  const e2e::Snapshot one = result.snapshot("one");
  // One turn moves three cards: the hand goes from 31 to 28, the wastepile from 3 to 6, and
  // position 24, deck[23], lies on top.
  EXPECT_EQ(hand_count(one), 28);
  EXPECT_EQ(wastepile_count(one), 6);
  EXPECT_EQ(card_at(one, kWastepile), deck[23]);
  EXPECT_TRUE(is_card_back(one, 4, kPileY));
  // Ten turns take 30 of the 31 cards, so the wastepile holds 3 + 30 = 33 and the hand's card back
  // must still be there.
  EXPECT_EQ(hand_count(result.snapshot("ten")), 1);
  EXPECT_EQ(wastepile_count(result.snapshot("ten")), 33);

  const e2e::Snapshot empty = result.snapshot("empty");
  EXPECT_EQ(hand_count(empty), 0);
  EXPECT_EQ(wastepile_count(empty), 34);
  // The eleventh turn has one card to give, the last of the deck at position 52.
  EXPECT_EQ(card_at(empty, kWastepile), deck[51]);
  EXPECT_TRUE(is_blank(empty, 4, kPileY, 37, kPileY + 27)) << "one card turned, the place blank";

  // The wastepile goes back into the hand, its bottom card first, and three are turned at once.
  const e2e::Snapshot again = result.snapshot("again");
  // One key does both steps: 34 cards go back and three are turned, which leaves 31 and 3. The
  // order is kept, so position 21 is on top again as after the deal.
  EXPECT_EQ(hand_count(again), 31);
  EXPECT_EQ(wastepile_count(again), 3);
  EXPECT_EQ(card_at(again, kWastepile), deck[20]);
  EXPECT_TRUE(is_card_back(again, 4, kPileY));
  EXPECT_EQ(reserve_count(again), 13);
  EXPECT_EQ(score_shown(again), 1);
}

TEST_F(CanfieldRun, APlayFromAOneCardPileRefillsItFromTheReserve) {
  // The starting rank is five, so the 205 of pile 4 opens its foundation at once. The 312 on top
  // of the reserve must then fill the space and uncover the 411.
  const DeckPlan plan = DeckPlan().at(18, 105).at(14, 205).at(13, 312).at(12, 411);
  const e2e::Run result = run("n<right><right>f<snap refilled>", plan.cards());
  const e2e::Snapshot refilled = result.snapshot("refilled");
  EXPECT_EQ(foundation_card(refilled, 2), 205);
  EXPECT_EQ(card_at(refilled, 4), 312);
  EXPECT_EQ(card_at(refilled, kReserve), 411);
  EXPECT_EQ(reserve_count(refilled), 12);
  EXPECT_EQ(score_shown(refilled), 2);
  EXPECT_EQ(hand_count(refilled), 31);
}

TEST_F(CanfieldRun, PlayingTheFootOfAPileShowsTheCardAboveWhole) {
  // The black 308 goes onto the red 109, and as an eight it may also start its own foundation. The
  // pile thus grows to two cards and shrinks back to one without being emptied, so no refill comes
  // into it.
  const DeckPlan plan = DeckPlan().at(18, 108).at(14, 109).at(21, 308).at(20, 412);
  const e2e::Run result = run("n8<right><right>2<snap built>f<snap played>", plan.cards());
  const e2e::Snapshot built = result.snapshot("built");
  EXPECT_EQ(card_at(built, 4, 1), 109);
  EXPECT_EQ(card_at(built, 4, 2), 308);
  // The last card of a pile shows down to its bottom edge, 27 rows below its top.
  EXPECT_EQ(built.pixel(pile_x(4) + 1, depth_y(2) + 27), kCardColour);
  EXPECT_EQ(card_at(built, kWastepile), 412);
  EXPECT_EQ(wastepile_count(built), 2);

  const e2e::Snapshot played = result.snapshot("played");
  EXPECT_EQ(foundation_card(played, 3), 308);
  EXPECT_EQ(card_at(played, 4, 1), 109);
  // The second card covered the lower part of the first. The whole bottom edge is checked, since
  // that part has to be drawn again once the covering card is gone.
  for (int dx = 0; dx <= 33; ++dx) {
    ASSERT_EQ(played.pixel(pile_x(4) + dx, kPileY + 27), kCardColour) << "no strip missing";
  }
  // The rows that belonged to the second card alone, 39 to 49, must be cleared.
  EXPECT_TRUE(is_blank(played, pile_x(4), kPileY + 28, pile_x(4) + 33, depth_y(2) + 27));
  EXPECT_EQ(score_shown(played), 2);
}

TEST_F(CanfieldRun, AHeldWastepileOrReserveCardLeavesACardBackAndGoesBack) {
  const std::vector<std::int16_t> deck = known_deck::mixed_deck(11);
  // No cursor move lies between a pick-up and the down key after it, so each put-down lands on the
  // source and is a put-back.
  const e2e::Run result =
      run("n<snap deal>8<snap held>2<snap back><right><snap at_reserve><up><snap reserve_held>"
          "<down><snap reserve_back>",
          deck);
  const e2e::Snapshot held = result.snapshot("held");
  EXPECT_TRUE(is_card_back(held, pile_x(kWastepile), kPileY));
  // The count leaves out the held card from the moment it is picked up: 3 becomes 2 here, and 13
  // becomes 12 for the reserve below.
  EXPECT_EQ(wastepile_count(held), 2);
  EXPECT_EQ(result.snapshot("back").pixels, result.snapshot("deal").pixels);
  EXPECT_EQ(result.snapshot("back").text, result.snapshot("deal").text);

  const e2e::Snapshot reserve_held = result.snapshot("reserve_held");
  EXPECT_TRUE(is_card_back(reserve_held, pile_x(kReserve), kPileY));
  EXPECT_EQ(reserve_count(reserve_held), 12);
  // Compared with "at_reserve" and not with "deal", because the cursor arrow has moved one pile to
  // the right since then.
  EXPECT_EQ(result.snapshot("reserve_back").pixels, result.snapshot("at_reserve").pixels);
}

// Pile 4 is built to four cards from the wastepile, then moved whole onto pile 5.
TEST_F(CanfieldRun, AWholePileMovesAndItsSpaceIsRefilledFromTheReserve) {
  // The wastepile gives 309, 208 and 307 in turn, each one lower and of the other colour, to go
  // under the 110 of pile 4. The 311 of pile 5 can then take the whole run by its first card.
  const DeckPlan plan =
      DeckPlan().at(14, 110).at(15, 311).at(21, 309).at(20, 208).at(19, 307).at(13, 412).at(12,
                                                                                            113);
  // After a put-down the cursor is on pile 4, so the second and third rounds start with two steps
  // left to the wastepile.
  const std::string build = "8<right><right>2" + repeated("<left><left>8<right><right>2", 2);
  const e2e::Run result =
      run("n" + build + "<snap built>8<snap held><right>2<snap moved>", plan.cards());
  const e2e::Snapshot built = result.snapshot("built");
  const std::vector<int> run_of_four = {110, 309, 208, 307};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(card_at(built, 4, k), run_of_four[k - 1]) << k;
  EXPECT_TRUE(is_empty_place(built, pile_x(kWastepile), kPileY));
  EXPECT_EQ(wastepile_count(built), 0);

  // Picked up: the whole pile erased, an empty place, the reserve untouched.
  const e2e::Snapshot held = result.snapshot("held");
  // Refilling belongs to the put-down: while the pile is held, the reserve must not yet fill the
  // place, as the pile could still go back.
  EXPECT_TRUE(is_empty_place(held, pile_x(4), kPileY));
  EXPECT_TRUE(is_blank(held, pile_x(4), kPileY + 28, pile_x(4) + 33, depth_y(4) + 27));
  EXPECT_EQ(reserve_count(held), 13);
  EXPECT_EQ(card_at(held, kReserve), 412);

  const e2e::Snapshot moved = result.snapshot("moved");
  // The run keeps its order under the 311: source depths 1 to 4 become depths 2 to 5.
  const std::vector<int> run_of_five = {311, 110, 309, 208, 307};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(card_at(moved, 5, k), run_of_five[k - 1]) << k;
  EXPECT_EQ(moved.pixel(pile_x(5) + 1, depth_y(5) + 27), kCardColour);
  // Once the pile has landed, the 412 fills the space, the reserve drops to 12 and shows the 113
  // beneath.
  EXPECT_EQ(card_at(moved, 4), 412);
  EXPECT_TRUE(is_blank(moved, pile_x(4), kPileY + 28, pile_x(4) + 33, depth_y(4) + 27));
  EXPECT_EQ(reserve_count(moved), 12);
  EXPECT_EQ(card_at(moved, kReserve), 113);
  // The cursor stays where the cards were put down and does not follow the refill.
  EXPECT_EQ(cursor_pile(moved), 5);
}

TEST_F(CanfieldRun, WithTheReserveGoneASpaceStaysEmptyAndTakesAnything) {
  const WinningDeal win = winning_deal(8);
  // Twelve plays leave one reserve card, which is picked up and put back, then played. Pile 4's
  // card is played next, and the card of pile 5 is carried back into the space.
  const e2e::Run result =
      run("n" + win.hand_keys + "<right>" + repeated("f", 12) +
              "<snap one_left>8<snap taken>2<snap back>f<snap reserve_gone><right>f<snap space>"
              "<right>8<left>2<snap filled>",
          win.deck);
  EXPECT_EQ(reserve_count(result.snapshot("one_left")), 1);
  const e2e::Snapshot taken = result.snapshot("taken");
  // With the last reserve card in hand there is none below it, so an empty place shows instead of
  // a card back.
  EXPECT_TRUE(is_empty_place(taken, pile_x(kReserve), kPileY));
  EXPECT_EQ(reserve_count(taken), 0);
  // The reserve is played from position 13 down, so its last card is position 1, deck[0].
  EXPECT_EQ(card_at(result.snapshot("back"), kReserve), win.deck[0]);
  EXPECT_EQ(result.snapshot("back").pixels, result.snapshot("one_left").pixels);

  const e2e::Snapshot gone = result.snapshot("reserve_gone");
  EXPECT_TRUE(is_empty_place(gone, pile_x(kReserve), kPileY));
  EXPECT_TRUE(is_empty_place(gone, pile_x(kWastepile), kPileY));
  EXPECT_TRUE(is_blank(gone, 4, kPileY, 37, kPileY + 27));
  // One card from the deal, 34 from the wastepile and hand and 13 from the reserve make 48; the
  // card of pile 4 makes it 49 below.
  EXPECT_EQ(score_shown(gone), 48);

  const e2e::Snapshot space = result.snapshot("space");
  EXPECT_TRUE(is_empty_place(space, pile_x(4), kPileY));
  EXPECT_EQ(score_shown(space), 49);

  // The spade of pile 5 goes into the space, though it is one rank above the spade played.
  const e2e::Snapshot filled = result.snapshot("filled");
  // With base rank 8 the last four cards are the spades four to seven on piles 4 to 7. The five of
  // pile 5, position 15, is what fills the space.
  EXPECT_EQ(card_at(filled, 4), win.deck[14]);
  // Pile 5 is now a space itself and stays one, the reserve having nothing to give.
  EXPECT_TRUE(is_empty_place(filled, pile_x(5), kPileY));
}

TEST_F(CanfieldRun, TheCursorWrapsRoundAndLeavesTheCountsAlone) {
  const std::vector<std::int16_t> deck = known_deck::mixed_deck(9);
  // "4" and "6" act as left and right. From pile 2, five steps right reach pile 7 and a sixth
  // wraps to 2. The keys after "wrapped" are not commands and must do nothing.
  const e2e::Run result =
      run("n<snap two><left><snap seven><right><snap back><right><snap three>4<snap two_again>"
          "66666<snap seven_again>6<snap wrapped>x5<enter><esc><f1><home><snap still>",
          deck);
  EXPECT_EQ(cursor_pile(result.snapshot("two")), 2);
  EXPECT_EQ(cursor_pile(result.snapshot("seven")), 7);
  EXPECT_EQ(cursor_pile(result.snapshot("three")), 3);
  EXPECT_EQ(cursor_pile(result.snapshot("seven_again")), 7);
  EXPECT_EQ(result.snapshot("back").pixels, result.snapshot("two").pixels);
  EXPECT_EQ(result.snapshot("two_again").pixels, result.snapshot("two").pixels);
  EXPECT_EQ(result.snapshot("wrapped").pixels, result.snapshot("two").pixels);
  EXPECT_EQ(result.snapshot("still").pixels, result.snapshot("two").pixels);
  // A cursor move blanks the old arrow, column 8 for pile 2, and writes the new one, column 33 for
  // pile 7.
  EXPECT_TRUE(result.has_event(R"(text 1 8 " ")"));
  EXPECT_TRUE(result.has_event("text 1 33 \"\\x19\""));
  const int from = result.find_event("snap two"), to = result.find_event("snap still");
  // Between the two snapshots text may be written on row 1 alone, where the arrow lives; a write
  // to another row would mean that the counts were refreshed.
  for (int i = from; i < to; ++i) {
    const std::string& event = result.events[static_cast<std::size_t>(i)];
    EXPECT_TRUE(event.rfind("text ", 0) != 0 || event.rfind("text 1 ", 0) == 0) << event;
  }
}

TEST_F(CanfieldRun, FillingTheFoundationsFromKingToAceWins) {
  const WinningDeal win = winning_deal(8);
  // No "q" is sent: the full foundations bring up the menu by themselves, and "r" then returns to
  // the game.
  const e2e::Run result =
      run("n" + win.hand_keys + win.reserve_keys + win.tableau_keys + "<snap menu>r<snap again>",
          win.deck);
  const int won = result.find_event(R"(text 6 15 "You won!!")");
  ASSERT_GE(won, 0);
  // The refresh ends with the score, so the win message must follow directly on a shown 52.
  EXPECT_EQ(result.events[static_cast<std::size_t>(won - 1)], R"(text 24 37 " 52")");
  // The win message stands alone until the menu replaces it.
  EXPECT_EQ(result.events[static_cast<std::size_t>(won + 1)], R"(text 5 11 "S Again/same cards")");
  const e2e::Snapshot menu = result.snapshot("menu");
  EXPECT_EQ(score_shown(menu), 52);
  EXPECT_EQ(hand_count(menu), 0);
  // The other two counts lie under the window.
  EXPECT_EQ(result.events[static_cast<std::size_t>(won - 3)], R"(text 8 7 "  0")");
  EXPECT_EQ(result.events[static_cast<std::size_t>(won - 2)], R"(text 8 12 "  0")");
  // Starting from eight and going round past the king, thirteen cards end on the seven.
  for (int suit = 1; suit <= 4; ++suit) EXPECT_EQ(foundation_card(menu, suit), 100 * suit + 7);
  // Piles 4 to 6 lie partly under the window.
  EXPECT_TRUE(is_empty_place(menu, pile_x(7), kPileY));
  EXPECT_TRUE(is_blank(menu, 4, kPileY, 37, kPileY + 27));
  EXPECT_EQ(menu.text_at(8, 11, 16), "R Return to game");
  EXPECT_EQ(menu.text_at(6, 11, 17), "N Again/new cards") << "the win message is gone";
  // Back to the game: the refresh finds the foundations still full and shows the win again.
  EXPECT_GT(result.find_event(R"(text 6 15 "You won!!")", won + 1), won);
  // Returning changes nothing on the table, so the win is found again and the same menu over the
  // same cards is the result.
  EXPECT_EQ(result.snapshot("again").pixels, menu.pixels);
}

TEST_F(CanfieldRun, ReturnToGameKeepsTheWholeStateAHeldPileIncluded) {
  const DeckPlan plan = DeckPlan().at(14, 110).at(15, 311).at(21, 309).at(13, 412);
  // 309 onto 110 in pile 4, then that pile picked up and a second pick-up refused.
  const std::string head = "n8<right><right>288";
  // The same keys run once without the menu and once through it. Comparing both ends shows that
  // the visit leaves no trace, even on the cards held during it.
  const e2e::Run straight = run(head + "<snap before><right>2<snap end>", plan.cards());
  const e2e::Run returned =
      run(head + "<snap before>q<snap menu>r<snap after><right>2<snap end>", plan.cards());
  // The refused pick-up leaves the pile held; the menu comes and goes over it.
  EXPECT_TRUE(returned.has_event(R"(text 6 10 "You are already")"));
  EXPECT_EQ(returned.snapshot("menu").text_at(5, 11, 18), "S Again/same cards");
  EXPECT_EQ(returned.snapshot("after").pixels, returned.snapshot("before").pixels);
  EXPECT_EQ(returned.snapshot("before").pixels, straight.snapshot("before").pixels);
  EXPECT_EQ(returned.snapshot("end").pixels, straight.snapshot("end").pixels);
  const e2e::Snapshot end = returned.snapshot("end");
  // The held pair lands below the 311 of pile 5 in its old order, and the 412 refills pile 4,
  // which proves that held cards and source pile were both kept.
  EXPECT_EQ(card_at(end, 5, 2), 110);
  EXPECT_EQ(card_at(end, 5, 3), 309);
  EXPECT_EQ(card_at(end, 4), 412);
}

TEST_F(CanfieldRun, SameCardsDealsTheIdenticalTableAfterTurnOvers) {
  const std::vector<std::int16_t> deck = known_deck::mixed_deck(13);
  // Eleven turns empty the hand and the twelfth turns the wastepile over, so the game has written
  // to its own deck by the time "s" is pressed. The pick-up and the keys after it leave further
  // changes behind, none of which may reach the new deal.
  const e2e::Run result =
      run("n<snap first>" + repeated("n", 14) + "<right><right>8<right>2fqs<snap second>", deck);
  EXPECT_TRUE(result.has_event(R"(text 6 11 "Gathering")"));
  // A shuffle leaves a "seed" event; a single one means that the second deal reused the cards of
  // the first.
  EXPECT_EQ(result.events_starting("seed ").size(), 1u) << "no new shuffle";
  EXPECT_EQ(result.snapshot("second").pixels, result.snapshot("first").pixels);
  EXPECT_EQ(result.snapshot("second").text, result.snapshot("first").text);
}

TEST_F(CanfieldRun, NewCardsShuffleAgain) {
  // The numbers for two shuffles are put end to end, so the second shuffle goes on where the first
  // stopped and gives a deck known beforehand.
  std::vector<double> numbers = known_deck::shuffle_numbers(known_deck::mixed_deck(2));
  const std::vector<double> second = known_deck::shuffle_numbers(known_deck::mixed_deck(3));
  numbers.insert(numbers.end(), second.begin(), second.end());
  const e2e::Run result =
      dir_.run("CANFIELD.EXE", {.keys = "n<snap first>Qn<snap second>", .random = numbers});
  EXPECT_EQ(result.events_starting("seed ").size(), 2u);
  EXPECT_EQ(card_at(result.snapshot("first"), kWastepile), known_deck::mixed_deck(2)[20]);
  EXPECT_EQ(card_at(result.snapshot("second"), kWastepile), known_deck::mixed_deck(3)[20]);
  EXPECT_EQ(hand_count(result.snapshot("second")), 31);
}

// A run of sixteen from the king of spades down past the ace, built on pile 4 from the wastepile
// and the hand, then moved whole onto the ace of diamonds of pile 5: seventeen cards, more than
// the frame has rows for.
TEST_F(CanfieldRun, ARunLongerThanThirteenEndsWithItsLastCardOnTheLastRow) {
  const std::vector<std::int16_t> run_cards = {112, 311, 210, 409, 108, 307, 206, 405,
                                               104, 303, 202, 401, 113, 312, 211};
  // The positions in the order the cards come up: the wastepile from its top, then four turns of
  // three, each from its last card back. Pairing them with run_cards brings up the next card of
  // the run each time.
  const std::vector<int> positions = {21, 20, 19, 24, 23, 22, 27, 26, 25, 30, 29, 28, 33, 32, 31};
  // The ace of pile 5 can take the king, since ranks go round, and the spade fits the diamond in
  // colour. The 110 on top of the reserve is there for the refill.
  DeckPlan plan = DeckPlan().at(14, 413).at(15, 201).at(13, 110).at(12, 103);
  for (std::size_t i = 0; i < run_cards.size(); ++i) plan.at(positions[i], run_cards[i]);
  // Starts and ends with the cursor on the wastepile, so it can be repeated without further moves.
  const std::string one_card = "8<right><right>2<left><left>";
  // Three cards from the dealt wastepile, then four turns with three cards each: the fifteen of
  // run_cards.
  const std::string build =
      repeated(one_card, 3) + repeated(std::string(1, 'n').append(repeated(one_card, 3)), 4);
  const e2e::Run result =
      run("n" + build + "<right><right><snap long>8<snap held>2<snap back>8<right>2<snap moved>",
          plan.cards());
  const e2e::Snapshot long_pile = result.snapshot("long");
  EXPECT_EQ(card_at(long_pile, 4, 1), 413);
  // Depth 1 is the 413, so depth k shows run_cards[k - 2]. The pile has 16 cards but the screen 13
  // rows: the first twelve stand in their own rows.
  for (int k = 2; k <= 12; ++k) EXPECT_EQ(card_at(long_pile, 4, k), run_cards[k - 2]) << k;
  // Row 13 shows the last card, 211, and not the 401 that lies at depth 13.
  EXPECT_EQ(card_at(long_pile, 4, 13), 211) << "the pile's last card, whole on the last row";
  EXPECT_EQ(long_pile.pixel(pile_x(4) + 1, depth_y(13) + 27), kCardColour);
  // The card in row 13 ends at 143 + 27 = 170, which leaves rows 171 to 173 blank above the frame.
  EXPECT_TRUE(is_blank(long_pile, pile_x(4), depth_y(13) + 28, pile_x(4) + 33, 173));
  EXPECT_EQ(long_pile.pixel(pile_x(4) + 10, 174), 1u) << "the frame stays whole";

  const e2e::Snapshot held = result.snapshot("held");
  EXPECT_TRUE(is_empty_place(held, pile_x(4), kPileY));
  EXPECT_TRUE(is_blank(held, pile_x(4), kPileY + 28, pile_x(4) + 33, 173));
  EXPECT_EQ(held.pixel(pile_x(4) + 10, 174), 1u);
  // Putting the run back must draw the shortened view exactly as before.
  EXPECT_EQ(result.snapshot("back").pixels, long_pile.pixels);

  const e2e::Snapshot moved = result.snapshot("moved");
  EXPECT_EQ(card_at(moved, 5, 1), 201);
  EXPECT_EQ(card_at(moved, 5, 2), 413);
  // The whole run has moved down by one under the ace, so depth k now shows run_cards[k - 3]; with
  // 17 cards the last row still shows the 211.
  for (int k = 3; k <= 12; ++k) EXPECT_EQ(card_at(moved, 5, k), run_cards[k - 3]) << k;
  EXPECT_EQ(card_at(moved, 5, 13), 211);
  EXPECT_EQ(card_at(moved, 4), 110) << "the space is refilled from the reserve";
  EXPECT_TRUE(is_blank(moved, pile_x(4), kPileY + 28, pile_x(4) + 33, 173));
  EXPECT_EQ(reserve_count(moved), 12);
  // Four turns of three took twelve cards from the hand's 31.
  EXPECT_EQ(hand_count(moved), 19);
}

TEST_F(CanfieldRun, TheLauncherStartsItAndQAtTheMenuLeadsBack) {
  const std::vector<std::int16_t> deck = known_deck::mixed_deck(4);
  // "a" starts the game from the launcher and "n" answers its instructions question; the first "q"
  // opens the menu and the second leaves it.
  const e2e::Run result = dir_.run(
      "CARDHALL.EXE", {.keys = "an<snap deal>qq", .random = known_deck::shuffle_numbers(deck)});
  const int started = result.find_event("start CANFIELD.EXE");
  // The launcher's "exec" must come before the game's own "start"; the way back is checked in the
  // same order further down.
  ASSERT_GT(started, result.find_event("exec CANFIELD.EXE"));
  EXPECT_GT(result.find_event(R"(text 1 10 "Canfield - Solitaire")", started), started);
  EXPECT_EQ(card_at(result.snapshot("deal"), kWastepile), deck[20]);
  const int back = result.find_event("exec CARDHALL.EXE", started);
  ASSERT_GT(back, started);
  EXPECT_GT(result.find_event("start CARDHALL.EXE", back), back);
  EXPECT_EQ(result.status, 0);
}

// The cards a final table shows, and whether they add up with the counts.
struct TableShown {
  std::vector<int> cards;
  int tableau_cards = 0;
  bool long_pile = false, card_back_held = false, empty_space = false, runs_hold = true;
};

TableShown read_table(const e2e::Snapshot& s) {
  TableShown shown;
  for (const int pile : {kWastepile, kReserve}) {
    // A card back here means that a card is held from this pile, so the card itself is neither on
    // the screen nor in the counts.
    if (is_card_back(s, pile_x(pile), kPileY)) {
      shown.card_back_held = true;
    } else if (const int card = card_at(s, pile); card != 0) {
      shown.cards.push_back(card);
    }
  }
  for (int pile = 4; pile <= 7; ++pile) {
    if (is_empty_place(s, pile_x(pile), kPileY)) shown.empty_space = true;
    int previous = 0;
    // The screen has room for 13 rows, so reading stops there even if the pile goes on.
    for (int depth = 1; depth <= 13; ++depth) {
      const int card = card_at(s, pile, depth);
      if (card == 0) break;
      // A card in the last row may stand for a longer pile, as some cards before it may not be
      // shown. The number of tableau cards is then unknown, and the caller skips the sum.
      if (depth == 13) shown.long_pile = true;
      if (previous != 0) {
        const int above = previous % 100, below = card % 100;
        // The same order as in fit_refusal: an eight under a nine, or a king under an ace.
        const bool one_below = above - 1 == below || (below == 13 && above == 1);
        // Suits 1 and 2 are red, so the two cards must fall on different sides of 3.
        const bool alternate = (previous / 100 < 3) != (card / 100 < 3);
        shown.runs_hold = shown.runs_hold && one_below && alternate;
      }
      shown.cards.push_back(card);
      ++shown.tableau_cards;
      previous = card;
    }
  }
  // Just the top card of a foundation can be seen; those below it enter the check through the
  // score.
  for (int suit = 1; suit <= 4; ++suit) {
    if (const int card = foundation_card(s, suit); card != 0) shown.cards.push_back(card);
  }
  return shown;
}

// Thousands of random keys over several deals of the real program: it keeps running, and what
// it shows stays consistent with itself.
TEST_F(CanfieldRun, SurvivesRandomKeysAndKeepsItsCountsConsistent) {
  // The keys contain no "q"; visits to the menu come from menu_every. Both letter cases, the
  // arrows and their digits, and keys that are not commands are mixed.
  random_keys::play(
      dir_,
      {.program = "CANFIELD.EXE",
       .play_keys = {"<left>", "<right>", "<up>", "<down>", "4", "6", "8", "2", "f", "F", "f", "n",
                     "N", "n", "x", "<enter>", "<esc>", "<f1>", "<home>"},
       .menu_every = 80,
       .seeds = {1, 2, 3, 4},
       .least_deals = 3,
       // Within a deal the score only rises and the reserve only falls, by one card a command.
       .counts = {{"text 24 37 \"", 1,
                   [](int before, int now) { return now == before || now == before + 1; }},
                  {"text 8 12 \"", 13,
                   [](int before, int now) {
                     // A refill, a play or a pick-up takes one card from the reserve, and putting
                     // a held reserve card back adds one again, so a step of one either way is
                     // allowed.
                     return now == before || now == before - 1 || now == before + 1;
                   }}},
       .check_table = [](const e2e::Snapshot& final_table, const std::vector<int>&) {
         const TableShown shown = read_table(final_table);
         EXPECT_TRUE(shown.runs_hold);
         std::vector<int> cards = shown.cards;
         std::sort(cards.begin(), cards.end());
         // In sorted order equal cards are neighbours, so finding none shows that no card stands
         // on the table twice.
         EXPECT_EQ(std::adjacent_find(cards.begin(), cards.end()), cards.end());
         if (shown.long_pile) return;
         // Tableau cards are counted from the screen, the rest from the numbers shown; with
         // nothing held they make up the full pack of 52.
         const int total = shown.tableau_cards + hand_count(final_table) +
                           wastepile_count(final_table) + reserve_count(final_table) +
                           score_shown(final_table);
         if (shown.card_back_held) {
           // The held card is missing from its pile's count and lies nowhere else yet.
           EXPECT_EQ(total, 51) << "one card held";
         } else if (total != 52) {
           // A tableau pile is held whole, so the total falls short by its size, and the pile it
           // came from must show as an empty place.
           EXPECT_TRUE(shown.empty_space) << "a held pile leaves a space";
           EXPECT_LT(total, 52);
         }
       }});
}

}  // namespace
