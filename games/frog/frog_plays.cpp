// Frog's plays: the moves its three commands make, found from the table without trying keys.
#include "frog_plays.h"

namespace frog {
namespace {

using shell::card_byte;
using shell::Keys;
using shell::Place;
using shell::PlaceKind;
using shell::Play;

using shell::kDownKey;
using shell::kUpKey;

// Where the keys so far have left the pointer and whether they have put the held card back.
struct Walker {
  // The pointer position, 1 to 7, that the collected keys lead to; the table itself is not
  // changed.
  Integer at;
  bool holding;
  Keys keys;

  // The row is treated as a ring from 1 to kPiles, as move_pointer does. `at` must follow each
  // walk, since the next one starts from it.
  void to(Integer pile) {
    shell::walk_round(at, pile, 1, kPiles, keys);
    at = pile;
  }
  // Down on the hand returns the card without turning up another, so the keys that follow meet the
  // same hand card.
  void put_back() {
    if (!holding) return;
    to(kHand);
    keys += kDownKey;
    holding = false;
  }
};

Walker walker(const FrogTable& table) {
  return {table.selected_pile, table.holding == 1, {}};
}

Integer top_card(const FrogTable& table, Integer pile) {
  // pick_up sets the hand's count to 0, so a held card has to be taken from held_card or the hand
  // would seem empty.
  if (pile == kHand && table.holding == 1) return table.held_card;
  return table.pile_count[pile] == 0 ? 0 : table.pile[pile][table.pile_count[pile]];
}

}  // namespace

Place place_of_pile(Integer pile) {
  if (pile == kReserve) return {PlaceKind::Reserve, 1};
  if (pile == kHand) return {PlaceKind::Hand, 1};
  return {PlaceKind::Wastepile, static_cast<std::int16_t>(pile - kFirstWastepile + 1)};
}

Integer pile_of(Place place) {
  switch (place.kind) {
    case PlaceKind::Reserve:
      return place.index == 1 ? kReserve : 0;
    case PlaceKind::Hand:
      return place.index == 1 ? kHand : 0;
    case PlaceKind::Wastepile:
      // Wastepile indexes 1 to 5 stand for piles 3 to 7; index 6 gives 0.
      if (place.index < 1 || place.index > kPiles - kFirstWastepile + 1) return 0;
      return static_cast<Integer>(kFirstWastepile + place.index - 1);
    default:
      return 0;
  }
}

FrogTable FrogRules::deal(const shell::Deck& deck) {
  // frog::deal may shift cards in the deck it is given, so it works on a copy.
  shell::Deck dealt = deck;
  FrogTable table;
  frog::deal(dealt, table);
  turn(table, table.deck);
  return table;
}

void FrogRules::plays(const FrogTable& table, std::vector<Play>& out) {
  out.clear();
  const Integer hand_card = top_card(table, kHand);
  if (hand_card != 0) {
    // A wastepile takes any card, so no rank is tested. With the pointer on the hand and nothing
    // held, the play to pile 3 is Up, the walk to 3, then Down.
    for (Integer p = kFirstWastepile; p <= kPiles; ++p) {
      Walker w = walker(table);
      if (!w.holding) {
        w.to(kHand);
        w.keys += kUpKey;
      }
      w.to(p);
      w.keys += kDownKey;
      out.push_back({shell::PlayKind::Move, place_of_pile(kHand), place_of_pile(p), hand_card,
                     std::move(w.keys)});
    }
  }
  for (Integer p = 1; p <= kPiles; ++p) {
    const Integer card = top_card(table, p);
    if (card == 0) continue;
    const Integer f = foundation_for(table, rank_of(card));
    if (f == 0) continue;
    Walker w = walker(table);
    // F is refused while a card is held, whichever pile it is meant for.
    w.put_back();
    w.to(p);
    w.keys += kFoundationKey;
    out.push_back({shell::PlayKind::Move,
                   place_of_pile(p),
                   {PlaceKind::Foundation, static_cast<std::int16_t>(f)},
                   card,
                   std::move(w.keys)});
  }
}

Keys FrogRules::keys_for(const FrogTable& table, Place from, Place to) {
  const Integer source = pile_of(from);
  if (source == 0 || from == to) return {};
  Walker w = walker(table);
  if (to.kind == PlaceKind::Foundation) {
    w.put_back();
    w.to(source);
    w.keys += kFoundationKey;
    return std::move(w.keys);
  }
  const Integer target = pile_of(to);
  if (target == 0) return {};
  // Pick-up tests for a held card first, so without this the player would be told of that instead
  // of why this pile cannot be picked up.
  if (source != kHand) w.put_back();
  if (!w.holding) {
    w.to(source);
    w.keys += kUpKey;
    // Only the hand is picked up, and only with a card on it; past the refusal nothing is held.
    if (source != kHand || table.pile_count[kHand] == 0) return std::move(w.keys);
    // put_back does nothing unless this is set, and the card would stay held after the reserve
    // refused it.
    w.holding = true;
  }
  w.to(target);
  w.keys += kDownKey;
  if (target == kReserve) w.put_back();
  return std::move(w.keys);
}

void FrogRules::state_key(const FrogTable& table, std::string& out) {
  out.clear();
  // Each foundation takes one character, so these eight need no separator.
  for (Integer f = 1; f <= kFoundations; ++f) out += static_cast<char>(table.foundation_top[f]);
  for (Integer p = 1; p <= kPiles; ++p) {
    if (p == kHand) {
      const Integer card = top_card(table, kHand);
      if (card != 0) out += card_byte(card);
    } else {
      for (Integer d = 1; d <= table.pile_count[p]; ++d) out += card_byte(table.pile[p][d]);
    }
    // Ends each pile, even an empty one, so that a card on one wastepile and the same card on the
    // next give different keys.
    out += '\0';
  }
  // Adds nothing once next_card is kHandUsedUp, 105.
  for (Integer i = table.next_card; i <= kDeckCards; ++i) out += card_byte(table.deck[i]);
}

}  // namespace frog
