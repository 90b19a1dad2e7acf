// Frog's rules without a screen: the deal and its aces, turning the hand, the keys, what each
// command accepts and in which order refusals are given, the counts and the complaint texts.
#include "frog_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card_words.h"
#include "frog_messages.h"
#include "key_cases.h"
#include "known_deck.h"

namespace frog {
namespace {

using known_deck::DeckPlan;

// A deck with index 0 unused, positions 1 to 104 as the plan lays them down.
shell::Deck deck_of(const DeckPlan& plan) {
  const std::vector<std::int16_t> cards = plan.cards();
  // The filler at index 0 makes deck[i] the card at position i, the same numbering that next_card
  // and the expected values below use.
  shell::Deck deck(1, 0);
  deck.insert(deck.end(), cards.begin(), cards.end());
  return deck;
}

// No ace among the first thirteen positions: clubs and spades two to eight, then the rest.
DeckPlan no_ace_in_reserve() {
  DeckPlan plan(2);
  // A card is 100 times its suit (hearts 1, diamonds 2, clubs 3, spades 4) plus its rank. Odd
  // positions take spades and even ones clubs: position 1 gives 402, position 2 gives 303 and
  // position 13 gives 408. No rank falls below 2 and no card comes up twice among the thirteen.
  for (int i = 1; i <= 13; ++i) plan.at(i, static_cast<Integer>(300 + 100 * (i % 2) + 2 + i / 2));
  return plan;
}

// The same, with the aces of both packs from `first_ace` on (at most 97), diamonds first: the
// ace of diamonds there is the one the deal fetches.
DeckPlan aces_from(int first_ace) {
  // The plan for positions 1 to 13 has to stay free of aces, otherwise deal would find one in the
  // reserve and fetch none from the hand. That is why first_ace must also be at least 14.
  DeckPlan plan = no_ace_in_reserve();
  const Integer aces[] = {201, 101, 301, 401, 101, 201, 301, 401};
  // Eight aces in a row fill first_ace to first_ace + 7, so with first_ace 97 the last one lands
  // on position 104, the end of the deck.
  for (int k = 0; k < 8; ++k) plan.at(first_ace + k, aces[k]);
  return plan;
}

TEST(FrogDeal, TwoAcesOfHeartsAndOneOfSpadesGoToFoundationsOneFiveAndFour) {
  shell::Deck deck = deck_of(DeckPlan(2).at(2, 101).at(7, 401).at(11, 101).at(13, 212));
  const shell::Deck dealt = deck;
  FrogTable table;
  // The table is dirtied on purpose: a held card, a moved pointer and three cards on wastepile 4.
  // The checks at the end show that deal clears what it finds and does not rely on a fresh table.
  table.holding = 1;
  table.selected_pile = 6;
  table.pile_count[4] = 3;
  const std::vector<DealtAce> aces = deal(deck, table);
  // The aces are reported in deck order, positions 2, 7 and 11. The size is asserted first because
  // the lines below index into the vector.
  ASSERT_EQ(aces.size(), 3u);
  EXPECT_EQ(aces[0].card, 101);
  EXPECT_EQ(aces[0].foundation, 1);
  EXPECT_EQ(aces[1].card, 401);
  EXPECT_EQ(aces[1].foundation, 4);
  // The first ace of hearts already took foundation 1, its suit's number, so the second goes to 1
  // + 4 = 5.
  EXPECT_EQ(aces[2].card, 101);
  EXPECT_EQ(aces[2].foundation, 5);
  for (int f = 1; f <= kFoundations; ++f) {
    EXPECT_EQ(table.foundation_top[f], f == 1 || f == 4 || f == 5 ? 1 : 0) << f;
  }
  // The reserve keeps the deal's order without its aces.
  std::vector<Integer> reserve(table.pile[kReserve].begin() + 1,
                               table.pile[kReserve].begin() + 1 + table.pile_count[kReserve]);
  // The expected reserve is rebuilt from the untouched copy of the deck: thirteen positions less
  // the aces at 2, 7 and 11 leave ten cards, matching the reserve count and the score of 3.
  std::vector<Integer> expected;
  for (int i = 1; i <= 13; ++i) {
    if (i != 2 && i != 7 && i != 11) expected.push_back(dealt[i]);
  }
  EXPECT_EQ(reserve, expected);
  EXPECT_EQ(table.pile[kReserve][table.pile_count[kReserve]], 212) << "the last non-ace is on top";
  EXPECT_EQ(reserve_count(table), 10);
  EXPECT_EQ(score(table), 3);
  // No ace had to be fetched from the hand, so the next card to turn is the one straight after the
  // thirteen reserve positions.
  EXPECT_EQ(table.next_card, 14);
  EXPECT_EQ(deck, dealt) << "a deal with aces in the reserve leaves the deck alone";
  // Nothing of the table before remains.
  EXPECT_EQ(table.holding, 0);
  EXPECT_EQ(table.selected_pile, kHand);
  EXPECT_EQ(wastepile_total(table), 0);
  EXPECT_EQ(table.pile_count[kHand], 0);
}

TEST(FrogDeal, TheSecondAceOfEachSuitGoesFourPlacesRight) {
  // All eight aces among the thirteen, the spades first.
  shell::Deck deck = deck_of(
      DeckPlan(2).at(1, 401).at(2, 401).at(3, 301).at(5, 201).at(6, 101).at(8, 301).at(9, 201).at(
          13, 101));
  FrogTable table;
  const std::vector<DealtAce> aces = deal(deck, table);
  std::vector<Integer> foundations;
  for (const DealtAce& ace : aces) foundations.push_back(ace.foundation);
  // Read in deck order, the suits are 4, 4, 3, 2, 1, 3, 2, 1. The first of a suit goes to the
  // foundation with the suit's number and the second to that number plus four, so the two spades
  // give 4 and then 8.
  EXPECT_EQ(foundations, (std::vector<Integer>{4, 8, 3, 2, 1, 7, 6, 5}));
  // Thirteen positions less eight aces leave five cards; aces are not replaced from the hand.
  EXPECT_EQ(reserve_count(table), 5);
  EXPECT_EQ(score(table), 8);
  EXPECT_EQ(table.next_card, 14);
}

// The position in the deck of the first ace, which lies beyond the thirteen reserve positions.
struct FetchCase {
  int ace_position;
};

class FrogFetchedAce : public testing::TestWithParam<FetchCase> {};

// With no ace among the first thirteen cards, deal looks further on, plays the first ace it meets
// and takes it out of the hand. This changes the deck itself, unlike a deal with aces in the
// reserve.
TEST_P(FrogFetchedAce, GoesToItsSuitsFoundationAndTheHandSkipsIt) {
  const int at = GetParam().ace_position;
  shell::Deck deck = deck_of(aces_from(at));
  const shell::Deck dealt = deck;
  FrogTable table;
  const std::vector<DealtAce> aces = deal(deck, table);
  // Only one ace is fetched. The seven that follow it in the plan stay in the hand, as the
  // expected hand below confirms.
  ASSERT_EQ(aces.size(), 1u);
  EXPECT_EQ(aces[0].card, 201);
  EXPECT_EQ(aces[0].foundation, 2);
  EXPECT_EQ(table.foundation_top[2], 1);
  EXPECT_EQ(score(table), 1);
  EXPECT_EQ(reserve_count(table), 13);
  // The hand starts one position later than usual because position 14 is spent: it held either the
  // ace itself or a card that has been moved up to 15.
  EXPECT_EQ(table.next_card, 15);
  // The gap is closed from position 15 up to the ace; an ace at 14 moves nothing.
  for (int j = 1; j <= 104; ++j) {
    // Cards from 14 up to just before the ace each move one place on. With the ace at 16, deck[15]
    // gets the old 14 and deck[16] the old 15, while position 14 keeps its old card, which is
    // never turned because next_card is 15.
    EXPECT_EQ(deck[j], j >= 15 && j <= at ? dealt[j - 1] : dealt[j]) << j;
  }
  // The hand is the other 90 cards in their order, each once.
  std::vector<Integer> hand, expected;
  // turn gives back the card it turns up, and 0 once the hand is used up, which ends the loop.
  for (Integer card = turn(table, deck); card != 0; card = turn(table, deck)) {
    hand.push_back(card);
    if (hand.size() == 1) {
      // After the first turn next_card is 16: positions 16 to 104 are 89 face-down cards, and the
      // turned-up one makes 90.
      EXPECT_EQ(hand_count(table), 90);
    }
    // Stands for the card having been played. Without it the last card would still lie on the hand
    // after the loop.
    table.pile_count[kHand] = 0;
  }
  // The expected order comes from the deck before the deal, leaving out the fetched ace. A card
  // lost or doubled when the gap is closed would show up here.
  for (int i = 14; i <= 104; ++i) {
    if (i != at) expected.push_back(dealt[i]);
  }
  EXPECT_EQ(hand, expected);
  EXPECT_EQ(table.next_card, kHandUsedUp);
}

// The positions cover the edges: 14, where nothing moves; 15 and 16, where one and two cards move;
// 40 for a long shift; and 97, the last start that leaves room for all eight aces.
INSTANTIATE_TEST_SUITE_P(Frog, FrogFetchedAce,
                         testing::Values(FetchCase{14}, FetchCase{15}, FetchCase{16}, FetchCase{40},
                                         FetchCase{97}),
                         [](const auto& info) {
                           return "at_" + std::to_string(info.param.ace_position);
                         });

TEST(FrogDeal, DealingTheSameOrderAgainGivesTheSameTable) {
  // With the first ace at 33 the deal closes a gap and so alters its deck. Each deal therefore
  // works on its own copy of the saved order; dealing twice from one deck would start the second
  // deal from a changed order.
  const shell::Deck saved = deck_of(aces_from(33));
  shell::Deck first = saved, second = saved;
  FrogTable a, b;
  deal(first, a);
  turn(a, first);
  deal(second, b);
  turn(b, second);
  EXPECT_EQ(first, second);
  EXPECT_EQ(a.pile, b.pile);
  EXPECT_EQ(a.foundation_top, b.foundation_top);
  EXPECT_EQ(a.next_card, b.next_card);
}

TEST(FrogTurn, TurnsTheNinetyOneHandCardsOnceThenNothing) {
  // One ace in the reserve means none is fetched, so the hand is the full 91 cards from position
  // 14 to 104.
  shell::Deck deck = deck_of(DeckPlan(2).at(1, 101));
  FrogTable table;
  deal(deck, table);
  for (int i = 14; i <= 104; ++i) {
    // The hand pile is not emptied between turns here, yet its count stays 1: turn replaces the
    // card that is showing and does not stack on it.
    ASSERT_EQ(turn(table, deck), deck[i]) << i;
    EXPECT_EQ(table.pile_count[kHand], 1);
    EXPECT_EQ(table.pile[kHand][1], deck[i]);
    // After turning position i, 104 - i cards are still face down and one is turned up, which
    // makes 105 - i: 91 for the first card and 1 for the last.
    EXPECT_EQ(hand_count(table), 105 - i);
  }
  EXPECT_EQ(table.next_card, kHandUsedUp);
  table.pile_count[kHand] = 0;
  // Turning past the end must be harmless: it returns 0, puts nothing on the hand and leaves
  // next_card where it was, so callers may turn after every card played.
  EXPECT_EQ(turn(table, deck), 0);
  EXPECT_EQ(table.pile_count[kHand], 0);
  EXPECT_EQ(table.next_card, kHandUsedUp);
}

class FrogKeys : public testing::TestWithParam<key_cases::KeyCase<Command>> {};

TEST_P(FrogKeys, MapToTheirCommands) {
  EXPECT_EQ(command_for(GetParam().answer), GetParam().command);
}

INSTANTIATE_TEST_SUITE_P(Frog, FrogKeys,
                         testing::ValuesIn(key_cases::cases<Command>(
                             {.left = Command::Left,
                              .right = Command::Right,
                              .up = Command::PickUp,
                              .down = Command::PutDown,
                              .letters = {{'f', Command::Foundation}, {'q', Command::Quit}},
                              .other = Command::None})));

// The pointer runs over piles 1 to 7 as a ring: one step left of the reserve is the last
// wastepile, and one step right of that is the reserve again.
TEST(FrogPointer, WrapsRoundAtBothEndsOfTheLowerRow) {
  struct Move {
    Integer from;
    int step;
    Integer to;
  };
  for (const Move& m : {Move{1, -1, 7}, Move{7, +1, 1}, Move{2, -1, 1}, Move{2, +1, 3},
                        Move{6, +1, 7}, Move{3, -1, 2}}) {
    FrogTable table;
    table.selected_pile = m.from;
    move_pointer(table, m.step);
    EXPECT_EQ(table.selected_pile, m.to) << m.from << " " << m.step;
  }
}

// A table in play: the pointer on `pile` whose top card is `top` (0: the pile is empty), the
// foundations showing `tops`.
FrogTable table_with(Integer pile, Integer top, std::array<Integer, kFoundations> tops,
                     Integer holding = 0) {
  FrogTable table;
  table.next_card = 50;
  table.selected_pile = pile;
  table.holding = holding;
  if (holding == 1) {
    // The held card is a 5 of hearts and the hand is named as its source, the only pile a card can
    // be picked up from.
    table.held_card = 105;
    table.held_from = kHand;
  }
  if (top != 0) {
    table.pile[pile][1] = 413;  // a card further down must never be judged
    // On piles other than the hand the top card lies at depth 2 over a king. The hand never has
    // more than one card, so the lines below set its count to 1 and overwrite the king.
    table.pile[pile][2] = top;
    table.pile_count[pile] = pile == kHand ? 1 : 2;
    if (pile == kHand) table.pile[pile][1] = top;
  }
  // The tops are written from index 0 in the cases but foundations are numbered from 1, hence the
  // shift by one.
  for (int f = 1; f <= kFoundations; ++f) table.foundation_top[f] = tops[f - 1];
  return table;
}

struct FoundationCase {
  const char* name;
  Integer pile, top;
  std::array<Integer, kFoundations> tops;
  Integer holding;
  Integer refusal;     // 0: the card plays
  Integer foundation;  // where it goes
};

class FrogFoundationRule : public testing::TestWithParam<FoundationCase> {};

// Checks the refusal first and, when there is none, the whole effect of the play: card,
// foundation, pile, counts and score.
TEST_P(FrogFoundationRule, GivesTheFirstRefusalThatAppliesOrTheLeftmostFoundation) {
  const FoundationCase& c = GetParam();
  FrogTable table = table_with(c.pile, c.top, c.tops, c.holding);
  ASSERT_EQ(foundation_refusal(table), c.refusal);
  // play_to_foundation may be called only after foundation_refusal has returned 0, so refused
  // cases end here.
  if (c.refusal != 0) return;
  // Taken before the play, since the play removes the card. A count of 1 means the pile is
  // emptied, which among these cases happens only with the hand.
  const Integer count = table.pile_count[c.pile];
  const FoundationPlay play = play_to_foundation(table);
  EXPECT_EQ(play.card, c.top);
  EXPECT_EQ(play.foundation, c.foundation);
  EXPECT_EQ(play.pile, c.pile);
  EXPECT_EQ(table.foundation_top[c.foundation], c.tops[c.foundation - 1] + 1);
  EXPECT_EQ(table.pile_count[c.pile], count - 1);
  EXPECT_EQ(play.emptied, count == 1);
  // The score is compared with that of a fresh table built from the same case, because the play
  // has already changed this one.
  EXPECT_EQ(score(table), score(table_with(c.pile, c.top, c.tops)) + 1);
}

// A card plays where the top rank is one below its own, an empty foundation counting as 0, and
// suit does not matter. Among several matches the lowest number wins: the queen finds jacks on
// foundations 3 and 5 and goes to 3. The second king is refused because the tops 13, 11, 5, 13, 0,
// 1, 2, 3 include no 12.
INSTANTIATE_TEST_SUITE_P(
    Frog, FrogFoundationRule,
    testing::Values(
        FoundationCase{"two_goes_to_the_first_ace", kHand, 302, {0, 0, 1, 0, 0, 1, 0, 0}, 0, 0, 3},
        FoundationCase{"ace_to_leftmost_empty", 4, 201, {1, 1, 0, 1, 0, 0, 0, 0}, 0, 0, 3},
        FoundationCase{"ace_whatever_its_suit", kReserve, 401, {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 1},
        FoundationCase{"king_on_queen", 7, 113, {13, 12, 5, 13, 0, 1, 2, 3}, 0, 0, 2},
        FoundationCase{"queen_on_the_leftmost_jack", 5, 412, {3, 9, 11, 0, 11, 2, 1, 4}, 0, 0, 3},
        FoundationCase{"reserve_top", kReserve, 207, {6, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 1},
        FoundationCase{"second_king_without_queen",
                       kFirstWastepile,
                       313,
                       {13, 11, 5, 13, 0, 1, 2, 3},
                       0,
                       kDoesNotPlay,
                       0},
        FoundationCase{
            "no_foundation_one_below", kHand, 305, {1, 2, 3, 5, 6, 0, 0, 0}, 0, kDoesNotPlay, 0},
        FoundationCase{
            "two_on_empty_foundations", 6, 202, {0, 0, 0, 0, 0, 0, 0, 0}, 0, kDoesNotPlay, 0},
        FoundationCase{
            "ace_when_all_are_started", kHand, 101, {1, 1, 1, 1, 2, 3, 4, 13}, 0, kDoesNotPlay, 0},
        FoundationCase{"empty_pile", 5, 0, {0, 0, 0, 0, 0, 0, 0, 0}, 0, kNoCardsHere, 0},
        FoundationCase{"empty_reserve", kReserve, 0, {1, 0, 0, 0, 0, 0, 0, 0}, 0, kNoCardsHere, 0},
        FoundationCase{"empty_hand", kHand, 0, {1, 0, 0, 0, 0, 0, 0, 0}, 0, kNoCardsHere, 0},
        // Holding comes first, even over a top card that would play or an empty pile.
        FoundationCase{"holding_over_a_card_that_plays",
                       4,
                       302,
                       {1, 0, 0, 0, 0, 0, 0, 0},
                       1,
                       kAlreadyHolding,
                       0},
        FoundationCase{
            "holding_over_an_empty_pile", 3, 0, {0, 0, 0, 0, 0, 0, 0, 0}, 1, kAlreadyHolding, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct PickUpCase {
  const char* name;
  Integer pile;
  bool hand_card;  // the hand shows a turned-up card
  Integer holding;
  Integer refusal;
};

class FrogPickUpRule : public testing::TestWithParam<PickUpCase> {};

TEST_P(FrogPickUpRule, GivesTheFirstRefusalThatApplies) {
  const PickUpCase& c = GetParam();
  FrogTable table;
  table.next_card = 60;
  table.selected_pile = c.pile;
  table.holding = c.holding;
  // The reserve and wastepile 4 are given cards so that their refusals cannot be mistaken for an
  // empty pile's.
  table.pile_count[kReserve] = 4;
  table.pile[kReserve][4] = 302;
  table.pile_count[4] = 1;
  table.pile[4][1] = 303;
  if (c.hand_card) {
    table.pile_count[kHand] = 1;
    table.pile[kHand][1] = 212;
  }
  EXPECT_EQ(pick_up_refusal(table), c.refusal);
}

// The order tested is: a card already held, then the reserve or a wastepile under the pointer, and
// last an empty hand. Hence an empty wastepile gets the wastepile complaint and not "no cards
// here", and the reserve is refused whether or not the hand shows a card.
INSTANTIATE_TEST_SUITE_P(
    Frog, FrogPickUpRule,
    testing::Values(PickUpCase{"hand_card", kHand, true, 0, 0},
                    PickUpCase{"holding_on_hand", kHand, false, 1, kAlreadyHolding},
                    PickUpCase{"holding_on_reserve", kReserve, false, 1, kAlreadyHolding},
                    PickUpCase{"holding_on_wastepile", 4, false, 1, kAlreadyHolding},
                    PickUpCase{"reserve", kReserve, true, 0, kReserveNotPickedUp},
                    PickUpCase{"reserve_no_hand_card", kReserve, false, 0, kReserveNotPickedUp},
                    PickUpCase{"wastepile_with_cards", 4, true, 0, kWastepilesNotPickedUp},
                    PickUpCase{"empty_wastepile", 3, true, 0, kWastepilesNotPickedUp},
                    PickUpCase{"last_wastepile_no_hand_card", 7, false, 0, kWastepilesNotPickedUp},
                    PickUpCase{"empty_hand", kHand, false, 0, kNoCardsHere}),
    [](const auto& info) { return std::string(info.param.name); });

struct PutDownCase {
  const char* name;
  Integer pile;
  Integer holding;
  Integer refusal;
};

class FrogPutDownRule : public testing::TestWithParam<PutDownCase> {};

TEST_P(FrogPutDownRule, GivesTheFirstRefusalThatApplies) {
  const PutDownCase& c = GetParam();
  FrogTable table;
  table.selected_pile = c.pile;
  if (c.holding == 1) {
    table.holding = 1;
    table.held_card = 409;
    table.held_from = kHand;
  }
  EXPECT_EQ(put_down_refusal(table), c.refusal);
}

// Holding nothing is checked before the place, so the reserve with an empty hand gives
// kNothingToDrop. With a card held, the hand and the wastepiles accept it and only the reserve
// refuses.
INSTANTIATE_TEST_SUITE_P(
    Frog, FrogPutDownRule,
    testing::Values(PutDownCase{"back_on_hand", kHand, 1, 0},
                    PutDownCase{"first_wastepile", 3, 1, 0}, PutDownCase{"last_wastepile", 7, 1, 0},
                    PutDownCase{"reserve", kReserve, 1, kCannotPutHere},
                    PutDownCase{"nothing_on_reserve", kReserve, 0, kNothingToDrop},
                    PutDownCase{"nothing_on_hand", kHand, 0, kNothingToDrop},
                    PutDownCase{"nothing_on_wastepile", 5, 0, kNothingToDrop}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrogHandCard, PickedUpAndPutBackIsTheHandCardAgain) {
  // The ace at position 1 keeps deal from fetching one, so the hand begins at position 14 and the
  // queen of diamonds planned there is the first card turned up.
  shell::Deck deck = deck_of(DeckPlan(2).at(1, 101).at(14, 212).at(15, 307));
  FrogTable table;
  deal(deck, table);
  turn(table, deck);
  // No pointer needs setting, because deal leaves it on the hand.
  ASSERT_EQ(pick_up_refusal(table), 0);
  EXPECT_EQ(pick_up(table), 212);
  EXPECT_EQ(table.holding, 1);
  EXPECT_EQ(table.held_card, 212);
  EXPECT_EQ(table.held_from, kHand);
  EXPECT_EQ(table.pile_count[kHand], 0);
  // Positions 15 to 104 are 90 face-down cards, and the held one makes 91. Picking up alone must
  // not change the count on screen.
  EXPECT_EQ(hand_count(table), 91) << "the held card still counts in the hand";
  ASSERT_EQ(put_down_refusal(table), 0);
  const PutDown put = put_down(table);
  // This flag tells a put-back from a real move. The next card is turned only after a real move,
  // since turning after a put-back would overwrite the card just returned.
  EXPECT_TRUE(put.back_on_hand);
  EXPECT_EQ(put.card, 212);
  EXPECT_EQ(put.pile, kHand);
  EXPECT_EQ(table.holding, 0);
  EXPECT_EQ(table.pile_count[kHand], 1);
  EXPECT_EQ(table.pile[kHand][1], 212);
  EXPECT_EQ(table.next_card, 15) << "the next hand card is not turned up";
  EXPECT_EQ(hand_count(table), 91);
}

TEST(FrogHandCard, PutOnAWastepileItGoesOnTopOfAnyCard) {
  shell::Deck deck = deck_of(DeckPlan(2).at(1, 101).at(14, 212).at(15, 307).at(16, 113));
  FrogTable table;
  deal(deck, table);
  turn(table, deck);
  // The pointer stays on wastepile 5 for the whole loop. pick_up takes the hand card wherever the
  // pointer is; only pick_up_refusal looks at the pointer, and it is not asked here.
  table.selected_pile = 5;
  // A 7 on a queen and then a king on the 7 show that wastepiles accept cards in any order of
  // rank.
  for (Integer expected : {212, 307, 113}) {
    pick_up(table);
    const PutDown put = put_down(table);
    EXPECT_FALSE(put.back_on_hand);
    EXPECT_EQ(put.card, expected);
    EXPECT_EQ(put.pile, 5);
    EXPECT_EQ(table.pile[5][table.pile_count[5]], expected);
    // put_down does not turn the next card itself, so the caller has to, or the next pick_up would
    // find the hand empty.
    turn(table, deck);
  }
  EXPECT_EQ(table.pile_count[5], 3);
  EXPECT_EQ(wastepile_total(table), 3);
  // Three of the 91 cards have gone and the fourth is turned up: 87 face down and one showing.
  EXPECT_EQ(hand_count(table), 88);
}

TEST(FrogHandCard, OneWastepileTakesAllNinetyOneHandCards) {
  shell::Deck deck = deck_of(DeckPlan(2).at(1, 101));
  FrogTable table;
  deal(deck, table);
  turn(table, deck);
  table.selected_pile = 7;
  for (int i = 14; i <= 104; ++i) {
    // pick_up_refusal judges the pile under the pointer, so the pointer must return to the hand
    // before each pick-up and go to the wastepile before each put-down.
    table.selected_pile = kHand;
    ASSERT_EQ(pick_up_refusal(table), 0) << i;
    pick_up(table);
    if (i == 104) {
      EXPECT_EQ(hand_count(table), 1) << "the last card, held, is still in the hand";
    }
    table.selected_pile = 7;
    ASSERT_EQ(put_down_refusal(table), 0);
    put_down(table);
    // After the card from position 104 this turn finds nothing left, which leaves the hand empty
    // for the checks below.
    turn(table, deck);
  }
  EXPECT_EQ(table.pile_count[7], 91);
  // The pile is in the order played: depth 1 is position 14 and depth 91 is position 104.
  for (int d = 1; d <= 91; ++d) EXPECT_EQ(table.pile[7][d], deck[13 + d]) << d;
  EXPECT_EQ(hand_count(table), 0);
  EXPECT_EQ(wastepile_total(table), 91);
  table.selected_pile = kHand;
  EXPECT_EQ(pick_up_refusal(table), kNoCardsHere);
  EXPECT_EQ(foundation_refusal(table), kNoCardsHere);
}

struct HandCountCase {
  Integer next_card;
  bool hand_card;
  Integer holding;
  Integer expected;
};

// The count is 105 - next_card face-down cards, plus one when a card is turned up or held. With
// next_card 104 and a card showing that is 1 + 1 = 2; at 105 nothing is face down and only the
// showing or held card counts.
TEST(FrogCounts, HandCountsTheFaceDownCardsAndTheTurnedUpOrHeldOne) {
  for (const HandCountCase& c : {HandCountCase{15, true, 0, 91}, HandCountCase{15, false, 1, 91},
                                 HandCountCase{16, true, 0, 90}, HandCountCase{104, true, 0, 2},
                                 HandCountCase{105, true, 0, 1}, HandCountCase{105, false, 1, 1},
                                 HandCountCase{105, false, 0, 0}}) {
    FrogTable table;
    table.next_card = c.next_card;
    table.pile_count[kHand] = c.hand_card ? 1 : 0;
    table.holding = c.holding;
    EXPECT_EQ(hand_count(table), c.expected)
        << c.next_card << " " << c.hand_card << " " << c.holding;
  }
}

TEST(FrogCounts, WastepilesAndScoreAddUp) {
  FrogTable table;
  // Index 0 is unused, 1 is the reserve and 2 the hand, so the wastepile total starts at index 3:
  // 4 + 0 + 20 + 3 + 1 = 28. The hand's single card must not be included.
  table.pile_count = {0, 9, 1, 4, 0, 20, 3, 1};
  // The score is the sum of the top ranks, 13 + 1 + 0 + 7 + 2 + 0 + 0 + 5 = 28, because a
  // foundation built up to rank n holds n cards.
  table.foundation_top = {0, 13, 1, 0, 7, 2, 0, 0, 5};
  EXPECT_EQ(reserve_count(table), 9);
  EXPECT_EQ(wastepile_total(table), 28);
  EXPECT_EQ(score(table), 28);
}

// Counts below 100 are padded to three characters. From 100 on a leading blank remains and the
// text is four characters wide, as in " 103".
TEST(FrogCounts, AreRightAlignedInThreeColumns) {
  struct Case {
    Integer value;
    const char* text;
  };
  for (const Case& c :
       {Case{0, "  0"}, Case{5, "  5"}, Case{9, "  9"}, Case{10, " 10"}, Case{13, " 13"},
        Case{91, " 91"}, Case{99, " 99"}, Case{103, " 103"}, Case{104, " 104"}}) {
    EXPECT_EQ(count_text(c.value), c.text) << c.value;
  }
}

TEST(FrogWords, NameTheHeldCard) {
  struct Case {
    Integer card;
    const char* name;
  };
  for (const Case& c : {Case{212, "the queen of diamonds"}, Case{101, "the ace of hearts"},
                        Case{410, "the 10 of spades"}, Case{313, "the king of clubs"},
                        Case{311, "the jack of clubs"}, Case{102, "the 2 of hearts"}}) {
    EXPECT_EQ(held_card_name(c.card, shell::kRankWords, shell::kSuitNames), c.name);
  }
  // The longest name is what the blanks after "no cards." must cover.
  EXPECT_EQ(held_card_name(212, shell::kRankWords, shell::kSuitNames).size(),
            std::string("no cards.            ").size());
}

struct MessageCase {
  Integer code;
  std::string first, second;
};

class FrogMessages : public testing::TestWithParam<MessageCase> {};

TEST_P(FrogMessages, HaveTheirTexts) {
  const shell::MessageLines lines = message_lines(GetParam().code);
  // Asserted and not merely expected, since an unknown code gives an empty list and the indexing
  // below would run past its end.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], GetParam().first);
  EXPECT_EQ(lines[1], GetParam().second);
  // Written from column 10, each line must stay clear of the frame at column 31.
  for (const Text& line : lines) EXPECT_LE(line.size(), 20u) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Frog, FrogMessages,
    testing::Values(MessageCase{kDoesNotPlay, "That card", "does not play."},
                    MessageCase{kAlreadyHolding, "You are already", "holding a card."},
                    MessageCase{kNothingToDrop, "You don't have", "a card to drop."},
                    MessageCase{kReserveNotPickedUp, "The reserve may", "not be picked up."},
                    MessageCase{kWastepilesNotPickedUp, "The wastepiles may", "not be picked up."},
                    MessageCase{kCannotPutHere, "You can't put", "cards here."},
                    MessageCase{kNoCardsHere, "There are", "no cards here."}));

TEST(FrogMessages, CodesWithoutAComplaintHaveNoLines) {
  // 0 is what the refusal checks return when a command is allowed. Such a code gives an empty
  // list, not two blank lines, so a caller can tell that there is nothing to show.
  EXPECT_TRUE(message_lines(0).empty());
  EXPECT_TRUE(message_lines(8).empty());
}

}  // namespace
}  // namespace frog
