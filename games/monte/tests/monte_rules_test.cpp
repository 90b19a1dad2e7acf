// Monte Carlo's rules without a screen: the deal, the keys, the cursor, the neighbour test, every
// outcome of a mark in its order of tests, closing up the board, the counts and the complaints.
#include "monte_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "key_cases.h"
#include "monte_messages.h"

namespace monte {
namespace {

// Each test builds a MonteTable, drives it through the rule functions and compares its fields
// afterwards. Most tables come from deck_in_pack_order through deal, so the card expected at a
// place follows from its place number; table_with first swaps chosen cards in, and mark_at puts
// the cursor on a place before marking it. Consolidation tests hand the deck in again, because the
// hand cards are drawn from it starting at next_card. Where a test sets next_card or in_play
// directly, it skips play to reach a late stage of the game.
shell::Deck deck_in_pack_order() {
  // Position 0 holds no card, so the cards sit at 1 to 52 and a deck position equals the place
  // number it is dealt to.
  shell::Deck deck(53, 0);
  int k = 1;
  for (int suit = 1; suit <= 4; ++suit) {
    // The hundreds give the suit and the rest the rank: position 13 is 113, position 14 is 201 and
    // position 52 is 413.
    for (int rank = 1; rank <= 13; ++rank) deck[k++] = static_cast<Integer>(100 * suit + rank);
  }
  return deck;
}

// The deck position of a place in reading order.
int place_number(int row, int col) {
  // Places (2, 5) and (3, 1) give 10 and 11: consecutive in reading order although they lie at
  // opposite ends of two rows.
  return 5 * (row - 1) + col;
}

// The board's cards in reading order, 0 for an empty place.
std::vector<Integer> reading_order(const MonteTable& table) {
  std::vector<Integer> cards;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) cards.push_back(table.board[r][c]);
  }
  return cards;
}

TEST(MonteDeal, FillsTheBoardInReadingOrderAndClearsWhatWentBefore) {
  const shell::Deck deck = deck_in_pack_order();
  MonteTable table;
  // Values left over from a game in progress, all different from a fresh deal, so that a field
  // deal forgot to reset would show.
  table.marked = 1;
  table.first_mark = {7, 3, 3};
  table.cursor_row = 4;
  table.cursor_col = 2;
  table.in_play = 10;
  table.next_card = 53;
  deal(deck, table);
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      EXPECT_EQ(table.board[r][c], deck[place_number(r, c)]) << r << "," << c;
    }
  }
  // The board takes positions 1 to 25, so the hand starts at 26 and holds 52 - 25 = 27 cards.
  // in_play counts board and hand together, hence 52.
  EXPECT_EQ(table.next_card, 26);
  EXPECT_EQ(table.in_play, 52);
  EXPECT_EQ(table.marked, 0);
  EXPECT_EQ(table.cursor_row, 1);
  EXPECT_EQ(table.cursor_col, 1);
  EXPECT_EQ(hand_count(table), 27);
  EXPECT_EQ(board_count(table), 25);
  EXPECT_EQ(score(table), 0);
  EXPECT_FALSE(won(table));
}

class MonteKeys : public testing::TestWithParam<key_cases::KeyCase<Command>> {};

TEST_P(MonteKeys, MapToTheirCommands) {
  EXPECT_EQ(command_for(GetParam().answer), GetParam().command);
}

INSTANTIATE_TEST_SUITE_P(
    Monte, MonteKeys,
    testing::ValuesIn(key_cases::cases<Command>(
        {.left = Command::Left,
         .right = Command::Right,
         .up = Command::Up,
         .down = Command::Down,
         .letters = {{'n', Command::NextCards}, {'x', Command::Mark}, {'q', Command::Quit}},
         .other = Command::None})));

// A starting place, the command given there and the place the cursor must reach.
struct CursorCase {
  Integer row, col;
  Command direction;
  Integer to_row, to_col;
};

class MonteCursor : public testing::TestWithParam<CursorCase> {};

TEST_P(MonteCursor, MovesAndWrapsRound) {
  const CursorCase m = GetParam();
  // No deal is needed, since the test sets and compares only the cursor's two fields.
  MonteTable table;
  table.cursor_row = m.row;
  table.cursor_col = m.col;
  move_cursor(table, m.direction);
  EXPECT_EQ(table.cursor_row, m.to_row);
  EXPECT_EQ(table.cursor_col, m.to_col);
}

INSTANTIATE_TEST_SUITE_P(
    Monte, MonteCursor,
    testing::Values(
        // Right and left follow reading order, round from the last place to the first.
        CursorCase{1, 1, Command::Right, 1, 2}, CursorCase{2, 5, Command::Right, 3, 1},
        CursorCase{5, 5, Command::Right, 1, 1}, CursorCase{3, 3, Command::Left, 3, 2},
        CursorCase{3, 1, Command::Left, 2, 5}, CursorCase{1, 1, Command::Left, 5, 5},
        // Down and up keep the column and wrap within it.
        CursorCase{1, 3, Command::Down, 2, 3}, CursorCase{5, 4, Command::Down, 1, 4},
        CursorCase{2, 2, Command::Up, 1, 2}, CursorCase{1, 5, Command::Up, 5, 5},
        // Nothing else moves it.
        CursorCase{4, 4, Command::Mark, 4, 4}, CursorCase{4, 4, Command::NextCards, 4, 4}));

// The wrapping cases above check single steps; this one shows that the steps form one closed round
// through the whole board, without a shorter loop inside it.
TEST(MonteCursor, TwentyFiveStepsRightOrLeftComeBackRound) {
  for (const Command direction : {Command::Right, Command::Left}) {
    MonteTable table;
    table.cursor_row = 2;
    table.cursor_col = 4;
    std::vector<std::pair<Integer, Integer>> seen;
    for (int step = 0; step < kPlaces; ++step) {
      move_cursor(table, direction);
      seen.emplace_back(table.cursor_row, table.cursor_col);
    }
    // This has to come before the sort, which loses the order of the steps. Going right from (2,
    // 4), the first step reaches (2, 5) and the 25th must be back at (2, 4).
    EXPECT_EQ(seen.back(), std::make_pair(Integer{2}, Integer{4}));
    std::sort(seen.begin(), seen.end());
    // Sorting brings equal places side by side, so finding no equal neighbours among 25 entries
    // means that no place was visited twice.
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "every place once";
  }
}

// Two places and the answer expected for them. Several cases differ only in which place comes
// first or in direction, as the test must not depend on reading order.
struct NeighbourCase {
  Integer r1, c1, r2, c2;
  Adjacency expected;
};

class MonteNeighbours : public testing::TestWithParam<NeighbourCase> {};

TEST_P(MonteNeighbours, AreAtMostOneRowAndOneColumnApart) {
  const NeighbourCase n = GetParam();
  EXPECT_EQ(neighbour_test(n.r1, n.c1, n.r2, n.c2), n.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Monte, MonteNeighbours,
    testing::Values(
        // All eight around a middle place.
        NeighbourCase{3, 3, 2, 2, Adjacency::Neighbours},
        NeighbourCase{3, 3, 2, 3, Adjacency::Neighbours},
        NeighbourCase{3, 3, 2, 4, Adjacency::Neighbours},
        NeighbourCase{3, 3, 3, 2, Adjacency::Neighbours},
        NeighbourCase{3, 3, 3, 4, Adjacency::Neighbours},
        NeighbourCase{3, 3, 4, 2, Adjacency::Neighbours},
        NeighbourCase{3, 3, 4, 3, Adjacency::Neighbours},
        NeighbourCase{3, 3, 4, 4, Adjacency::Neighbours},
        NeighbourCase{3, 3, 3, 3, Adjacency::SamePlace},
        NeighbourCase{1, 1, 1, 1, Adjacency::SamePlace},
        // Two apart in a row, a column or a diagonal.
        NeighbourCase{3, 3, 1, 3, Adjacency::NotNeighbours},
        NeighbourCase{3, 3, 5, 3, Adjacency::NotNeighbours},
        NeighbourCase{3, 3, 3, 1, Adjacency::NotNeighbours},
        NeighbourCase{3, 3, 3, 5, Adjacency::NotNeighbours},
        NeighbourCase{3, 3, 5, 5, Adjacency::NotNeighbours},
        NeighbourCase{3, 3, 1, 4, Adjacency::NotNeighbours},
        // Next in reading order across a row's end, but the board does not wrap.
        NeighbourCase{2, 5, 3, 1, Adjacency::NotNeighbours},
        NeighbourCase{3, 1, 2, 5, Adjacency::NotNeighbours},
        NeighbourCase{1, 1, 5, 1, Adjacency::NotNeighbours},
        NeighbourCase{1, 1, 5, 5, Adjacency::NotNeighbours},
        // Corners and edges.
        NeighbourCase{1, 1, 2, 2, Adjacency::Neighbours},
        NeighbourCase{5, 5, 4, 4, Adjacency::Neighbours},
        NeighbourCase{1, 5, 2, 4, Adjacency::Neighbours},
        NeighbourCase{5, 1, 5, 2, Adjacency::Neighbours}));

// A dealt board with chosen cards at chosen places.
MonteTable table_with(const std::vector<std::pair<int, Integer>>& cards_at_places) {
  shell::Deck deck = deck_in_pack_order();
  // With 307 wanted at place 13, the search finds it at position 33; the swap puts it at 13 and
  // moves 113 to 33. Later swaps work on the deck as earlier ones left it, so the places and the
  // cards in one list must be distinct.
  for (const auto& [place, card] : cards_at_places) {
    // Swap the wanted card into its place, so the deck stays whole.
    const auto found = std::find(deck.begin() + 1, deck.end(), card);
    // The search starts at position 1 to pass over the unused entry. The wanted card has to be one
    // of the 52, because the result is dereferenced directly.
    std::swap(*found, deck[place]);
  }
  MonteTable table;
  // The shuffled-about deck ends with this function. A test that goes on to consolidate must
  // supply a deck whose remaining hand positions match.
  deal(deck, table);
  return table;
}

// mark_card takes its place from the cursor, so the cursor must be set first. It stays there after
// the call.
MarkOutcome mark_at(MonteTable& table, Integer row, Integer col) {
  table.cursor_row = row;
  table.cursor_col = col;
  return mark_card(table);
}

// The first card and its place, the second card and its place, then the outcome of the second
// mark.
struct PairCase {
  // Used as the last part of the test's name, so it must be unique within the list and made of
  // letters, digits and underscores.
  const char* name;
  Integer first_card, r1, c1;
  Integer second_card, r2, c2;
  MarkOutcome outcome;
};

class MontePairs : public testing::TestWithParam<PairCase> {};

TEST_P(MontePairs, TheSecondMarkDecides) {
  const PairCase p = GetParam();
  MonteTable table = table_with(
      {{place_number(p.r1, p.c1), p.first_card}, {place_number(p.r2, p.c2), p.second_card}});
  // Taken before any mark, as the reference for what the two marks may change.
  const MonteTable dealt = table;
  // An assertion that stops the test: without a pending first mark, the second call would itself
  // be a first mark and the checks below would mean nothing.
  ASSERT_EQ(mark_at(table, p.r1, p.c1), MarkOutcome::FirstMarked);
  EXPECT_EQ(table.marked, 1);
  EXPECT_EQ(table.first_mark.rank, rank_of(p.first_card));
  EXPECT_EQ(table.first_mark.row, p.r1);
  EXPECT_EQ(table.first_mark.col, p.c1);
  EXPECT_EQ(table.board, dealt.board) << "a first mark takes nothing away";

  EXPECT_EQ(mark_at(table, p.r2, p.c2), p.outcome);
  EXPECT_EQ(table.marked, 0) << "whatever the outcome";
  // The second mark is recorded for refused pairs too, not only for removed ones.
  EXPECT_EQ(table.second_mark.rank, rank_of(p.second_card));
  EXPECT_EQ(table.second_mark.row, p.r2);
  EXPECT_EQ(table.second_mark.col, p.c2);
  // Starting from the full dealt board and clearing only the pair makes the comparison cover all
  // other places as well.
  MonteTable expected = dealt;
  if (p.outcome == MarkOutcome::Removed) {
    expected.board[p.r1][p.c1] = 0;
    expected.board[p.r2][p.c2] = 0;
  }
  EXPECT_EQ(table.board, expected.board);
  // A removed pair lowers the count by two, from 52 to 50; a refusal leaves it alone.
  EXPECT_EQ(table.in_play, p.outcome == MarkOutcome::Removed ? 50 : 52);
  EXPECT_EQ(table.next_card, 26) << "marks never touch the hand";
}

// The two NotAdjacent cases use equal ranks, so only the places can refuse them: 209 and 409 are
// both nines, but columns 1 and 3 are two apart. The removed pairs cover a diagonal, a row, a
// column and a second card above the first.
INSTANTIATE_TEST_SUITE_P(
    Monte, MontePairs,
    testing::Values(PairCase{"diagonal_sevens", 107, 2, 2, 307, 3, 3, MarkOutcome::Removed},
                    PairCase{"side_by_side", 405, 4, 1, 205, 4, 2, MarkOutcome::Removed},
                    PairCase{"one_above_the_other", 113, 1, 5, 413, 2, 5, MarkOutcome::Removed},
                    PairCase{"marked_upwards", 301, 5, 3, 101, 4, 4, MarkOutcome::Removed},
                    PairCase{"across_a_row_end", 107, 2, 5, 307, 3, 1, MarkOutcome::NotAdjacent},
                    PairCase{"two_apart", 209, 1, 1, 409, 1, 3, MarkOutcome::NotAdjacent},
                    PairCase{"seven_and_eight", 107, 3, 3, 108, 3, 4, MarkOutcome::NotEqual},
                    // The rank is looked at before the places.
                    PairCase{"far_and_unequal", 102, 1, 1, 213, 5, 5, MarkOutcome::NotEqual}),
    [](const auto& info) { return std::string(info.param.name); });

// A card has the same rank as itself, so the rank test lets it through and the place test has to
// catch it. The refusal also drops the pending mark, which is why a third mark counts as a first.
TEST(MonteMark, TheSameCardTwiceIsAlreadySelectedAndStays) {
  MonteTable table = table_with({});
  const MonteTable dealt = table;
  EXPECT_EQ(mark_at(table, 3, 2), MarkOutcome::FirstMarked);
  EXPECT_EQ(mark_at(table, 3, 2), MarkOutcome::SamePlace);
  EXPECT_EQ(table.marked, 0);
  EXPECT_EQ(table.board, dealt.board);
  EXPECT_EQ(table.in_play, 52);
  // The next X starts a new pair.
  EXPECT_EQ(mark_at(table, 3, 2), MarkOutcome::FirstMarked);
}

// Four sixes make two pairs: (1, 1) with (1, 2), removed to leave two gaps, and (2, 2) with (3, 3)
// on a diagonal, kept for the part with a pending mark.
TEST(MonteMark, AnEmptyPlaceRefusesAndKeepsAPendingMark) {
  MonteTable table = table_with({{place_number(1, 1), 106},
                                 {place_number(1, 2), 206},
                                 {place_number(2, 2), 306},
                                 {place_number(3, 3), 406}});
  ASSERT_EQ(mark_at(table, 1, 1), MarkOutcome::FirstMarked);
  ASSERT_EQ(mark_at(table, 1, 2), MarkOutcome::Removed);

  // With nothing marked.
  EXPECT_EQ(mark_at(table, 1, 1), MarkOutcome::NoCard);
  EXPECT_EQ(table.marked, 0);
  // With one card marked: it stays marked, and the next card is taken as the second mark.
  ASSERT_EQ(mark_at(table, 2, 2), MarkOutcome::FirstMarked);
  // The gap lies next to the marked card, so it is the missing card that refuses, not the
  // distance.
  EXPECT_EQ(mark_at(table, 1, 2), MarkOutcome::NoCard);
  EXPECT_EQ(table.marked, 1);
  EXPECT_EQ(table.first_mark.row, 2);
  EXPECT_EQ(table.first_mark.col, 2);
  EXPECT_EQ(mark_at(table, 3, 3), MarkOutcome::Removed);
  // Two pairs are gone: 52 - 4 = 48 in play, made up of 21 on the board and 27 in the hand.
  EXPECT_EQ(table.in_play, 48);
  EXPECT_EQ(score(table), 4);
  EXPECT_EQ(board_count(table), 21);
  EXPECT_EQ(hand_count(table), 27) << "removed places wait for N";
}

TEST(MonteMark, EachOutcomeHasItsComplaint) {
  EXPECT_EQ(message_for(MarkOutcome::NotEqual), kNotEqual);
  EXPECT_EQ(message_for(MarkOutcome::NotAdjacent), kNotAdjacent);
  EXPECT_EQ(message_for(MarkOutcome::SamePlace), kAlreadySelected);
  EXPECT_EQ(message_for(MarkOutcome::NoCard), kNoCardToMark);
  // An outcome that goes through gives 0, which lies outside the codes 1 to 4 that have texts.
  EXPECT_EQ(message_for(MarkOutcome::FirstMarked), 0);
  EXPECT_EQ(message_for(MarkOutcome::Removed), 0);
}

// The codes are plain numbers in the cases, so a change in the numbering of the messages shows up
// here.
struct MessageCase {
  Integer code;
  std::string first, second;
};

class MonteMessages : public testing::TestWithParam<MessageCase> {};

TEST_P(MonteMessages, HaveTheirTexts) {
  const MessageCase m = GetParam();
  const shell::MessageLines lines = message_lines(m.code);
  // Stops the test if the count is wrong, since both lines are indexed below.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], m.first);
  EXPECT_EQ(lines[1], m.second);
  // Inside the message window from column 10: at most 20 characters.
  EXPECT_LE(lines[0].size(), 20u);
  EXPECT_LE(lines[1].size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(Monte, MonteMessages,
                         testing::Values(MessageCase{1, "The two cards marked", "are not equal."},
                                         MessageCase{2, "The two cards marked",
                                                     "are not adjacent."},
                                         MessageCase{3, "You have already", "selected that card."},
                                         MessageCase{4, "There are no cards", "here to mark."}));

// Empties places as removed pairs would.
void remove_places(MonteTable& table, const std::vector<std::pair<int, int>>& places) {
  // Only the board and in_play change: ranks and neighbours are not tested, and next_card and the
  // marks stay as they are.
  for (const auto& [r, c] : places) table.board[r][c] = 0;
  // The count drops by the length of the list, so a place named twice, or one already empty, would
  // be counted without a card leaving.
  table.in_play = static_cast<Integer>(table.in_play - places.size());
}

// A full board has no gaps to close or fill, so no hand card may be drawn. The cursor is moved
// away first to show that it goes home to (1, 1).
TEST(MonteConsolidation, RightAfterTheDealChangesNothingButTheCursor) {
  const shell::Deck deck = deck_in_pack_order();
  MonteTable table;
  deal(deck, table);
  const MonteTable dealt = table;
  table.cursor_row = 4;
  table.cursor_col = 5;
  consolidate(table, deck);
  EXPECT_EQ(table.board, dealt.board);
  EXPECT_EQ(table.cursor_row, 1);
  EXPECT_EQ(table.cursor_col, 1);
  EXPECT_EQ(hand_count(table), 27);
  EXPECT_EQ(board_count(table), 25);
  EXPECT_EQ(score(table), 0);
}

TEST(MonteConsolidation, ThreePairsGoneCloseUpAndSixHandCardsFollow) {
  const shell::Deck deck = deck_in_pack_order();
  MonteTable table;
  deal(deck, table);
  const std::vector<Integer> before = reading_order(table);
  // These are places 2, 8, 15, 16, 24 and 25: gaps inside rows, a run across a row's end and a run
  // at the end of the board.
  remove_places(table, {{1, 2}, {2, 3}, {3, 5}, {4, 1}, {5, 4}, {5, 5}});
  std::vector<Integer> kept;
  for (Integer card : reading_order(table)) {
    if (card != 0) kept.push_back(card);
  }
  ASSERT_EQ(kept.size(), 19u);
  consolidate(table, deck);
  const std::vector<Integer> after = reading_order(table);
  for (int p = 0; p < 19; ++p) EXPECT_EQ(after[p], kept[p]) << "place " << p + 1;
  // Places 20 to 25 take the first six hand cards in order, deck[26] to deck[31], which leaves 52
  // - 31 = 21 in the hand.
  for (int p = 19; p < 25; ++p) EXPECT_EQ(after[p], deck[26 + p - 19]) << "place " << p + 1;
  EXPECT_EQ(hand_count(table), 21);
  EXPECT_EQ(board_count(table), 25);
  EXPECT_EQ(score(table), 6);
  // Guards against a board that was simply put back as it had been dealt.
  EXPECT_NE(after, before);
}

TEST(MonteConsolidation, AShortHandLeavesTheLastPlacesEmpty) {
  const shell::Deck deck = deck_in_pack_order();
  MonteTable table;
  deal(deck, table);
  // Only next_card is moved, so in_play no longer equals board plus hand; the score is therefore
  // not checked in this test.
  table.next_card = 50;  // three cards left in the hand
  remove_places(table, {{1, 1}, {1, 2}, {5, 4}, {5, 5}});
  consolidate(table, deck);
  const std::vector<Integer> after = reading_order(table);
  // Places 1 and 2 are gone, so everything moves up by two: place 1 gets deck[3] and place 21 gets
  // deck[23].
  for (int p = 0; p < 21; ++p) EXPECT_EQ(after[p], deck[p + 3]) << "place " << p + 1;
  EXPECT_EQ(after[21], deck[50]);
  EXPECT_EQ(after[22], deck[51]);
  EXPECT_EQ(after[23], deck[52]);
  // There are four gaps but three cards, so drawing has to stop after deck[52], the deck's last
  // entry.
  EXPECT_EQ(after[24], 0);
  EXPECT_EQ(hand_count(table), 0);
  EXPECT_EQ(board_count(table), 24);
  EXPECT_EQ(table.next_card, kHandEmpty);
}

TEST(MonteConsolidation, WithTheHandEmptyOnlyClosesUp) {
  const shell::Deck deck = deck_in_pack_order();
  MonteTable table;
  deal(deck, table);
  table.next_card = kHandEmpty;
  remove_places(table, {{2, 2}, {3, 3}});
  consolidate(table, deck);
  const std::vector<Integer> after = reading_order(table);
  EXPECT_EQ(board_count(table), 23);
  EXPECT_EQ(hand_count(table), 0);
  // With places 7 and 13 closed up, the last card moves from place 25 to 23.
  EXPECT_EQ(after[22], deck[25]);
  EXPECT_EQ(after[23], 0);
  EXPECT_EQ(after[24], 0);
  // Again: nothing moves, nothing comes.
  const MonteTable closed = table;
  consolidate(table, deck);
  EXPECT_EQ(table.board, closed.board);
  EXPECT_EQ(table.next_card, kHandEmpty);
}

// The mark goes even though this full board moves no card. A mark kept across a closing-up could
// point to a place that now holds a different card.
TEST(MonteConsolidation, ForgetsAPendingMark) {
  const shell::Deck deck = deck_in_pack_order();
  MonteTable table;
  deal(deck, table);
  ASSERT_EQ(mark_at(table, 2, 2), MarkOutcome::FirstMarked);
  consolidate(table, deck);
  EXPECT_EQ(table.marked, 0);
  EXPECT_EQ(mark_at(table, 4, 4), MarkOutcome::FirstMarked) << "the next X starts a new pair";
  EXPECT_EQ(table.first_mark.row, 4);
}

TEST(MonteConsolidation, HandCardsComeOnlyWithN) {
  MonteTable table = table_with({{place_number(1, 1), 106}, {place_number(1, 2), 206}});
  // A fresh deck will do: bringing the two sixes to places 1 and 2 touched only positions 1, 2, 6
  // and 19, so positions 51 and 52 hold the same cards in both decks.
  shell::Deck deck = deck_in_pack_order();
  table.next_card = 51;  // two left
  ASSERT_EQ(hand_count(table), 2);
  ASSERT_EQ(mark_at(table, 1, 1), MarkOutcome::FirstMarked);
  ASSERT_EQ(mark_at(table, 1, 2), MarkOutcome::Removed);
  // Taking the pair leaves two gaps and the hand as it was; the two hand cards then fill them
  // exactly.
  EXPECT_EQ(hand_count(table), 2);
  EXPECT_EQ(board_count(table), 23);
  consolidate(table, deck);
  EXPECT_EQ(hand_count(table), 0);
  EXPECT_EQ(board_count(table), 25);
}

// Set up by hand instead of dealt: two cards of rank 12 on a diagonal and no hand. in_play is set
// to 2 to agree with that, so removing the pair brings it to 0 and the score to 52.
TEST(MonteScore, TheLastPairEmptiesTheBoardAndWins) {
  MonteTable table;
  table.next_card = kHandEmpty;
  table.in_play = 2;
  table.board[4][4] = 112;
  table.board[5][5] = 312;
  EXPECT_FALSE(won(table));
  ASSERT_EQ(mark_at(table, 4, 4), MarkOutcome::FirstMarked);
  ASSERT_EQ(mark_at(table, 5, 5), MarkOutcome::Removed);
  EXPECT_TRUE(won(table));
  EXPECT_EQ(score(table), 52);
  EXPECT_EQ(board_count(table), 0);
  EXPECT_EQ(hand_count(table), 0);
}

}  // namespace
}  // namespace monte
