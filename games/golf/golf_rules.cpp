// Golf's rules: dealing, key commands, and the tests a play or a turn must pass, in order.
#include "golf_rules.h"

namespace golf {

// Keeps the rules as functions over a GolfTable, apart from any drawing. command() decodes a key,
// asks the matching refusal function, and only on 0 calls the function that changes the table.
// Those changing functions test nothing themselves, so a caller must get the 0 first. The result
// carries the new table, the refusal and what there is to draw.
Integer score(const GolfTable& table) {
  Integer total = 0;
  for (int column = 1; column <= kColumns; ++column) total += table.pile_count[column];
  return total;
}

Integer in_hand(const GolfTable& table) {
  return kHandEmpty - table.next_card;
}

Integer played(const GolfTable& table) {
  return shell::kCardsPerPack - score(table) - in_hand(table);
}

void deal(const shell::Deck& deck, GolfTable& table) {
  // Clears whatever an earlier game left before the new cards go in.
  table = GolfTable{};
  int n = 1;
  for (int depth = 1; depth <= kDepths; ++depth) {
    for (int column = 1; column <= kColumns; ++column) {
      // Cards go row by row from deck[1]: with seven columns, column 3 at depth 2 gets deck[10].
      table.tableau[column][depth] = deck[n];
      table.pile_count[column] = static_cast<Integer>(depth);
      ++n;
    }
  }
  table.foundation_rank = rank_of(deck[kFoundationPosition]);
  table.next_card = kFirstHandPosition;
  table.cursor_column = 1;
  table.deck = deck;
}

Command command_for(const Text& answer) {
  switch (shell::direction_of(answer)) {
    case shell::Direction::Left:
      return Command::Left;
    case shell::Direction::Right:
      return Command::Right;
    case shell::Direction::Down:
      // The down arrow plays to the foundation just as F does; the up arrow does nothing.
      return Command::Foundation;
    case shell::Direction::Up:
    case shell::Direction::None:
      break;
  }
  if (answer == "F" || answer == "f") return Command::Foundation;
  Text upper = answer;
  UPS(upper);
  if (upper == "N") return Command::NextCard;
  if (upper == "Q") return Command::Quit;
  return Command::None;
}

void move_cursor(GolfTable& table, int step) {
  int column = table.cursor_column + step;
  // Wraps for steps of one: left from column 1 goes to the last column, right from the last to
  // column 1.
  if (column < 1) column = kColumns;
  if (column > kColumns) column = 1;
  table.cursor_column = static_cast<Integer>(column);
}

Integer foundation_refusal(const GolfTable& table) {
  return foundation_refusal(table, table.cursor_column);
}

Integer foundation_refusal(const GolfTable& table, Integer column) {
  // Before the column is looked at: a king refuses even an empty column.
  if (table.foundation_rank == kKing) return kNothingOnKing;
  // Has to precede the read below, since an empty pile has no bottom card.
  if (table.pile_count[column] == 0) return kNoCardsHere;
  const Integer rank = rank_of(table.tableau[column][table.pile_count[column]]);
  // Comes before the general test so that an ace gets its own complaint; a king on an ace is
  // refused here too, as ranks do not wrap round.
  if (table.foundation_rank == kAce && rank != kTwo) return kOnlyTwoOnAce;
  // One up or one down, whatever the suit: a 7 takes a 6 or an 8.
  if (rank == table.foundation_rank + 1 || rank == table.foundation_rank - 1) return 0;
  return kRankNotNext;
}

Play play_to_foundation(GolfTable& table) {
  const Integer column = table.cursor_column;
  const Integer depth = table.pile_count[column];
  const Play play{table.tableau[column][depth], column, depth};
  table.foundation_rank = rank_of(play.card);
  // Lowering the count is what removes the card; its slot in the tableau keeps the old value, so
  // read no deeper than pile_count.
  table.pile_count[column] = static_cast<Integer>(depth - 1);
  return play;
}

Integer next_card_refusal(const GolfTable& table) {
  // kHandEmpty is one past the last hand position, which is also why in_hand() is a plain
  // subtraction.
  return table.next_card == kHandEmpty ? kNoMoreCards : 0;
}

Integer turn_next_card(GolfTable& table, const shell::Deck& deck) {
  const Integer card = deck[table.next_card];
  // No rank test applies to a turned card, so a turn is the way on from a king.
  table.foundation_rank = rank_of(card);
  ++table.next_card;
  return card;
}

Outcome command(const GolfTable& table, const Text& key) {
  Outcome out{table};
  // Changes go to this copy, while the refusals are tested on the caller's table, which stays as
  // it was.
  GolfTable& after = out.table;
  const Command command = command_for(key);
  switch (command) {
    case Command::Left:
    case Command::Right:
      move_cursor(after, command == Command::Left ? -1 : +1);
      out.move.kind = Move::Kind::Cursor;
      break;
    case Command::Foundation:
      out.next = shell::Next::Refresh;
      out.refusal = foundation_refusal(table);
      // play_to_foundation() changes the copy and returns the card with its old place for the
      // drawing. On a refusal neither the copy nor the move is touched.
      if (out.refusal == 0) out.move = {Move::Kind::Foundation, play_to_foundation(after)};
      break;
    case Command::NextCard:
      out.next = shell::Next::Refresh;
      out.refusal = next_card_refusal(table);
      if (out.refusal == 0)
        out.move = {Move::Kind::NextCard, {}, turn_next_card(after, table.deck)};
      break;
    case Command::Quit:
      out.next = shell::Next::Menu;
      break;
    case Command::None:
      break;
  }
  return out;
}

}  // namespace golf
