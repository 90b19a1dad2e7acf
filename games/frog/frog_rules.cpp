// Frog's rules: the deal with its aces, the keys, and the tests each command must pass, in order.
#include "frog_rules.h"

namespace frog {

// Takes the game from a deck to its first table and from each key to the next table, without
// drawing. command tests the refusal on the table it was given and changes a copy, so a refused
// key leaves the cards as they were. play_to_foundation, pick_up and put_down do not repeat those
// tests, and a caller must run them first. next_card moves through the deck up to kHandUsedUp and,
// with holding and the hand's count, tells how many cards the hand has left.
Integer reserve_count(const FrogTable& table) {
  return table.pile_count[kReserve];
}

Integer hand_count(const FrogTable& table) {
  // Only when nothing is face down, turned up or held is the hand empty; the cards still face
  // down are kHandUsedUp - next_card, and one more is turned up or held.
  if (table.next_card == kHandUsedUp && table.pile_count[kHand] == 0 && table.holding == 0) {
    return 0;
  }
  // Counts on a card being turned up or held whenever some are face down, as command ensures by
  // turning. After a deal without a fetched ace and the first turn, next_card is 15 and the count
  // is 106 - 15 = 91.
  return static_cast<Integer>(kHandUsedUp + 1 - table.next_card);
}

Integer wastepile_total(const FrogTable& table) {
  Integer total = 0;
  for (int p = kFirstWastepile; p <= kPiles; ++p) total += table.pile_count[p];
  return total;
}

Integer score(const FrogTable& table) {
  Integer total = 0;
  // A foundation rises one rank at a time from the ace, so its top rank is also its number of
  // cards.
  for (int f = 1; f <= kFoundations; ++f) total += table.foundation_top[f];
  return total;
}

Text count_text(Integer value) {
  Text text(1, ' ');
  text += std::to_string(value);
  // 7 becomes a blank and a digit, then gains one more blank; 42 already fills the three columns.
  if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
  return text;
}

Text held_card_name(Integer card, const shell::RankWords& rank_words,
                    const shell::SuitWords& suit_names) {
  Text name = "the ";
  name += rank_words[rank_of(card)];
  name += " of ";
  name += suit_names[suit_of(card)];
  return name;
}

std::vector<DealtAce> deal(shell::Deck& deck, FrogTable& table) {
  table = FrogTable{};
  std::vector<DealtAce> aces;
  for (int i = 1; i <= kReserveCards; ++i) {
    const Integer suit = suit_of(deck[i]);
    if (rank_of(deck[i]) == kAce) {
      // The first ace of a suit goes to the foundation of the suit's number, the second four
      // places further right.
      const Integer f = table.foundation_top[suit] == 0 ? suit : static_cast<Integer>(suit + 4);
      table.foundation_top[f] = 1;
      aces.push_back({deck[i], f});
    } else {
      // The last card dealt that is not an ace ends on top of the reserve.
      table.pile[kReserve][++table.pile_count[kReserve]] = deck[i];
    }
  }
  table.next_card = kReserveCards + 1;
  // A full reserve means that no ace was among its cards, so all the foundations are still empty
  // and the fetched ace can take its suit's own number.
  if (table.pile_count[kReserve] == kReserveCards) {
    for (int i = kReserveCards + 1; i <= kDeckCards; ++i) {
      // With the first ace at position 20, cards 14 to 19 move to 15 to 20 and next_card becomes
      // 15. That leaves 90 hand cards, which with 13 in the reserve and the ace make 104.
      if (rank_of(deck[i]) != kAce) continue;
      const Integer suit = suit_of(deck[i]);
      table.foundation_top[suit] = 1;
      aces.push_back({deck[i], suit});
      // The cards before the ace move one place on; position 14 is not used again.
      for (int j = i; j >= kReserveCards + 2; --j) deck[j] = deck[j - 1];
      table.next_card = kReserveCards + 2;
      break;
    }
  }
  table.holding = 0;
  table.selected_pile = kHand;
  // Copied after the gap is closed, because command turns later cards from this deck.
  table.deck = deck;
  return aces;
}

Integer turn(FrogTable& table, const shell::Deck& deck) {
  // Stops before position 105, which lies past the last card.
  if (table.next_card == kHandUsedUp) return 0;
  const Integer card = deck[table.next_card];
  // The hand pile has at most one card, at depth 1, so a turn overwrites whatever was left there.
  table.pile[kHand][1] = card;
  ++table.next_card;
  table.pile_count[kHand] = 1;
  return card;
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
  // UPS changes its argument, so it gets a copy.
  Text upper = answer;
  UPS(upper);
  if (upper == "F") return Command::Foundation;
  if (upper == "Q") return Command::Quit;
  return Command::None;
}

void move_pointer(FrogTable& table, int step) {
  // Left from pile 1 gives 0 and becomes 7; right from 7 gives 8 and becomes 1.
  int pile = table.selected_pile + step;
  if (pile < 1) pile = kPiles;
  if (pile > kPiles) pile = 1;
  table.selected_pile = static_cast<Integer>(pile);
}

Integer foundation_for(const FrogTable& table, Integer rank) {
  for (Integer f = 1; f <= kFoundations; ++f) {
    // Suits are not compared. An ace, rank 1, fits an empty foundation, whose top is 0; a five
    // goes to the first foundation that shows a four.
    if (table.foundation_top[f] == rank - 1) return f;
  }
  return 0;
}

Integer foundation_refusal(const FrogTable& table) {
  const Integer p = table.selected_pile;
  // Tested first, since a held card leaves the hand's count at 0 and F there would otherwise
  // report no cards. The empty test must in turn come before the top card is read.
  if (table.holding == 1) return kAlreadyHolding;
  if (table.pile_count[p] == 0) return kNoCardsHere;
  if (foundation_for(table, rank_of(table.pile[p][table.pile_count[p]])) == 0) {
    return kDoesNotPlay;
  }
  return 0;
}

FoundationPlay play_to_foundation(FrogTable& table) {
  const Integer p = table.selected_pile;
  // The top card is read before the count drops; `emptied` is worked out after it.
  const Integer card = table.pile[p][table.pile_count[p]];
  const Integer f = foundation_for(table, rank_of(card));
  ++table.foundation_top[f];
  --table.pile_count[p];
  return {card, f, p, table.pile_count[p] == 0};
}

Integer pick_up_refusal(const FrogTable& table) {
  const Integer p = table.selected_pile;
  if (table.holding == 1) return kAlreadyHolding;
  if (p == kReserve) return kReserveNotPickedUp;
  if (p > kHand) return kWastepilesNotPickedUp;
  if (table.pile_count[kHand] == 0) return kNoCardsHere;
  return 0;
}

Integer pick_up(FrogTable& table) {
  table.held_card = table.pile[kHand][1];
  table.held_from = kHand;
  table.holding = 1;
  // Just the count is cleared: the card stays in the slot, where put_down relies on finding it.
  table.pile_count[kHand] = 0;
  return table.held_card;
}

Integer put_down_refusal(const FrogTable& table) {
  if (table.holding == 0) return kNothingToDrop;
  // Putting the card back where it came from is allowed before the reserve is considered.
  if (table.selected_pile == table.held_from) return 0;
  if (table.selected_pile == kReserve) return kCannotPutHere;
  return 0;
}

PutDown put_down(FrogTable& table) {
  const Integer p = table.selected_pile;
  table.holding = 0;
  if (p == table.held_from) {
    // pile[kHand][1] still holds the card.
    table.pile_count[kHand] = 1;
    return {table.held_card, p, true};
  }
  table.pile[p][++table.pile_count[p]] = table.held_card;
  return {table.held_card, p, false};
}

Outcome command(const FrogTable& table, const Text& key) {
  // Starts as a copy of the table; `after` refers to that copy, so changes made through it are
  // returned.
  Outcome out{table};
  FrogTable& after = out.table;
  const Command command = command_for(key);
  switch (command) {
    case Command::Left:
    case Command::Right:
      move_pointer(after, command == Command::Left ? -1 : +1);
      out.move.kind = Move::Kind::Pointer;
      break;
    case Command::PickUp:
      out.refusal = pick_up_refusal(table);
      // pick_up runs while the move is being built, so the table and the record of the move change
      // together.
      if (out.refusal == 0) out.move = {.kind = Move::Kind::PickUp, .held = pick_up(after)};
      break;
    case Command::PutDown:
      // Set before the test, so a refused put-down also goes on to the refresh.
      out.next = shell::Next::Refresh;
      out.refusal = put_down_refusal(table);
      if (out.refusal != 0) break;
      out.move = {.kind = Move::Kind::PutDown, .put = put_down(after)};
      // No turn follows a card put back on the hand: it would overwrite that card at depth 1 and
      // lose it.
      if (!out.move.put.back_on_hand) out.move.turned = turn(after, table.deck);
      break;
    case Command::Foundation:
      out.next = shell::Next::Refresh;
      out.refusal = foundation_refusal(table);
      if (out.refusal != 0) break;
      out.move = {.kind = Move::Kind::Foundation, .play = play_to_foundation(after)};
      // An emptied reserve or wastepile is not refilled; just the hand gets a new card.
      if (out.move.play.emptied && out.move.play.pile == kHand) {
        out.move.turned = turn(after, table.deck);
      }
      break;
    case Command::Quit:
      out.next = shell::Next::Menu;
      break;
    case Command::None:
      break;
  }
  return out;
}

}  // namespace frog
