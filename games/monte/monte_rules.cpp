// Monte Carlo's rules: dealing, key commands, the cursor, marking and removing pairs, closing up.
#include "monte_rules.h"

namespace monte {

// Plays the game as functions on a MonteTable that keep no state of their own. `deal` fills a
// table, then `command` takes one key at a time: it copies the table, lets move_cursor, mark_card
// or consolidate change the copy, and returns it with a complaint code and the next step for the
// key loop. A pair takes two X keys, so `marked` and `first_mark` carry the first one from call to
// call. Drawn cards stay in `deck`; only next_card moves on, from 26 up to 53.
Integer hand_count(const MonteTable& table) {
  return static_cast<Integer>(kHandEmpty - table.next_card);
}

Integer board_count(const MonteTable& table) {
  Integer count = 0;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      if (table.board[r][c] != 0) ++count;
    }
  }
  return count;
}

// in_play falls by 2 with each pair: the score is 0 after the deal and 52 - 50 = 2 after the first
// pair.
Integer score(const MonteTable& table) {
  return static_cast<Integer>(shell::kCardsPerPack - table.in_play);
}

// N fills the board to 25 while the hand lasts, and pairs leave in twos, so an odd board cannot
// reach 0 before the hand does.
bool won(const MonteTable& table) {
  return board_count(table) == 0;
}

void deal(const shell::Deck& deck, MonteTable& table) {
  // Resets the cursor, in_play and any mark left from the last game.
  table = MonteTable{};
  int n = 1;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) table.board[r][c] = deck[n++];
  }
  table.next_card = static_cast<Integer>(n);
  table.deck = deck;
}

Command command_for(const Text& answer) {
  switch (shell::direction_of(answer)) {
    case shell::Direction::Left:
      return Command::Left;
    case shell::Direction::Right:
      return Command::Right;
    case shell::Direction::Down:
      return Command::Down;
    case shell::Direction::Up:
      return Command::Up;
    case shell::Direction::None:
      break;
  }
  // UPS works in place, so it gets a copy of the const answer.
  Text upper = answer;
  UPS(upper);
  if (upper == "N") return Command::NextCards;
  if (upper == "X") return Command::Mark;
  if (upper == "Q") return Command::Quit;
  return Command::None;
}

void move_cursor(MonteTable& table, Command direction) {
  int row = table.cursor_row, col = table.cursor_col;
  switch (direction) {
    case Command::Right:
      // Right from (5,5): column 6 becomes 1, then row 6 becomes 1, which gives (1,1).
      if (++col > kColumns) {
        col = 1;
        if (++row > kRows) row = 1;
      }
      break;
    case Command::Left:
      if (--col < 1) {
        col = kColumns;
        if (--row < 1) row = kRows;
      }
      break;
    case Command::Down:
      if (++row > kRows) row = 1;
      break;
    case Command::Up:
      if (--row < 1) row = kRows;
      break;
    default:
      break;
  }
  table.cursor_row = static_cast<Integer>(row);
  table.cursor_col = static_cast<Integer>(col);
}

Adjacency neighbour_test(Integer r1, Integer c1, Integer r2, Integer c2) {
  if (c2 == c1) {
    if (r2 == r1 - 1 || r2 == r1 + 1) return Adjacency::Neighbours;
    if (r2 == r1) return Adjacency::SamePlace;
  }
  // (2,5) and (3,1) follow each other in reading order, yet their columns are 4 apart, so they
  // fail here.
  if (c2 == c1 - 1 || c2 == c1 + 1) {
    if (r2 == r1 - 1 || r2 == r1 || r2 == r1 + 1) return Adjacency::Neighbours;
  }
  return Adjacency::NotNeighbours;
}

MarkOutcome mark_card(MonteTable& table) {
  const Integer row = table.cursor_row, col = table.cursor_col;
  const Integer card = table.board[row][col];
  // An empty place: a card already marked stays marked.
  if (card == 0) return MarkOutcome::NoCard;
  const Mark mark{rank_of(card), row, col};
  if (table.marked == 0) {
    table.first_mark = mark;
    table.marked = 1;
    return MarkOutcome::FirstMarked;
  }
  table.second_mark = mark;
  // Cleared before the verdict, so a refused second X also ends the attempt and the next X marks a
  // first card.
  table.marked = 0;
  // The rank before the places, so one card marked twice reaches the neighbour test.
  if (mark.rank != table.first_mark.rank) return MarkOutcome::NotEqual;
  const Mark& first = table.first_mark;
  switch (neighbour_test(first.row, first.col, mark.row, mark.col)) {
    case Adjacency::NotNeighbours:
      return MarkOutcome::NotAdjacent;
    case Adjacency::SamePlace:
      return MarkOutcome::SamePlace;
    case Adjacency::Neighbours:
      break;
  }
  table.in_play = static_cast<Integer>(table.in_play - 2);
  table.board[first.row][first.col] = 0;
  table.board[mark.row][mark.col] = 0;
  return MarkOutcome::Removed;
}

Integer message_for(MarkOutcome outcome) {
  switch (outcome) {
    case MarkOutcome::NoCard:
      return kNoCardToMark;
    case MarkOutcome::NotEqual:
      return kNotEqual;
    case MarkOutcome::NotAdjacent:
      return kNotAdjacent;
    case MarkOutcome::SamePlace:
      return kAlreadySelected;
    case MarkOutcome::FirstMarked:
    case MarkOutcome::Removed:
      break;
  }
  return 0;
}

void consolidate(MonteTable& table, const shell::Deck& deck) {
  // A separate copy, since the loop below overwrites the board. With 19 cards left and next_card
  // 26, places 1 to 19 take them, places 20 to 25 take deck(26) to deck(31), and next_card ends at
  // 32.
  std::array<Integer, kPlaces + 1> gathered{};
  int k = 0;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      if (table.board[r][c] != 0) gathered[++k] = table.board[r][c];
    }
  }
  int m = 1;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      Integer& place = table.board[r][c];
      if (m <= k) {
        place = gathered[m++];
      } else if (table.next_card < kHandEmpty) {
        place = deck[table.next_card];
        ++table.next_card;
      } else {
        place = 0;
      }
    }
  }
  // The marks name places, which may now hold other cards.
  table.marked = 0;
  table.cursor_row = 1;
  table.cursor_col = 1;
}

Outcome command(const MonteTable& table, const Text& key) {
  Outcome out{table};
  MonteTable& after = out.table;
  const Command command = command_for(key);
  switch (command) {
    case Command::Left:
    case Command::Right:
    case Command::Down:
    case Command::Up:
      move_cursor(after, command);
      out.move.kind = Move::Kind::Cursor;
      break;
    case Command::NextCards:
      consolidate(after, table.deck);
      out.move.kind = Move::Kind::NextCards;
      out.next = shell::Next::Refresh;
      break;
    case Command::Mark:
      out.move = {Move::Kind::Mark, mark_card(after)};
      out.refusal = message_for(out.move.mark);
      out.next = shell::Next::Refresh;
      break;
    case Command::Quit:
      out.next = shell::Next::Menu;
      break;
    case Command::None:
      break;
  }
  return out;
}

}  // namespace monte
