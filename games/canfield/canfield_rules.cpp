// Canfield's rules: dealing, key commands, the tests a move must pass in order, and the moves.
#include "canfield_rules.h"

namespace canfield {

// Suits 1 and 2 are red, 3 and 4 are not. fit_refusal compares two of these answers, so it asks
// whether the colours differ, not which they are.
bool is_red(Integer suit) {
  return suit < 3;
}

bool is_tableau(Integer pile) {
  return pile >= kFirstTableau && pile <= kLastTableau;
}

// After the deal next_card is 22, which gives 53 - 22 = 31 cards; at 53 the hand is empty and this
// gives 0.
Integer in_hand(const CanfieldTable& table) {
  return kHandEmpty - table.next_card;
}

Integer score(const CanfieldTable& table) {
  Integer total = 0;
  for (int suit = 1; suit <= kSuits; ++suit) total += table.foundation_count[suit];
  return total;
}

bool won(const CanfieldTable& table) {
  for (int suit = 1; suit <= kSuits; ++suit) {
    if (table.foundation_count[suit] < kFullFoundation) return false;
  }
  return true;
}

// Works the rank out from the count. With base_rank 8, six cards give 13, the king; seven give 14,
// wrapped to 1, the ace; a full thirteen give 20 - 13 = 7. A count of 0 has no top card, so
// foundation_refusal deals with that case before it asks.
Integer foundation_top(const CanfieldTable& table, Integer suit) {
  int top = table.foundation_count[suit] + table.base_rank - 1;
  if (top > kKing) top -= kKing;
  return static_cast<Integer>(top);
}

// Depths start at 1, so the count is also the index of the last card. On an empty pile this reads
// slot 0, which holds no card; test the count first.
Integer last_card(const CanfieldTable& table, Integer pile) {
  return table.pile_cards[pile][table.pile_count[pile]];
}

void deal(const shell::Deck& deck, CanfieldTable& table) {
  // Clears counts and held cards left from an earlier game. `deck` must not be table.deck itself,
  // as this line overwrites that before any card is read.
  table = CanfieldTable{};
  for (int k = 1; k <= kReserveSize; ++k) table.pile_cards[kReserve][k] = deck[k];
  table.pile_count[kReserve] = kReserveSize;
  for (int p = kFirstTableau; p <= kLastTableau; ++p) {
    table.pile_cards[p][1] = deck[kFirstTableauPosition + p - kFirstTableau];
    table.pile_count[p] = 1;
  }
  const Integer foundation_card = deck[kFoundationPosition];
  table.base_rank = rank_of(foundation_card);
  table.foundation_count[suit_of(foundation_card)] = 1;
  for (int k = 1; k <= kWastepileDealt; ++k) {
    table.pile_cards[kWastepile][k] = deck[kFoundationPosition + k];
  }
  table.pile_count[kWastepile] = kWastepileDealt;
  table.next_card = kFirstHandPosition;
  table.cursor_pile = kWastepile;
  table.holding = 0;
  // The hand is not copied to a pile: next_cards reads it from this deck by next_card.
  table.deck = deck;
}

Command command_for(const Text& answer) {
  switch (shell::direction_of(answer)) {
    case shell::Direction::Left:
      return Command::Left;
    case shell::Direction::Right:
      return Command::Right;
    case shell::Direction::Up:
      return Command::PickUp;
    case shell::Direction::Down:
      return Command::PutDown;
    case shell::Direction::None:
      break;
  }
  // UPS changes its argument, so it works on a copy and the caller's key stays as typed.
  Text upper = answer;
  UPS(upper);
  if (upper == "N") return Command::NextCards;
  if (upper == "F") return Command::Foundation;
  if (upper == "Q") return Command::Quit;
  return Command::None;
}

// A step left from pile 2 gives 1 and wraps to 7; a step right from 7 gives 8 and wraps to 2. The
// cursor therefore never stands on the hand.
void move_cursor(CanfieldTable& table, int step) {
  int pile = table.cursor_pile + step;
  if (pile < kWastepile) pile = kLastTableau;
  if (pile > kLastTableau) pile = kWastepile;
  table.cursor_pile = static_cast<Integer>(pile);
}

// Call it after the cards have left source_pile, since it judges by the count that remains.
Repair repair_source(CanfieldTable& table) {
  const Integer pile = table.source_pile;
  if (!is_tableau(pile)) return table.pile_count[pile] > 0 ? Repair::NewTopCard : Repair::Nothing;
  if (table.pile_count[pile] > 0) return Repair::NewLastCard;
  if (table.pile_count[kReserve] == 0) return Repair::Nothing;
  // A space is filled from the reserve the moment it arises; the player has no say.
  table.pile_cards[pile][1] = last_card(table, kReserve);
  table.pile_count[pile] = 1;
  --table.pile_count[kReserve];
  return Repair::Refilled;
}

// next_cards draws a card before it tests for the end of the hand, so it needs at least one card
// in the hand or the wastepile. This refusal ensures that.
Integer next_cards_refusal(const CanfieldTable& table) {
  if (table.holding == 1) return kStillHolding;
  if (table.next_card == kHandEmpty && table.pile_count[kWastepile] == 0) return kNoMoreCards;
  return 0;
}

Turn next_cards(CanfieldTable& table, shell::Deck& deck) {
  Turn turn;
  Integer& wastepile_count = table.pile_count[kWastepile];
  if (table.next_card == kHandEmpty) {
    // The hand takes the wastepile back in the order its cards were first turned.
    turn.turned_over = true;
    // The returned cards are laid against the end of the deck, so the hand still ends at position
    // 52. A wastepile of 34 makes next_card 19; one of 5 makes it 48.
    table.next_card = static_cast<Integer>(kHandEmpty - wastepile_count);
    for (int k = 1; k <= wastepile_count; ++k) {
      deck[table.next_card + k - 1] = table.pile_cards[kWastepile][k];
    }
    wastepile_count = 0;
  }
  for (int turned = 0; turned < kCardsPerTurn; ++turned) {
    ++wastepile_count;
    table.pile_cards[kWastepile][wastepile_count] = deck[table.next_card];
    ++table.next_card;
    // Ends the turn early when fewer than three cards are left: a hand of 31 gives ten turns of
    // three and an eleventh of one.
    if (table.next_card == kHandEmpty) {
      turn.hand_emptied = true;
      break;
    }
  }
  return turn;
}

Integer foundation_refusal(const CanfieldTable& table) {
  return foundation_refusal(table, table.cursor_pile);
}

Integer foundation_refusal(const CanfieldTable& table, Integer pile) {
  if (table.holding == 1) return kAlreadyHolding;
  if (table.pile_count[pile] == 0) return kNoCardsHere;
  const Integer card = last_card(table, pile);
  const Integer suit = suit_of(card), rank = rank_of(card);
  if (table.foundation_count[suit] == 0) return rank == table.base_rank ? 0 : kNotStartingRank;
  const Integer top = foundation_top(table, suit);
  // Ranks run round, so a foundation whose top is a king wants the ace.
  const Integer wanted = top == kKing ? kAce : static_cast<Integer>(top + 1);
  return rank == wanted ? 0 : kNotNextOnFoundation;
}

// Makes no test of its own. It records source_pile because repair_source works on that pile next.
Integer play_to_foundation(CanfieldTable& table) {
  const Integer pile = table.cursor_pile;
  const Integer card = last_card(table, pile);
  ++table.foundation_count[suit_of(card)];
  --table.pile_count[pile];
  table.source_pile = pile;
  return card;
}

Integer pick_up_refusal(const CanfieldTable& table) {
  if (table.holding == 1) return kAlreadyHolding;
  if (table.pile_count[table.cursor_pile] == 0) return kNoCardsHere;
  return 0;
}

Integer held_card_of(const CanfieldTable& table, Integer pile) {
  // Tableau piles move only whole.
  return is_tableau(pile) ? table.pile_cards[pile][1] : last_card(table, pile);
}

void pick_up(CanfieldTable& table) {
  const Integer pile = table.cursor_pile;
  table.held_card = held_card_of(table, pile);
  table.held_count = is_tableau(pile) ? table.pile_count[pile] : Integer{1};
  WHATCARD(table.held_suit, table.held_card, table.held_rank);
  table.source_pile = pile;
  table.holding = 1;
  // Only the count drops. The cards stay in their slots, where place_held copies them and put_back
  // finds them again.
  table.pile_count[pile] = static_cast<Integer>(table.pile_count[pile] - table.held_count);
}

bool puts_back(const CanfieldTable& table) {
  return table.holding == 1 && table.cursor_pile == table.source_pile;
}

Integer put_down_refusal(const CanfieldTable& table) {
  if (table.holding == 0) return kNothingToDrop;
  // This must come before the fit test, which would refuse the wastepile and the reserve even as
  // the source of the held card.
  if (puts_back(table)) return 0;
  return fit_refusal(table, table.cursor_pile, table.held_suit, table.held_rank);
}

Integer fit_refusal(const CanfieldTable& table, Integer pile, Integer held_suit,
                    Integer held_rank) {
  if (!is_tableau(pile)) return kNotOnThisPile;
  if (table.pile_count[pile] == 0) return 0;  // a space takes anything
  const Integer target = last_card(table, pile);
  const Integer suit = suit_of(target), rank = rank_of(target);
  // The rank comes first, so a card of the wrong rank is named even when its colour fits.
  const bool one_below = rank - 1 == held_rank || (held_rank == kKing && rank == kAce);
  if (!one_below) return kNotOneBelow;
  if (is_red(suit) == is_red(held_suit)) return kNotAlternating;
  return 0;
}

// Restoring the count is enough, because the held cards never left their slots. A tableau pile was
// taken whole, so its count goes from 0 back to held_count; another pile gains one.
void put_back(CanfieldTable& table) {
  table.holding = 0;
  const Integer pile = table.source_pile;
  if (is_tableau(pile)) {
    table.pile_count[pile] = table.held_count;
  } else {
    ++table.pile_count[pile];
  }
}

// With one card on the target and four held, i runs from 2 to 5 and copies source depths 1 to 4;
// the result is {2, 5}. Source and target must be different piles, which command ensures by
// sending the other case to put_back.
Placed place_held(CanfieldTable& table) {
  const Integer pile = table.cursor_pile;
  const Integer n = table.pile_count[pile];
  for (int i = n + 1; i <= n + table.held_count; ++i) {
    table.pile_count[pile] = static_cast<Integer>(i);
    table.pile_cards[pile][i] = is_tableau(table.source_pile)
                                    ? table.pile_cards[table.source_pile][i - n]
                                    : table.held_card;
  }
  table.holding = 0;
  return {static_cast<Integer>(n + 1), static_cast<Integer>(n + table.held_count)};
}

Outcome command(const CanfieldTable& table, const Text& key) {
  // The outcome starts as a copy. Tests read the old table and moves change the copy, so a refused
  // key returns the table unchanged.
  Outcome out{table};
  CanfieldTable& after = out.table;
  Move& move = out.move;
  const Command command = command_for(key);
  if (command != Command::Left && command != Command::Right && command != Command::None) {
    out.next = command == Command::Quit ? shell::Next::Menu : shell::Next::Refresh;
  }
  switch (command) {
    case Command::Left:
    case Command::Right:
      move_cursor(after, command == Command::Left ? -1 : +1);
      move.kind = Move::Kind::Cursor;
      break;
    case Command::PickUp:
      out.refusal = pick_up_refusal(table);
      if (out.refusal != 0) break;
      pick_up(after);
      move.kind = Move::Kind::PickUp;
      break;
    case Command::PutDown:
      out.refusal = put_down_refusal(table);
      if (out.refusal != 0) break;
      if (puts_back(table)) {
        put_back(after);
        move.kind = Move::Kind::PutBack;
        break;
      }
      move.kind = Move::Kind::PutDown;
      move.placed = place_held(after);
      // The repair must follow place_held: a refill writes depth 1 of the source pile, the very
      // slot the first held card is copied from.
      move.repair = repair_source(after);
      break;
    case Command::NextCards:
      out.refusal = next_cards_refusal(table);
      if (out.refusal != 0) break;
      move.kind = Move::Kind::NextCards;
      move.turn = next_cards(after, after.deck);
      break;
    case Command::Foundation:
      out.refusal = foundation_refusal(table);
      if (out.refusal != 0) break;
      move.kind = Move::Kind::Foundation;
      move.card = play_to_foundation(after);
      move.repair = repair_source(after);
      break;
    case Command::Quit:
    case Command::None:
      break;
  }
  return out;
}

}  // namespace canfield
