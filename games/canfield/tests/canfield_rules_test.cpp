// Canfield's rules without a screen: the deal, the keys, what fits where and in which order
// refusals are given, the hand's turns, the repair of a pile, and the texts of the complaints.
#include "canfield_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "canfield_messages.h"
#include "card_words.h"
#include "key_cases.h"

namespace canfield {
namespace {

// Sets up tables by hand, calls one rule at a time and compares the fields it leaves behind. Most
// tests start from mid_game() and change only the piles they are about; the deal and hand tests
// use this deck, whose order makes each position easy to predict. Cards are 100 * suit + rank,
// with hearts 1 and diamonds 2 red, clubs 3 and spades 4 black, and slot 0 of decks and piles is
// filler. A move is made in steps that must keep their order: ask for the refusal, pick up, place,
// then repair the source.
shell::Deck deck_in_pack_order() {
  shell::Deck deck(53, 0);
  int k = 1;
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) deck[k++] = static_cast<Integer>(100 * suit + rank);
  }
  return deck;
}

// The count alone says what is in the pile: storage beyond it keeps its old cards. An empty list
// therefore makes an empty pile without clearing anything.
void set_pile(CanfieldTable& table, Integer pile, std::initializer_list<Integer> cards) {
  table.pile_count[pile] = 0;
  for (Integer card : cards) table.pile_cards[pile][++table.pile_count[pile]] = card;
}

// A table in mid-game: sevens are the starting rank; hearts run from the seven to the nine.
CanfieldTable mid_game() {
  // This is a sketch of a table rather than one reached by play: the cards do not add up to a
  // pack, pile 5 is no proper run, and pile 6 is a space although the reserve has cards. Tests of
  // empty piles rely on that space, and tests of last cards on the 112 that ends pile 5.
  CanfieldTable table;
  table.base_rank = 7;
  // Three cards from the seven up are 107, 108 and 109, so the ten of hearts is the next to go.
  table.foundation_count[1] = 3;
  table.next_card = 40;
  set_pile(table, kWastepile, {305, 412, 110});
  set_pile(table, kReserve, {201, 202, 203, 204});
  set_pile(table, 4, {409});
  set_pile(table, 5, {213, 301, 112});
  set_pile(table, 6, {});
  set_pile(table, 7, {108});
  return table;
}

TEST(CanfieldDeal, TakesReserveTableauFoundationAndWastepileInTurn) {
  const shell::Deck deck = deck_in_pack_order();
  // Dealing over a used table shows that the held card, the cursor and the old foundation counts
  // are all reset.
  CanfieldTable table = mid_game();
  table.holding = 1;
  table.cursor_pile = 6;
  deal(deck, table);
  ASSERT_EQ(table.pile_count[kReserve], 13);
  for (int k = 1; k <= 13; ++k) EXPECT_EQ(table.pile_cards[kReserve][k], deck[k]) << k;
  EXPECT_EQ(last_card(table, kReserve), deck[13]);
  // The reserve has used positions 1 to 13, so pile 4 gets position 14 and pile 7 position 17,
  // which are 201 to 204 in this deck.
  for (Integer p = 4; p <= 7; ++p) {
    EXPECT_EQ(table.pile_count[p], 1) << p;
    EXPECT_EQ(table.pile_cards[p][1], deck[10 + p]) << p;
  }
  // deck(18) is 205: diamonds start the foundations, fives the starting rank.
  EXPECT_EQ(table.base_rank, 5);
  EXPECT_EQ(table.foundation_count[1], 0);
  EXPECT_EQ(table.foundation_count[2], 1);
  EXPECT_EQ(table.foundation_count[3], 0);
  EXPECT_EQ(table.foundation_count[4], 0);
  ASSERT_EQ(table.pile_count[kWastepile], 3);
  EXPECT_EQ(table.pile_cards[kWastepile][1], deck[19]);
  EXPECT_EQ(last_card(table, kWastepile), deck[21]);
  // The wastepile took positions 19 to 21, so the hand starts at 22 and holds 53 - 22 = 31 cards.
  EXPECT_EQ(table.next_card, 22);
  EXPECT_EQ(in_hand(table), 31);
  EXPECT_EQ(score(table), 1);
  EXPECT_EQ(table.cursor_pile, kWastepile);
  EXPECT_EQ(table.holding, 0);
  EXPECT_FALSE(won(table));
}

class CanfieldKeys : public testing::TestWithParam<key_cases::KeyCase<Command>> {};

TEST_P(CanfieldKeys, MapToTheirCommands) {
  EXPECT_EQ(command_for(GetParam().answer), GetParam().command);
}

// The helper builds the list of keys from the commands given here, with one command for keys that
// have no meaning. Designated initializers must stay in the order in which the fields are
// declared.
INSTANTIATE_TEST_SUITE_P(
    Canfield, CanfieldKeys,
    testing::ValuesIn(key_cases::cases<Command>(
        {.left = Command::Left,
         .right = Command::Right,
         .up = Command::PickUp,
         .down = Command::PutDown,
         .letters = {{'n', Command::NextCards}, {'f', Command::Foundation}, {'q', Command::Quit}},
         .other = Command::None})));

TEST(CanfieldCursor, WrapsRoundWithinTheWastepileAndTheTableau) {
  struct Move {
    Integer from;
    int step;
    Integer to;
  };
  // Pile 2 is the wastepile and pile 7 the last of the tableau, so a step off either end comes in
  // at the other. The reserve, pile 3, lies between and is visited like the rest.
  for (const Move& m : {Move{2, -1, 7}, Move{7, +1, 2}, Move{2, +1, 3}, Move{3, -1, 2},
                        Move{4, +1, 5}, Move{6, +1, 7}, Move{5, -1, 4}}) {
    CanfieldTable table;
    table.cursor_pile = m.from;
    move_cursor(table, m.step);
    EXPECT_EQ(table.cursor_pile, m.to) << m.from << " " << m.step;
  }
}

struct FoundationCase {
  const char* name;
  Integer pile;
  Integer holding;
  Integer expected;  // 0: the card is played
};

class CanfieldFoundationRule : public testing::TestWithParam<FoundationCase> {};

TEST_P(CanfieldFoundationRule, GivesTheFirstRefusalThatApplies) {
  const FoundationCase& c = GetParam();
  // Only the holding flag is set, with no held card filled in. That is enough, because this
  // refusal comes before any card is looked at.
  CanfieldTable table = mid_game();
  table.cursor_pile = c.pile;
  table.holding = c.holding;
  EXPECT_EQ(foundation_refusal(table), c.expected);
}

// The function at the end names each test after its case. GoogleTest accepts only letters, digits
// and underscores there, and each name may be used once.
INSTANTIATE_TEST_SUITE_P(Canfield, CanfieldFoundationRule,
                         testing::Values(
                             // The ten of hearts follows the nine on top of hearts.
                             FoundationCase{"wastepile_ten_on_nine", kWastepile, 0, 0},
                             // A held card refuses first, even on an empty pile.
                             FoundationCase{"holding", kWastepile, 1, kAlreadyHolding},
                             FoundationCase{"holding_over_empty_pile", 6, 1, kAlreadyHolding},
                             FoundationCase{"empty_pile", 6, 0, kNoCardsHere},
                             // The reserve's four of diamonds on an empty foundation: not a seven.
                             FoundationCase{"not_the_starting_rank", kReserve, 0, kNotStartingRank},
                             // The queen of hearts at the foot of pile 5, two above the nine.
                             FoundationCase{"not_next", 5, 0, kNotNextOnFoundation},
                             // The eight of hearts is already there.
                             FoundationCase{"already_played_rank", 7, 0, kNotNextOnFoundation},
                             // The nine of spades: its foundation is empty and it is no seven.
                             FoundationCase{"tableau_not_starting_rank", 4, 0, kNotStartingRank}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanfieldFoundation, AStartingRankOpensItsSuitsFoundation) {
  CanfieldTable table = mid_game();
  // Diamonds are still empty in this table, so the seven is measured against the starting rank and
  // not against a top card.
  set_pile(table, 4, {207});
  table.cursor_pile = 4;
  EXPECT_EQ(foundation_refusal(table), 0);
}

TEST(CanfieldFoundation, AnAceFollowsAKingAndAFoundationStopsAtThirteen) {
  CanfieldTable table = mid_game();
  // The top is counted on from the starting rank and wraps after 13. Seven cards from the seven
  // end at the king, an eighth is the ace, and a full foundation of thirteen ends at the six.
  table.foundation_count[1] = 7;  // seven to king
  EXPECT_EQ(foundation_top(table, 1), 13);
  set_pile(table, 7, {101});
  table.cursor_pile = 7;
  ASSERT_EQ(foundation_refusal(table), 0);
  EXPECT_EQ(play_to_foundation(table), 101);
  EXPECT_EQ(foundation_top(table, 1), 1);
  // With the ace on top the next card is the two, so a king is refused although it went on before
  // the ace.
  set_pile(table, 7, {113});
  EXPECT_EQ(foundation_refusal(table), kNotNextOnFoundation);
  table.foundation_count[1] = 13;
  EXPECT_EQ(foundation_top(table, 1), 6);
}

TEST(CanfieldFoundation, APlayTakesTheLastCardAndNamesItsSource) {
  CanfieldTable table = mid_game();
  table.cursor_pile = kWastepile;
  EXPECT_EQ(play_to_foundation(table), 110);
  EXPECT_EQ(table.foundation_count[1], 4);
  EXPECT_EQ(table.pile_count[kWastepile], 2);
  // The source is noted for repair_source(), which runs as a separate step. The play itself leaves
  // the pile one card short and refills nothing.
  EXPECT_EQ(table.source_pile, kWastepile);
  // The score is the number of cards on the foundations: three hearts before the play, four after
  // it.
  EXPECT_EQ(score(table), 4);
}

TEST(CanfieldWin, NeedsAllFourFoundationsFull) {
  CanfieldTable table;
  // Slot 0 belongs to no suit. The other four add up to 51, one card short of a win.
  table.foundation_count = {0, 13, 13, 13, 12};
  EXPECT_FALSE(won(table));
  table.foundation_count[4] = 13;
  EXPECT_TRUE(won(table));
  EXPECT_EQ(score(table), 52);
}

struct RepairCase {
  const char* name;
  Integer source;
  int reserve_cards;  // the reserve's count (201, 202, ... in order)
  Repair expected;
  Integer source_count;  // after the repair
  Integer reserve_count;
};

class CanfieldRepair : public testing::TestWithParam<RepairCase> {};

// The source has just lost a card: the wastepile two of its three, pile 5 one of its three, piles
// 4 and 7 their only card, the reserve one of its cards.
TEST_P(CanfieldRepair, FollowsWhatIsLeft) {
  const RepairCase& c = GetParam();
  CanfieldTable table = mid_game();
  // Only the counts are lowered, and the cards stay in storage as mid_game() put them. It gives
  // the reserve four cards, so a case may ask for at most four.
  table.pile_count[kReserve] = static_cast<Integer>(c.reserve_cards);
  table.pile_count[kWastepile] = 1;
  table.pile_count[4] = 0;
  table.pile_count[5] = 2;
  table.pile_count[7] = 0;
  table.source_pile = c.source;
  EXPECT_EQ(repair_source(table), c.expected);
  EXPECT_EQ(table.pile_count[c.source], c.source_count);
  EXPECT_EQ(table.pile_count[kReserve], c.reserve_count);
  if (c.expected == Repair::Refilled) {
    // Reserve cards run 201, 202 and so on, so the top one of four is 204. It must land at depth 1
    // of the emptied pile.
    EXPECT_EQ(table.pile_cards[c.source][1], 200 + c.reserve_cards) << "the reserve's top card";
  }
}

// What happens depends on the kind of pile and on what is left in it. A pile with cards left just
// shows its next one, and an emptied tableau pile takes a card while the reserve has any. An
// emptied reserve is left alone.
INSTANTIATE_TEST_SUITE_P(
    Canfield, CanfieldRepair,
    testing::Values(RepairCase{"wastepile_shows_next", kWastepile, 4, Repair::NewTopCard, 1, 4},
                    RepairCase{"reserve_shows_next", kReserve, 4, Repair::NewTopCard, 4, 4},
                    RepairCase{"reserve_emptied", kReserve, 0, Repair::Nothing, 0, 0},
                    RepairCase{"tableau_shows_card_above", 5, 4, Repair::NewLastCard, 2, 4},
                    RepairCase{"space_refilled", 4, 4, Repair::Refilled, 1, 3},
                    RepairCase{"space_takes_reserves_last", 7, 1, Repair::Refilled, 1, 0},
                    RepairCase{"space_stays_empty", 4, 0, Repair::Nothing, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanfieldRepair, AnEmptiedWastepileStaysEmpty) {
  CanfieldTable table = mid_game();
  table.pile_count[kWastepile] = 0;
  table.source_pile = kWastepile;
  EXPECT_EQ(repair_source(table), Repair::Nothing);
  // The reserve fills spaces in the tableau only, so all four of its cards are still there.
  EXPECT_EQ(table.pile_count[kReserve], 4);
}

TEST(CanfieldNextCards, TurnsThreeAtATimeAndEmptiesTheHandOnTheEleventhTurn) {
  shell::Deck deck = deck_in_pack_order();
  CanfieldTable table;
  deal(deck, table);
  // After the deal 31 cards are in hand, enough for ten full turns and one card over. Turn 1 ends
  // at position 21 + 3 = 24 and turn 10 at position 51, which leaves position 52 for the eleventh.
  for (int turn = 1; turn <= 10; ++turn) {
    ASSERT_EQ(next_cards_refusal(table), 0);
    const Turn result = next_cards(table, deck);
    EXPECT_FALSE(result.turned_over);
    EXPECT_FALSE(result.hand_emptied) << turn;
    EXPECT_EQ(table.pile_count[kWastepile], 3 + 3 * turn);
    EXPECT_EQ(last_card(table, kWastepile), deck[21 + 3 * turn]);
  }
  EXPECT_EQ(in_hand(table), 1);
  const Turn last = next_cards(table, deck);
  EXPECT_TRUE(last.hand_emptied);
  EXPECT_EQ(in_hand(table), 0);
  // Three cards from the deal, thirty from the full turns and the single last one make 34.
  EXPECT_EQ(table.pile_count[kWastepile], 34);
  EXPECT_EQ(last_card(table, kWastepile), deck[52]);
}

TEST(CanfieldNextCards, AnEmptyHandTakesTheWastepileBackAndTurnsAtOnce) {
  shell::Deck deck = deck_in_pack_order();
  CanfieldTable table = mid_game();
  table.next_card = kHandEmpty;
  // The five cards go back to the end of the deck, at positions 48 to 52, and three are turned in
  // the same call. Positions 51 and 52 remain as the hand. The deck is written to here, so it
  // cannot be const.
  set_pile(table, kWastepile, {305, 412, 110, 111, 209});
  ASSERT_EQ(next_cards_refusal(table), 0);
  const Turn turn = next_cards(table, deck);
  EXPECT_TRUE(turn.turned_over);
  EXPECT_FALSE(turn.hand_emptied);
  EXPECT_EQ(in_hand(table), 2);
  ASSERT_EQ(table.pile_count[kWastepile], 3);
  // The wastepile's bottom card is turned first, so the order is as when first turned.
  EXPECT_EQ(table.pile_cards[kWastepile][1], 305);
  EXPECT_EQ(table.pile_cards[kWastepile][2], 412);
  EXPECT_EQ(table.pile_cards[kWastepile][3], 110);
  EXPECT_EQ(deck[51], 111);
  EXPECT_EQ(deck[52], 209);
  EXPECT_EQ(deck[48], 305);
}

TEST(CanfieldNextCards, AShortWastepileIsTurnedOverAndEmptiesTheHandAgain) {
  shell::Deck deck = deck_in_pack_order();
  CanfieldTable table = mid_game();
  table.next_card = kHandEmpty;
  // Two cards go back to positions 51 and 52 and both are turned at once, so a single call reports
  // the turn-over and the emptied hand together.
  set_pile(table, kWastepile, {305, 412});
  const Turn turn = next_cards(table, deck);
  EXPECT_TRUE(turn.turned_over);
  EXPECT_TRUE(turn.hand_emptied);
  EXPECT_EQ(in_hand(table), 0);
  EXPECT_EQ(table.pile_count[kWastepile], 2);
  EXPECT_EQ(last_card(table, kWastepile), 412);
}

TEST(CanfieldNextCards, RefusesWhileHoldingBeforeLookingAtTheHand) {
  CanfieldTable table = mid_game();
  table.holding = 1;
  EXPECT_EQ(next_cards_refusal(table), kStillHolding);
  table.next_card = kHandEmpty;
  table.pile_count[kWastepile] = 0;
  EXPECT_EQ(next_cards_refusal(table), kStillHolding);
  // With nothing held, the turn is refused only when hand and wastepile are both empty. One card
  // in the wastepile is enough, as it can be turned over.
  table.holding = 0;
  EXPECT_EQ(next_cards_refusal(table), kNoMoreCards);
  table.pile_count[kWastepile] = 1;
  EXPECT_EQ(next_cards_refusal(table), 0);
}

TEST(CanfieldPickUp, RefusesWhileHoldingBeforeAnEmptyPile) {
  CanfieldTable table = mid_game();
  // Pile 6 is the empty one, so once a card is held both refusals apply and the order between them
  // shows.
  table.cursor_pile = 6;
  EXPECT_EQ(pick_up_refusal(table), kNoCardsHere);
  table.holding = 1;
  EXPECT_EQ(pick_up_refusal(table), kAlreadyHolding);
  table.cursor_pile = 4;
  EXPECT_EQ(pick_up_refusal(table), kAlreadyHolding);
  table.holding = 0;
  EXPECT_EQ(pick_up_refusal(table), 0);
}

TEST(CanfieldPickUp, TakesTheTopCardOfTheWastepileOrReserve) {
  for (const Integer pile : {kWastepile, kReserve}) {
    CanfieldTable table = mid_game();
    table.cursor_pile = pile;
    // Top and count are read first, because picking up changes the count.
    const Integer top = last_card(table, pile);
    const Integer count = table.pile_count[pile];
    pick_up(table);
    EXPECT_EQ(table.holding, 1);
    EXPECT_EQ(table.held_card, top);
    EXPECT_EQ(table.held_suit, suit_of(top));
    EXPECT_EQ(table.held_rank, rank_of(top));
    EXPECT_EQ(table.held_count, 1);
    // The source decides later whether a put-down is a put-back and which pile is to be repaired.
    EXPECT_EQ(table.source_pile, pile);
    EXPECT_EQ(table.pile_count[pile], count - 1);
  }
}

TEST(CanfieldPickUp, TakesAWholeTableauPileByItsFirstCard) {
  CanfieldTable table = mid_game();
  table.cursor_pile = 5;
  pick_up(table);
  // The first card is the held one, because it is the card that will touch the target. The other
  // two follow it and are covered by the held count.
  EXPECT_EQ(table.held_card, 213);
  EXPECT_EQ(table.held_suit, 2);
  EXPECT_EQ(table.held_rank, 13);
  EXPECT_EQ(table.held_count, 3);
  EXPECT_EQ(table.pile_count[5], 0);
  // The held cards still lie in the storage of pile 5, and a refill writes at depth 1. Refilling
  // now would overwrite the king of diamonds being held.
  EXPECT_EQ(table.pile_count[kReserve], 4) << "no refill until the pile is put down";
}

struct PutDownCase {
  const char* name;
  Integer held_card;
  Integer target;  // last card of pile 6, 0: pile 6 is empty
  Integer expected;
};

class CanfieldPutDownRule : public testing::TestWithParam<PutDownCase> {};

TEST_P(CanfieldPutDownRule, GivesTheFirstRefusalThatApplies) {
  const PutDownCase& c = GetParam();
  CanfieldTable table = mid_game();
  // The card goes through the wastepile and a real pick_up(), so the held suit, rank, count and
  // source are filled in the way play fills them.
  set_pile(table, kWastepile, {305, 412, c.held_card});
  table.cursor_pile = kWastepile;
  pick_up(table);
  if (c.target == 0) {
    set_pile(table, 6, {});
  } else {
    set_pile(table, 6, {c.target});
  }
  table.cursor_pile = 6;
  EXPECT_EQ(put_down_refusal(table), c.expected);
}

// The needed rank is one below the target, with a king going below an ace. 413 on 101 fits, while
// 101 on 413 does not, since only a queen goes on a king. An empty pile is tested for neither rank
// nor colour.
INSTANTIATE_TEST_SUITE_P(
    Canfield, CanfieldPutDownRule,
    testing::Values(PutDownCase{"black_eight_on_red_nine", 308, 109, 0},
                    PutDownCase{"red_eight_on_black_nine", 208, 409, 0},
                    PutDownCase{"red_eight_on_red_nine", 108, 209, kNotAlternating},
                    PutDownCase{"black_eight_on_black_nine", 408, 309, kNotAlternating},
                    // The rank is tested first: a wrong rank is named though the colours fit.
                    PutDownCase{"black_seven_on_red_nine", 307, 109, kNotOneBelow},
                    PutDownCase{"red_ten_on_red_nine", 110, 209, kNotOneBelow},
                    PutDownCase{"same_rank", 309, 109, kNotOneBelow},
                    PutDownCase{"king_on_other_colour_ace", 413, 101, 0},
                    PutDownCase{"king_on_same_colour_ace", 113, 201, kNotAlternating},
                    PutDownCase{"ace_on_king", 101, 413, kNotOneBelow},
                    PutDownCase{"queen_on_king", 112, 313, 0},
                    PutDownCase{"empty_pile_takes_anything", 105, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanfieldPutDown, RefusesNothingHeldThenTheWastepileAndReserve) {
  CanfieldTable table = mid_game();
  // With nothing held the answer is the same on each pile, even on the wastepile and reserve,
  // which have a refusal of their own.
  for (Integer pile = kWastepile; pile <= kLastTableau; ++pile) {
    table.cursor_pile = pile;
    EXPECT_EQ(put_down_refusal(table), kNothingToDrop) << pile;
  }
  table.cursor_pile = 4;
  pick_up(table);
  for (const Integer pile : {kWastepile, kReserve}) {
    table.cursor_pile = pile;
    EXPECT_EQ(put_down_refusal(table), kNotOnThisPile) << pile;
    EXPECT_FALSE(puts_back(table));
  }
  table.cursor_pile = 4;
  // Pile 4 was the source, so the same key now undoes the pick-up.
  EXPECT_TRUE(puts_back(table));
  EXPECT_EQ(put_down_refusal(table), 0);
}

TEST(CanfieldPutDown, OnTheSourceAWastepileOrReserveCardIsPutBack) {
  for (const Integer pile : {kWastepile, kReserve}) {
    CanfieldTable table = mid_game();
    // The copy is taken before the pick-up. Only the piles are compared with it, since the cursor
    // has moved by then.
    const CanfieldTable before = table;
    table.cursor_pile = pile;
    pick_up(table);
    // This is the one case in which a card may go on the wastepile or reserve: it came from there.
    ASSERT_TRUE(puts_back(table));
    ASSERT_EQ(put_down_refusal(table), 0);
    put_back(table);
    EXPECT_EQ(table.holding, 0);
    EXPECT_EQ(table.pile_count, before.pile_count);
    EXPECT_EQ(table.pile_cards, before.pile_cards);
  }
}

TEST(CanfieldPutDown, OnTheSourceATableauPileIsPutBackWhole) {
  CanfieldTable table = mid_game();
  const CanfieldTable before = table;
  table.cursor_pile = 5;
  pick_up(table);
  ASSERT_TRUE(puts_back(table));
  // All three cards return in their old order, with no test of rank or colour.
  put_back(table);
  EXPECT_EQ(table.holding, 0);
  EXPECT_EQ(table.pile_count, before.pile_count);
  EXPECT_EQ(table.pile_cards, before.pile_cards);
}

TEST(CanfieldPutDown, AHeldPileIsJudgedByItsFirstCardAndFollowsInOrder) {
  CanfieldTable table = mid_game();
  set_pile(table, 5, {212, 311, 110, 409});  // the queen of diamonds leads
  set_pile(table, 6, {313});
  table.cursor_pile = 5;
  pick_up(table);
  table.cursor_pile = 6;
  // Only the 212 is compared with the 313: a queen below a king, red on black. The cards behind it
  // are not judged again.
  ASSERT_EQ(put_down_refusal(table), 0);
  const Placed placed = place_held(table);
  // Pile 6 held one card, so the four new ones take depths 2 to 5.
  EXPECT_EQ(placed.first_depth, 2);
  EXPECT_EQ(placed.last_depth, 5);
  EXPECT_EQ(table.holding, 0);
  ASSERT_EQ(table.pile_count[6], 5);
  // The filler in slot 0 lets the index match the depth in the pile.
  const std::array<Integer, 6> expected = {0, 313, 212, 311, 110, 409};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(table.pile_cards[6][k], expected[k]) << k;
  // The emptied pile takes the reserve's top card at once.
  ASSERT_EQ(repair_source(table), Repair::Refilled);
  EXPECT_EQ(table.pile_count[5], 1);
  EXPECT_EQ(table.pile_cards[5][1], 204);
  EXPECT_EQ(table.pile_count[kReserve], 3);
}

TEST(CanfieldPutDown, AWastepileCardGoesOnTheTargetAndTheWastepileShowsItsNext) {
  CanfieldTable table = mid_game();
  set_pile(table, kWastepile, {305, 412, 308});
  set_pile(table, 7, {109});
  table.cursor_pile = kWastepile;
  pick_up(table);
  table.cursor_pile = 7;
  ASSERT_EQ(put_down_refusal(table), 0);
  const Placed placed = place_held(table);
  // A single card is placed at one depth, so first and last are the same.
  EXPECT_EQ(placed.first_depth, 2);
  EXPECT_EQ(placed.last_depth, 2);
  EXPECT_EQ(last_card(table, 7), 308);
  // The wastepile still has two cards, so the repair only uncovers the 412 and leaves the reserve
  // out of it.
  EXPECT_EQ(repair_source(table), Repair::NewTopCard);
  EXPECT_EQ(last_card(table, kWastepile), 412);
}

// Runs go on from ace to king, so a pile can hold far more than the wastepile ever does.
TEST(CanfieldPutDown, ARunOfFortyCardsLandsWholeAndLeavesTheOtherPilesAlone) {
  CanfieldTable table;
  table.base_rank = 1;
  table.foundation_count[1] = 1;
  // Pile 4: 40 cards from the king of diamonds down, alternating colours and wrapping round.
  table.pile_count[4] = 0;
  // Ranks fall from 13 to 1 and start again at 13 when k reaches 13. Suits change with each card,
  // so the colours alternate across the wrap as well: k = 12 is 201 and k = 13 is 313. Some cards
  // occur twice, which the rules do not check.
  for (int k = 0; k < 40; ++k) {
    const int rank = 13 - k % 13;
    const int suit = k % 2 == 0 ? 2 : 3;
    table.pile_cards[4][++table.pile_count[4]] = static_cast<Integer>(100 * suit + rank);
  }
  set_pile(table, 5, {101});
  set_pile(table, 6, {202, 401});  // the ace of spades takes the king of diamonds
  set_pile(table, 7, {301});
  const CanfieldTable before = table;
  table.cursor_pile = 4;
  pick_up(table);
  table.cursor_pile = 6;
  ASSERT_EQ(put_down_refusal(table), 0);
  const Placed placed = place_held(table);
  // Two cards lie in pile 6 already, so forty more fill depths 3 to 42, and card k of the old pile
  // is found at depth k + 2.
  EXPECT_EQ(placed.first_depth, 3);
  EXPECT_EQ(placed.last_depth, 42);
  ASSERT_EQ(table.pile_count[6], 42);
  for (int k = 1; k <= 40; ++k) {
    ASSERT_EQ(table.pile_cards[6][k + 2], before.pile_cards[4][k]) << k;
  }
  // Whole storage is compared here, beyond the counts, so a write outside pile 6 would show. Pile
  // 4 matches too, because placing copies the cards and does not clear the source.
  EXPECT_EQ(table.pile_cards[7], before.pile_cards[7]);
  EXPECT_EQ(table.pile_cards[5], before.pile_cards[5]);
  EXPECT_EQ(table.pile_cards[4], before.pile_cards[4]);
}

struct MessageCase {
  Integer code;
  std::string first, second;
};

class CanfieldMessages : public testing::TestWithParam<MessageCase> {};

// mid_game(), with the cursor on pile 5 (the queen of hearts at its foot) and the black eight
// of clubs held from the wastepile.
TEST_P(CanfieldMessages, HaveTheirTexts) {
  // Most texts are fixed, but some name ranks taken from the table: the starting rank, the last
  // card under the cursor, the top of its foundation, or the held card.
  const MessageCase& c = GetParam();
  CanfieldTable table = mid_game();
  set_pile(table, kWastepile, {305, 412, 308});
  table.cursor_pile = kWastepile;
  // Only the text about rank order names the held card, so only that case needs one picked up.
  if (c.code == kNotOneBelow) pick_up(table);
  table.cursor_pile = 5;
  const shell::MessageLines lines = message_lines(c.code, table, shell::kRankNames);
  // The size is asserted first, so that the two lines can be read without running past the end.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], c.first);
  EXPECT_EQ(lines[1], c.second);
}

// Codes are written as numbers, so this also fails if they are renumbered. For code 8, the queen
// of hearts ends pile 5 and three hearts from the seven put a nine on top. For code 9, the held
// eight is named against that same queen.
INSTANTIATE_TEST_SUITE_P(Canfield, CanfieldMessages,
                         testing::Values(MessageCase{1, "There are", "no more cards."},
                                         MessageCase{2, "You are already", "holding a card."},
                                         MessageCase{3, "You are still", "holding a card."},
                                         MessageCase{4, "You don't have", "a card to drop."},
                                         MessageCase{5, "You can't put", "cards here."},
                                         MessageCase{6, "There are no", "cards here."},
                                         MessageCase{7, "The foundations", "are the sevens."},
                                         MessageCase{8, "You can't put", "queens on nines."},
                                         MessageCase{9, "You can't put", "eights on queens."},
                                         MessageCase{10, "You must", "alternate colors."}));

TEST(CanfieldMessages, NameTheRanksAsTheTableStands) {
  // The codes are passed in directly, so the texts are tested without a move being refused first.
  CanfieldTable table = mid_game();
  table.base_rank = 1;
  // Thirteen diamonds from the ace end at the king, and the five cards set further down end at the
  // five. The second text must follow that change with the pile left as it is.
  table.foundation_count = {0, 0, 13, 0, 0};  // diamonds: ace to king
  set_pile(table, 4, {212});
  table.cursor_pile = 4;
  EXPECT_EQ(message_lines(kNotStartingRank, table, shell::kRankNames)[1], "are the aces.");
  EXPECT_EQ(message_lines(kNotNextOnFoundation, table, shell::kRankNames)[1], "queens on kings.");
  table.foundation_count[2] = 5;
  EXPECT_EQ(message_lines(kNotNextOnFoundation, table, shell::kRankNames)[1], "queens on fives.");
}

}  // namespace
}  // namespace canfield
