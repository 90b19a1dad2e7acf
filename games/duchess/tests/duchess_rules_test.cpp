// Grand Duchess's rules without a screen: dealing in groups, the keys of each play state, what
// fits a foundation, the order of refusals, plays from the piles and the spread, redeals and the
// texts of the complaints.
#include "duchess_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "duchess_messages.h"
#include "key_cases.h"

namespace duchess {
namespace {

// Two packs in pack order: position k and k + 52 hold the same card.
shell::Deck two_packs() {
  // The cards sit at positions 1 to 104 and position 0 is no card, so a test can index the deck
  // with the same numbers that next_card takes: next_card 1 means deck[1] is dealt next.
  return shell::ordered_deck(kPacks);
}

// Bottom card first. Slot 0 holds no card, and slots above pile_size may still hold cards that
// have left, so only slots 1 to pile_size are copied: {0, 413, 106} with size 1 gives {413}.
std::vector<Integer> pile_cards(const DuchessTable& table, Integer p) {
  return {table.pile[p].begin() + 1, table.pile[p].begin() + 1 + table.pile_size[p]};
}

// Cards in position order, leftmost first, so reserve position k ends up at index k - 1 of the
// result.
std::vector<Integer> reserve_cards(const DuchessTable& table) {
  return {table.reserve.begin() + 1, table.reserve.begin() + 1 + table.reserve_size};
}

// Deals groups until the hand is exhausted; returns how many.
int deal_out(const shell::Deck& deck, DuchessTable& table) {
  int groups = 0;
  // The loop ends because a group takes at least one card while the hand lasts, and next_cards
  // stops answering DealGroup once next_card reaches kHandExhausted. A short last group counts as
  // a group too.
  while (next_cards(table) == NextCards::DealGroup) {
    deal_group(deck, table);
    ++groups;
  }
  return groups;
}

TEST(DuchessDeal, TheGameStartEmptiesEverythingAndTheFirstGroupGoesFourUpOneDown) {
  const shell::Deck deck = two_packs();
  DuchessTable table;
  // Whatever the last game left behind.
  table.pile_size[4] = 7;
  table.reserve_size = 3;
  table.redeals = 3;
  table.selected_pile = 5;
  table.play_state = PlayState::TableauFocus;
  table.foundation_top[2] = 9;
  // Foundations are dirty as well as piles here, so a start that skipped one of these fields would
  // carry the last game into the new one.
  start(table);
  EXPECT_EQ(table.next_card, 1);
  EXPECT_EQ(table.redeals, 0);
  EXPECT_EQ(table.selected_pile, 3);
  EXPECT_EQ(table.play_state, PlayState::Normal);
  // An empty foundation holds the rank just outside the suit: 14 above the king, 0 below the ace.
  // The next card is then top - 1 or top + 1 without a special case for the first one, and the
  // score, 14 - top on the king side plus top on the ace side, comes to 0.
  for (int f = 1; f <= 4; ++f) EXPECT_EQ(table.foundation_top[f], 14) << f;
  for (int f = 5; f <= 8; ++f) EXPECT_EQ(table.foundation_top[f], 0) << f;
  EXPECT_EQ(score(table), 0);

  const Group group = deal_group(deck, table);
  ASSERT_EQ(group.pile_count, 4);
  EXPECT_EQ(group.piles, (std::array<Integer, 4>{3, 4, 5, 6}));
  EXPECT_TRUE(group.to_reserve);
  // Pile p takes deck[p - 2], so cards 1 to 4 go to piles 3 to 6 and card 5 to the reserve, which
  // leaves next_card at 6.
  for (Integer p = 3; p <= 6; ++p)
    EXPECT_EQ(pile_cards(table, p), std::vector<Integer>{deck[p - 2]});
  EXPECT_EQ(reserve_cards(table), std::vector<Integer>{deck[5]});
  EXPECT_EQ(table.next_card, 6);
}

// 104 cards make 20 groups of five and leave four. Those four still fill the piles, because the
// piles are served before the reserve.
TEST(DuchessDeal, TheFirstPassIsTwentyGroupsOfFiveAndOneOfFour) {
  const shell::Deck deck = two_packs();
  DuchessTable table;
  start(table);
  for (int g = 1; g <= 20; ++g) {
    const Group group = deal_group(deck, table);
    EXPECT_EQ(group.pile_count, 4) << g;
    EXPECT_TRUE(group.to_reserve) << g;
  }
  const Group last = deal_group(deck, table);
  EXPECT_EQ(last.pile_count, 4);
  EXPECT_FALSE(last.to_reserve) << "the hand ends with the fourth card";
  EXPECT_TRUE(hand_exhausted(table));
  EXPECT_EQ(table.reserve_size, 20);
  // The reserve takes the last card of each full group, so its card k is deck[5 * k]: the first is
  // deck[5], the twentieth deck[100].
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(table.reserve[k], deck[5 * k]) << k;
  for (Integer p = 3; p <= 6; ++p) {
    EXPECT_EQ(table.pile_size[p], 21) << p;
    // The short group starts at deck[101], so level 21 of pile 3 is deck[101] and that of pile 6
    // is deck[104].
    EXPECT_EQ(table.pile[p][21], deck[100 + p - 2]) << p;
  }
  EXPECT_EQ(next_cards(table), NextCards::StartScavenging);
}

TEST(DuchessDeal, AfterTheThirdRedealGroupsHaveFourCardsAndTheReserveGetsNone) {
  const shell::Deck deck = two_packs();
  DuchessTable table;
  start(table);
  // This has to follow start, which puts redeals back to 0.
  table.redeals = 3;
  // With four cards a group, 104 / 4 = 26 groups, one card a pile each time. That fills the piles
  // exactly to kPileLevels, so a full hand dealt this way uses the last slot of each pile.
  EXPECT_EQ(deal_out(deck, table), 26);
  EXPECT_EQ(table.reserve_size, 0);
  for (Integer p = 3; p <= 6; ++p) EXPECT_EQ(table.pile_size[p], kPileLevels) << p;
  EXPECT_EQ(next_cards(table), NextCards::NoMoreCards);
}

TEST(DuchessDeal, AShortHandFillsPilesFromThreeOnAndNoReserve) {
  const shell::Deck deck = two_packs();
  // Both kinds of group are tried, with a reserve card (0 redeals) and without (3), since running
  // out of cards must be handled alike in each.
  for (const Integer redeals : {0, 3}) {
    DuchessTable table;
    start(table);
    table.redeals = redeals;
    table.next_card = 103;  // two cards left
    const Group group = deal_group(deck, table);
    EXPECT_EQ(group.pile_count, 2) << redeals;
    EXPECT_EQ(group.piles[0], 3);
    EXPECT_EQ(group.piles[1], 4);
    EXPECT_FALSE(group.to_reserve);
    EXPECT_EQ(pile_cards(table, 3), std::vector<Integer>{deck[103]});
    EXPECT_EQ(pile_cards(table, 4), std::vector<Integer>{deck[104]});
    EXPECT_EQ(table.pile_size[5], 0);
    // Two cards from position 103 bring next_card to 105, one past the last card, which is the
    // value of kHandExhausted.
    EXPECT_EQ(table.next_card, kHandExhausted);
  }
  // Exactly four cards: all to the piles, none left for the reserve.
  DuchessTable table;
  start(table);
  // Positions 101 to 104 remain. The reserve card would be a fifth, so to_reserve must be false
  // even though no redeal has been made.
  table.next_card = 101;
  EXPECT_FALSE(deal_group(deck, table).to_reserve);
  EXPECT_EQ(table.pile_size[6], 1);
}

TEST(DuchessNextCards, DealsWhileTheHandLastsThenScavengesUntilTheThirdRedeal) {
  DuchessTable table;
  start(table);
  EXPECT_EQ(next_cards(table), NextCards::DealGroup);
  // Position 104 is the last card still in the hand, the upper edge at which a group must still be
  // dealt.
  table.next_card = 104;
  EXPECT_EQ(next_cards(table), NextCards::DealGroup);
  table.next_card = kHandExhausted;
  for (const Integer redeals : {0, 1, 2}) {
    table.redeals = redeals;
    EXPECT_EQ(next_cards(table), NextCards::StartScavenging) << redeals;
  }
  table.redeals = 3;
  EXPECT_EQ(next_cards(table), NextCards::NoMoreCards);

  table.redeals = 1;
  // A cursor left over from an earlier spread must not survive: scavenging begins at position 1
  // whatever the cursor was, since the reserve may have become shorter than the old position.
  table.reserve_cursor = 7;
  start_scavenging(table);
  EXPECT_EQ(table.reserve_cursor, 1);
  EXPECT_EQ(table.play_state, PlayState::ReserveFocus);
}

TEST(DuchessRedeal, GathersPileSixDownToThreeBottomUpThenTheReserve) {
  // Piles 3 to 6 of 2, 0, 3 and 1 cards and five reserve cards: a hand of eleven.
  shell::Deck deck = two_packs();
  DuchessTable table;
  start(table);
  table.next_card = kHandExhausted;
  // The braces fill slot 0 as well, so each list starts with a 0 that is no card. Card codes are
  // 100 * suit + rank: 302 is rank 2 of suit 3. The cards need not agree with the foundations, as
  // a redeal only moves what lies on the table.
  table.pile[3] = {0, 301, 302};
  table.pile_size[3] = 2;
  table.pile[5] = {0, 401, 402, 403};
  table.pile_size[5] = 3;
  table.pile[6] = {0, 113};
  table.pile_size[6] = 1;
  table.reserve = {0, 201, 202, 203, 204, 205};
  table.reserve_size = 5;
  table.play_state = PlayState::TableauFocus;
  table.foundation_top[5] = 4;
  // The copy is taken before the call because redeal writes the new hand into the deck itself.
  const shell::Deck before = deck;

  redeal(deck, table);
  // The gathered cards go to the end of the deck, so that dealing still runs out at 104: 104 - 11
  // + 1 = 94 for eleven cards.
  EXPECT_EQ(table.next_card, 94);
  const std::vector<Integer> hand(deck.begin() + 94, deck.end());
  // Pile 6 gives 113, pile 5 gives 401 to 403, pile 4 is empty and adds nothing, pile 3 gives 301
  // and 302, and the reserve follows from left to right. Each pile keeps its order, bottom card
  // first, so nothing is reversed.
  EXPECT_EQ(hand, (std::vector<Integer>{113, 401, 402, 403, 301, 302, 201, 202, 203, 204, 205}));
  EXPECT_TRUE(std::equal(before.begin(), before.begin() + 94, deck.begin()))
      << "positions before the new hand stay as they were";
  for (Integer p = 3; p <= 6; ++p) EXPECT_EQ(table.pile_size[p], 0) << p;
  EXPECT_EQ(table.reserve_size, 0);
  EXPECT_EQ(table.redeals, 1);
  EXPECT_EQ(table.play_state, PlayState::Normal);
  EXPECT_EQ(table.foundation_top[5], 4) << "a redeal takes nothing off the foundations";

  // The group dealt at once: pile 6's card onto pile 3, and the fifth card face down.
  const Group group = deal_group(deck, table);
  EXPECT_EQ(group.pile_count, 4);
  EXPECT_EQ(pile_cards(table, 3), std::vector<Integer>{113});
  EXPECT_EQ(pile_cards(table, 6), std::vector<Integer>{403});
  // 113, 401, 402 and 403 go to piles 3 to 6, so 301 is the fifth card. The reserve still gets it
  // because this was only the first redeal.
  EXPECT_EQ(reserve_cards(table), std::vector<Integer>{301});
}

TEST(DuchessRedeal, WithNothingLeftToGatherMakesAnEmptyHand) {
  shell::Deck deck = two_packs();
  DuchessTable table;
  start(table);
  table.next_card = kHandExhausted;
  table.redeals = 2;
  // With no cards gathered, the start of the hand works out as 104 - 0 + 1 = 105, which is
  // kHandExhausted. The redeal still counts, so the table ends with three redeals and no more
  // cards, and dealing from it must be harmless.
  redeal(deck, table);
  EXPECT_EQ(table.redeals, 3);
  EXPECT_TRUE(hand_exhausted(table));
  EXPECT_EQ(deal_group(deck, table).pile_count, 0);
  EXPECT_EQ(deck, two_packs());
  EXPECT_EQ(next_cards(table), NextCards::NoMoreCards);
}

// One key in one play state. The same key can stand for different commands, so the state belongs
// to the case as much as the answer does.
struct KeyCase {
  std::string answer;
  PlayState state;
  Command command;
};

class DuchessKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(DuchessKeys, MapToTheCommandsOfTheirState) {
  EXPECT_EQ(command_for(GetParam().answer, GetParam().state), GetParam().command);
}

constexpr PlayState kNormal = PlayState::Normal, kTableau = PlayState::TableauFocus,
                    kReserve = PlayState::ReserveFocus;

std::vector<KeyCase> keys_in_state(
    std::initializer_list<std::pair<PlayState, key_cases::Keys<Command>>> states) {
  std::vector<KeyCase> cases;
  // The key tables say nothing about play states, so each case they expand to is tagged here with
  // the state it was listed under.
  for (const auto& [state, keys] : states) {
    for (const auto& c : key_cases::cases(keys)) cases.push_back({c.answer, state, c.command});
  }
  return cases;
}

// R shows why the state matters: refused in the normal state, a redeal once scavenging has begun.
// N is listed only for the normal state, and Q is not listed for the reserve, so there it falls
// under the other keys and does not quit.
INSTANTIATE_TEST_SUITE_P(
    Duchess, DuchessKeys,
    testing::ValuesIn(keys_in_state(
        {{kNormal,
          {.left = Command::PointerLeft,
           .right = Command::PointerRight,
           .up = Command::None,
           .down = Command::None,
           .letters = {{'f', Command::PlayFromTableau},
                       {'n', Command::NextCards},
                       {'r', Command::RedealRefused},
                       {'q', Command::Quit}},
           .other = Command::None}},
         {kTableau,
          {.left = Command::PointerLeft,
           .right = Command::PointerRight,
           .up = Command::None,
           .down = Command::ToReserve,
           .letters =
               {{'f', Command::PlayFromTableau}, {'r', Command::Redeal}, {'q', Command::Quit}},
           .other = Command::None}},
         // With the reserve in focus, every other key only refreshes the screen.
         {kReserve,
          {.left = Command::CursorLeft,
           .right = Command::CursorRight,
           .up = Command::ToTableau,
           .down = Command::Refresh,
           .letters = {{'r', Command::Redeal}, {'f', Command::PlayFromReserve}},
           .other = Command::Refresh}}})));

TEST(DuchessPointer, WrapsRoundThePilesThreeToSix) {
  // Inside this test the local Move hides the Move of the rules, which describes what a command
  // did.
  struct Move {
    Integer from;
    int step;
    Integer to;
  };
  // Only the two ends wrap: left from 3 gives 6 and right from 6 gives 3. Piles 1 and 2 do not
  // exist, so a wrap to 1 would select no pile.
  for (const Move& m : {Move{3, -1, 6}, Move{6, +1, 3}, Move{3, +1, 4}, Move{5, -1, 4},
                        Move{5, +1, 6}, Move{4, -1, 3}}) {
    DuchessTable table;
    table.selected_pile = m.from;
    move_pointer(table, m.step);
    EXPECT_EQ(table.selected_pile, m.to) << m.from << " " << m.step;
  }
}

TEST(DuchessReserveCursor, WrapsRoundTheSpreadAndStaysPutOverAnEmptyOne) {
  struct Move {
    Integer size, from;
    int step;
    Integer to;
  };
  // The wrap depends on the current size, not on the capacity: with five cards, right from 5 gives
  // 1. One card wraps onto itself. With none the cursor must stay at 1, where wrapping left to the
  // size would give 0.
  for (const Move& m : {Move{20, 1, -1, 20}, Move{20, 20, +1, 1}, Move{5, 3, +1, 4},
                        Move{5, 3, -1, 2}, Move{5, 5, +1, 1}, Move{1, 1, -1, 1}, Move{1, 1, +1, 1},
                        Move{0, 1, -1, 1}, Move{0, 1, +1, 1}}) {
    DuchessTable table;
    table.reserve_size = m.size;
    table.reserve_cursor = m.from;
    move_reserve_cursor(table, m.step);
    EXPECT_EQ(table.reserve_cursor, m.to) << m.size << ": " << m.from << " " << m.step;
  }
}

// A table whose hearts foundations show `down` (king side) and `up` (ace side).
DuchessTable hearts_at(Integer down, Integer up) {
  DuchessTable table;
  // The tops are set after start, which would otherwise reset them to 14 and 0. The other three
  // suits keep those empty values.
  start(table);
  table.foundation_top[1] = down;
  table.foundation_top[5] = up;
  return table;
}

struct FitCase {
  Integer down, up;  // the tops of the hearts foundations
  Integer card;
  Fit fit;
};

class DuchessFit : public testing::TestWithParam<FitCase> {};

TEST_P(DuchessFit, ComparesTheCardWithBothFoundationsOfItsSuit) {
  const FitCase c = GetParam();
  // The card must be one below the king side's top or one above the ace side's. With tops 7 and 5,
  // 106 is both 7 - 1 and 5 + 1, so it fits Both.
  EXPECT_EQ(fit_of(hearts_at(c.down, c.up), c.card), c.fit) << c.card;
}

// A complete pair at 1 and 13 would next need ranks 0 and 14, which no card has. With tops 1 and 0
// the ace fits only the ace side, and with 14 and 13 the king fits only the king side. Cards of
// other suits are judged by their own foundations, empty here, so 201 goes up and 206 fits
// nowhere.
INSTANTIATE_TEST_SUITE_P(
    Duchess, DuchessFit,
    testing::Values(
        // Empty foundations take only their own suit's ace (up) or king (down).
        FitCase{14, 0, 101, Fit::Up}, FitCase{14, 0, 113, Fit::Down}, FitCase{14, 0, 201, Fit::Up},
        FitCase{14, 0, 413, Fit::Down}, FitCase{14, 0, 102, Fit::Neither},
        FitCase{14, 0, 112, Fit::Neither},
        // One above the ace side, one below the king side.
        FitCase{14, 5, 106, Fit::Up}, FitCase{7, 0, 106, Fit::Down}, FitCase{7, 5, 106, Fit::Both},
        FitCase{14, 12, 113, Fit::Both}, FitCase{2, 0, 101, Fit::Both},
        // Another suit never fits the hearts foundations, whatever its rank.
        FitCase{7, 5, 206, Fit::Neither}, FitCase{7, 5, 306, Fit::Neither},
        FitCase{7, 5, 406, Fit::Neither},
        // No wrap round: complete foundations take nothing more.
        FitCase{1, 13, 101, Fit::Neither}, FitCase{1, 13, 113, Fit::Neither},
        FitCase{1, 0, 101, Fit::Up}, FitCase{14, 13, 113, Fit::Down},
        // Not next to either top.
        FitCase{7, 5, 105, Fit::Neither}, FitCase{7, 5, 107, Fit::Neither},
        FitCase{7, 5, 104, Fit::Neither}, FitCase{7, 5, 108, Fit::Neither}));

TEST(DuchessQuestion, TakesOnlyDOrUInEitherCase) {
  EXPECT_EQ(direction_for("U"), Direction::Up);
  EXPECT_EQ(direction_for("u"), Direction::Up);
  EXPECT_EQ(direction_for("D"), Direction::Down);
  EXPECT_EQ(direction_for("d"), Direction::Down);
  // An extended key made from the letter U or D is not that letter, so the answer must be compared
  // as a whole. An empty answer must give no direction rather than be read for its first
  // character.
  for (const std::string& other :
       {std::string("x"), std::string("\r"), std::string("\x1b"), std::string("8"),
        std::string("2"), key_cases::extended(72), key_cases::extended(80),
        key_cases::extended('U'), key_cases::extended('D'), std::string("")}) {
    EXPECT_EQ(direction_for(other), std::nullopt) << other.size();
  }
}

TEST(DuchessFoundations, EachSuitHasItsKingFoundationFirstAndItsAceFoundationFourOn) {
  // Foundations 1 to 4 build down and 5 to 8 build up, so suit 2 owns 2 and 6. foundation_suit has
  // to undo foundation_for in both directions, or a card would be counted under the wrong suit.
  for (Integer suit = 1; suit <= 4; ++suit) {
    EXPECT_EQ(foundation_for(suit, Direction::Down), suit);
    EXPECT_EQ(foundation_for(suit, Direction::Up), suit + 4);
    EXPECT_EQ(foundation_suit(suit), suit);
    EXPECT_EQ(foundation_suit(suit + 4), suit);
    EXPECT_TRUE(builds_down(suit));
    EXPECT_FALSE(builds_down(suit + 4));
  }
}

TEST(DuchessTableauPlay, RefusesAnEmptyPileBeforeLookingForAFit) {
  // Both hearts foundations are empty, so 101 would play at once. A refusal below therefore comes
  // from the pile and not from the foundations.
  DuchessTable table = hearts_at(14, 0);
  table.selected_pile = 4;
  EXPECT_EQ(tableau_refusal(table), kNoCardsHere);
  table.pile[3] = {0, 101};  // another pile's fitting card does not count
  table.pile_size[3] = 1;
  EXPECT_EQ(tableau_refusal(table), kNoCardsHere);
  // The top card is the one at index pile_size. At size 2 that is 305, which an empty suit cannot
  // take; lowering the size to 1 makes 101 the top without touching the cards.
  table.pile[4] = {0, 101, 305};
  table.pile_size[4] = 2;
  EXPECT_EQ(tableau_refusal(table), kWillNotPlay) << "only the top card is judged";
  table.pile_size[4] = 1;
  EXPECT_EQ(tableau_refusal(table), 0);
}

TEST(DuchessTableauPlay, TakesTheTopCardOntoTheChosenFoundation) {
  DuchessTable table = hearts_at(7, 5);
  table.selected_pile = 5;
  table.pile[5] = {0, 413, 106};
  table.pile_size[5] = 2;
  // The caller names the direction, which is needed here because 106 fits both sides. Going up,
  // foundation 5 rises from 5 to 6 while foundation 1 stays at 7, so the score is 6 + (14 - 7) =
  // 13.
  const TableauPlay up = play_from_tableau(table, Direction::Up);
  EXPECT_EQ(up.card, 106);
  EXPECT_EQ(up.pile, 5);
  EXPECT_EQ(up.foundation, 5);
  EXPECT_EQ(table.foundation_top[5], 6);
  EXPECT_EQ(table.foundation_top[1], 7);
  EXPECT_EQ(pile_cards(table, 5), std::vector<Integer>{413});
  EXPECT_EQ(score(table), 6 + 7);

  // 413 lay under the card just played and is now the top. As a king going down it opens
  // foundation 4, whose top falls from 14 to 13, and adds one point.
  const TableauPlay down = play_from_tableau(table, Direction::Down);
  EXPECT_EQ(down.card, 413);
  EXPECT_EQ(down.foundation, 4);
  EXPECT_EQ(table.foundation_top[4], 13);
  EXPECT_EQ(table.pile_size[5], 0);
  EXPECT_EQ(tableau_refusal(table), kNoCardsHere);
  EXPECT_EQ(score(table), 14);
}

// F on a card that fits both foundations holds the play back for the question; every key is its
// answer until D or U, which plays the card as F would have and goes on at the refresh.
TEST(DuchessQuestion, WaitsAsAStateOfTheTableUntilDOrU) {
  for (const Question source : {Question::TableauPlay, Question::ReservePlay}) {
    DuchessTable table = hearts_at(7, 5);
    table.pile[3] = {0, 106};
    table.pile_size[3] = 1;
    // The same card is moved from the pile to the reserve, so the reserve must be what F plays
    // from. Scavenging comes only after the hand is exhausted, hence next_card.
    if (source == Question::ReservePlay) {
      table.reserve[1] = 106;
      table.reserve_size = 1;
      table.pile_size[3] = 0;
      table.play_state = PlayState::ReserveFocus;
      table.next_card = kHandExhausted;
    }
    // command hands back a changed copy in out.table and leaves table as it was, which lets the
    // checks below compare the two.
    Outcome out = command(table, "f");
    EXPECT_EQ(out.move.kind, Move::Kind::Question);
    EXPECT_EQ(out.next, shell::Next::KeyWait);
    EXPECT_EQ(out.table.question, source);
    EXPECT_EQ(out.table.foundation_top, table.foundation_top) << "nothing is played yet";
    // Q, F and an arrow key have meanings of their own in other situations. While the question
    // stands they must not quit, play or move anything.
    for (const std::string& other : {std::string("q"), std::string("f"), key_cases::extended(75)}) {
      const Outcome again = command(out.table, other);
      EXPECT_EQ(again.move.kind, Move::Kind::Question) << other;
      EXPECT_EQ(again.next, shell::Next::KeyWait);
      EXPECT_EQ(again.table, out.table) << "a key other than D or U changes nothing";
    }
    out = command(out.table, "d");
    EXPECT_TRUE(out.move.answered);
    EXPECT_EQ(out.next, shell::Next::Refresh);
    EXPECT_EQ(out.table.question, Question::None);
    // The top goes from 7 to 6, and the ace side stays at 5 although the card fitted there too.
    EXPECT_EQ(out.table.foundation_top[1], 6) << "down onto the king foundation";
    EXPECT_EQ(out.table.foundation_top[5], 5);
    if (source == Question::TableauPlay) {
      EXPECT_EQ(out.move.kind, Move::Kind::TableauPlay);
      EXPECT_EQ(out.table.pile_size[3], 0);
    } else {
      EXPECT_EQ(out.move.kind, Move::Kind::ReservePlay);
      EXPECT_EQ(out.table.reserve_size, 0);
      // That was the only card in the reserve, so the focus cannot stay there and the table
      // returns to the normal state.
      EXPECT_EQ(out.table.play_state, PlayState::Normal);
    }
  }
}

// A spread of `cards`, the cursor on position `cursor`, in focus.
DuchessTable spread_of(std::vector<Integer> cards, Integer cursor) {
  DuchessTable table;
  start(table);
  // Reserve positions count from 1, so card k of the list goes to slot k + 1. All of this follows
  // start, which would undo it.
  for (std::size_t k = 0; k < cards.size(); ++k) table.reserve[k + 1] = cards[k];
  table.reserve_size = static_cast<Integer>(cards.size());
  table.reserve_cursor = cursor;
  table.play_state = PlayState::ReserveFocus;
  table.next_card = kHandExhausted;
  return table;
}

// In each case the card under the cursor is 101, the only one in the spread that fits. The rest of
// the case says what is left and where the cursor and the focus end up.
struct ReserveCase {
  const char* name;
  std::vector<Integer> spread;
  Integer cursor;
  std::vector<Integer> after;
  Integer cursor_after;
  PlayState state_after;
};

class DuchessReservePlay : public testing::TestWithParam<ReserveCase> {};

TEST_P(DuchessReservePlay, ClosesTheSpreadUpBehindTheCard) {
  const ReserveCase& c = GetParam();
  DuchessTable table = spread_of(c.spread, c.cursor);
  // The play itself is made only once the card is known to fit; if it did not, the test would stop
  // here.
  ASSERT_EQ(reserve_refusal(table), 0);
  const ReservePlay play = play_from_reserve(table, Direction::Up);
  EXPECT_EQ(play.card, 101);
  EXPECT_EQ(play.position, c.cursor);
  EXPECT_EQ(play.foundation, 5);
  EXPECT_EQ(play.was_only_card, c.after.empty());
  EXPECT_EQ(table.foundation_top[5], 1);
  EXPECT_EQ(reserve_cards(table), c.after);
  EXPECT_EQ(table.reserve_cursor, c.cursor_after);
  EXPECT_EQ(table.play_state, c.state_after);
}

// Cards right of the gap move one place left while the cursor stays, so in the middle case
// position 2 now shows 207. From the rightmost position 3 the cursor drops to 2, the new size.
// After the only card it stays at 1, not 0, and the focus is given up.
INSTANTIATE_TEST_SUITE_P(
    Duchess, DuchessReservePlay,
    testing::Values(ReserveCase{"first", {101, 305, 207}, 1, {305, 207}, 1, kReserve},
                    ReserveCase{"middle", {305, 101, 207, 412}, 2, {305, 207, 412}, 2, kReserve},
                    ReserveCase{"rightmost", {305, 207, 101}, 3, {305, 207}, 2, kReserve},
                    ReserveCase{"only", {101}, 1, {}, 1, kNormal}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DuchessReservePlay, RefusesACardThatFitsNeitherFoundation) {
  // 101 would play but lies away from the cursor, so only the card at the cursor may be judged:
  // 305 at position 2 is refused, 101 at position 1 is not.
  DuchessTable table = spread_of({101, 305}, 2);
  EXPECT_EQ(reserve_refusal(table), kWillNotPlay);
  table.reserve_cursor = 1;
  EXPECT_EQ(reserve_refusal(table), 0);
}

TEST(DuchessScore, CountsTheCardsOnBothKindsOfFoundationAndWinsAtAHundredAndFour) {
  DuchessTable table;
  start(table);
  EXPECT_EQ(score(table), 0);
  EXPECT_FALSE(won(table));
  // Index 0 is no foundation. A finished king side stands at 1 and counts 14 - 1 = 13, a finished
  // ace side stands at 13 and counts 13, so eight of them give 8 * 13 = 104.
  table.foundation_top = {0, 1, 1, 1, 1, 13, 13, 13, 13};
  EXPECT_EQ(score(table), 104);
  EXPECT_TRUE(won(table));
  for (int f = 1; f <= 8; ++f) {
    DuchessTable short_one = table;
    // One card short is 2 on the king side (14 - 2 = 12) and 12 on the ace side, so either way the
    // score is 103. Each foundation is tried in turn, so a win cannot overlook one of them.
    short_one.foundation_top[f] = builds_down(f) ? 2 : 12;
    EXPECT_EQ(score(short_one), 103) << f;
    EXPECT_FALSE(won(short_one)) << f;
  }
}

struct MessageCase {
  Integer code;
  std::vector<std::string> lines;
};

class DuchessMessages : public testing::TestWithParam<MessageCase> {};

TEST_P(DuchessMessages, HaveTheirTexts) {
  const shell::MessageLines lines = message_lines(GetParam().code);
  // Comparing whole vectors checks the number of lines as well as their words.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), GetParam().lines);
}

// Code 0 means no refusal and has no text. Code 5 belongs to no complaint and must also give an
// empty list rather than someone else's lines.
INSTANTIATE_TEST_SUITE_P(
    Duchess, DuchessMessages,
    testing::Values(MessageCase{kNoCardsHere, {"There are", "no cards here."}},
                    MessageCase{kRedealOnlyAfterScavenging, {"Redeal only", "after 'scavenging'."}},
                    MessageCase{kNoMoreRedeals,
                                {"There are no more", "cards and you only", "get three redeals."}},
                    MessageCase{kWillNotPlay, {"That card", "will not play"}}, MessageCase{0, {}},
                    MessageCase{5, {}}));

}  // namespace
}  // namespace duchess
