// Golf's rules without a screen: the deal, the keys, what fits on the foundation and in which
// order refusals are given, and the texts of the complaints.
#include "golf_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "card_words.h"
#include "golf_messages.h"
#include "key_cases.h"

namespace golf {
namespace {

shell::Deck deck_in_pack_order() {
  shell::Deck deck(53, 0);
  int k = 1;
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) deck[k++] = static_cast<Integer>(100 * suit + rank);
  }
  return deck;
}

TEST(GolfDeal, RunsRowByRowAndTurnsPosition36) {
  const shell::Deck deck = deck_in_pack_order();
  GolfTable table;
  table.cursor_column = 4;
  table.pile_count[2] = 1;
  deal(deck, table);
  EXPECT_EQ(table.tableau[1][1], deck[1]);
  EXPECT_EQ(table.tableau[7][1], deck[7]);
  EXPECT_EQ(table.tableau[1][2], deck[8]);
  EXPECT_EQ(table.tableau[7][5], deck[35]);
  for (int c = 1; c <= kColumns; ++c) EXPECT_EQ(table.pile_count[c], 5) << c;
  EXPECT_EQ(table.foundation_rank, rank_of(deck[36]));
  EXPECT_EQ(table.next_card, 37);
  EXPECT_EQ(table.cursor_column, 1);
  EXPECT_EQ(played(table), 1);
  EXPECT_EQ(in_hand(table), 16);
  EXPECT_EQ(score(table), 35);
}

// A table whose cursor column ends in a card of `column_rank` (0: the column is empty).
GolfTable table_with(Integer foundation_rank, Integer column_rank) {
  GolfTable table;
  table.cursor_column = 3;
  table.foundation_rank = foundation_rank;
  table.next_card = 40;
  if (column_rank != 0) {
    table.tableau[3][1] = 413;  // a card further up must never be judged
    table.tableau[3][2] = static_cast<Integer>(300 + column_rank);
    table.pile_count[3] = 2;
  }
  return table;
}

struct FoundationCase {
  Integer foundation_rank;
  Integer column_rank;  // 0: empty column
  Integer expected;     // 0: the card is played
};

class FoundationRule : public testing::TestWithParam<FoundationCase> {};

TEST_P(FoundationRule, GivesTheFirstRefusalThatApplies) {
  const FoundationCase c = GetParam();
  EXPECT_EQ(foundation_refusal(table_with(c.foundation_rank, c.column_rank)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Golf, FoundationRule,
    testing::Values(
        // One rank up or down, whatever the suits.
        FoundationCase{5, 6, 0}, FoundationCase{5, 4, 0}, FoundationCase{10, 11, 0},
        FoundationCase{12, 13, 0}, FoundationCase{12, 11, 0}, FoundationCase{2, 1, 0},
        FoundationCase{2, 3, 0}, FoundationCase{1, 2, 0},
        // A king takes nothing, checked before the column: empty, queen, king, ace.
        FoundationCase{13, 0, kNothingOnKing}, FoundationCase{13, 12, kNothingOnKing},
        FoundationCase{13, 13, kNothingOnKing}, FoundationCase{13, 1, kNothingOnKing},
        // An empty column comes before the ace's test.
        FoundationCase{1, 0, kNoCardsHere}, FoundationCase{7, 0, kNoCardsHere},
        // On an ace only a two, never message 5: no wrap from king to ace.
        FoundationCase{1, 13, kOnlyTwoOnAce}, FoundationCase{1, 3, kOnlyTwoOnAce},
        FoundationCase{1, 1, kOnlyTwoOnAce},
        // Everything else that is not next to the foundation.
        FoundationCase{9, 7, kRankNotNext}, FoundationCase{7, 11, kRankNotNext},
        FoundationCase{5, 5, kRankNotNext}, FoundationCase{2, 13, kRankNotNext},
        FoundationCase{12, 1, kRankNotNext}, FoundationCase{11, 13, kRankNotNext}));

TEST(GolfFoundation, APlayTakesTheBottomCardAndItsRank) {
  GolfTable table = table_with(8, 9);
  const Play play = play_to_foundation(table);
  EXPECT_EQ(play.card, 309);
  EXPECT_EQ(play.column, 3);
  EXPECT_EQ(play.depth, 2);
  EXPECT_EQ(table.pile_count[3], 1);
  EXPECT_EQ(table.foundation_rank, 9);
  // The card above is next: a king, which does not fit on a nine.
  EXPECT_EQ(foundation_refusal(table), kRankNotNext);
}

TEST(GolfNextCard, TurnsSixteenCardsThenRefuses) {
  shell::Deck deck = deck_in_pack_order();
  deck[37] = 413;  // turning onto anything is allowed, a king included
  GolfTable table;
  deal(deck, table);
  for (int turn = 0; turn < 16; ++turn) {
    ASSERT_EQ(next_card_refusal(table), 0) << turn;
    EXPECT_EQ(turn_next_card(table, deck), deck[37 + turn]);
    EXPECT_EQ(table.foundation_rank, rank_of(deck[37 + turn]));
  }
  EXPECT_EQ(in_hand(table), 0);
  EXPECT_EQ(next_card_refusal(table), kNoMoreCards);
  EXPECT_EQ(played(table), 17);
}

class GolfKeys : public testing::TestWithParam<key_cases::KeyCase<Command>> {};

TEST_P(GolfKeys, MapToTheirCommands) {
  EXPECT_EQ(command_for(GetParam().answer), GetParam().command);
}

INSTANTIATE_TEST_SUITE_P(
    Golf, GolfKeys,
    testing::ValuesIn(key_cases::cases<Command>(
        {.left = Command::Left,
         .right = Command::Right,
         .up = Command::None,
         .down = Command::Foundation,
         .letters = {{'f', Command::Foundation}, {'n', Command::NextCard}, {'q', Command::Quit}},
         .other = Command::None})));

TEST(GolfCursor, WrapsRoundAtBothEnds) {
  struct Move {
    Integer from;
    int step;
    Integer to;
  };
  for (const Move& m : {Move{1, -1, 7}, Move{7, +1, 1}, Move{3, +1, 4}, Move{3, -1, 2},
                        Move{6, +1, 7}, Move{2, -1, 1}}) {
    GolfTable table;
    table.cursor_column = m.from;
    move_cursor(table, m.step);
    EXPECT_EQ(table.cursor_column, m.to) << m.from << " " << m.step;
  }
}

struct MessageCase {
  Integer code;
  Integer foundation_rank, column_rank;
  std::string first, second;
};

class GolfMessages : public testing::TestWithParam<MessageCase> {};

TEST_P(GolfMessages, HaveTheirTexts) {
  const MessageCase c = GetParam();
  const shell::MessageLines lines =
      message_lines(c.code, table_with(c.foundation_rank, c.column_rank), shell::kRankNames);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], c.first);
  EXPECT_EQ(lines[1], c.second);
}

INSTANTIATE_TEST_SUITE_P(
    Golf, GolfMessages,
    testing::Values(MessageCase{1, 5, 6, "There are", "no more cards."},
                    MessageCase{2, 13, 0, "You can't put", "cards on a king."},
                    MessageCase{3, 1, 5, "You can only put", "a two on an ace."},
                    MessageCase{4, 6, 0, "There are", "no cards here."},
                    MessageCase{5, 9, 7, " You can't put", " sevens on nines."},
                    MessageCase{5, 7, 11, " You can't put", " jacks on sevens."},
                    MessageCase{5, 2, 13, " You can't put", " kings on twos."},
                    MessageCase{5, 12, 1, " You can't put", " aces on queens."}));

}  // namespace
}  // namespace golf
