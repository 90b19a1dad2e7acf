// Canfield's plays: the foundation plays, the moves onto the tableau and the turns its rules
// allow, found without trying keys.
#include "canfield_plays.h"

#include "keys.h"

namespace canfield {
namespace {

using shell::Keys;
using shell::Place;
using shell::PlaceKind;

// Translates between moves on the table and the keys that carry them out. plays lists what the
// rules allow, and keys_for turns a chosen pair of places into keys, whether or not the move is
// allowed. Both judge moves on a table with any held cards put back, but start the keys from the
// real cursor and the real held cards, which a Walker follows key by key. state_key reduces a
// table to bytes for comparing.
const Keys kFoundationKey = "f";
const Keys kNextCardsKey = "n";

// Where the keys so far have left the cursor and whether the held cards are still held.
struct Walker {
  Integer at;
  bool holding;
  Integer source;
  Keys keys;

  // walk_round adds the cursor keys to `keys`; `at` must follow, or the next walk would start from
  // the wrong pile.
  void to(Integer pile) {
    shell::walk_round(at, pile, kWastepile, kLastTableau, keys);
    at = pile;
  }
  void press(std::string_view key) { keys += key; }
  // Does nothing with empty hands, so callers can use it before any play that needs them free.
  void put_back() {
    if (!holding) return;
    to(source);
    press(shell::kDownKey);
    holding = false;
  }
};

Walker walker(const CanfieldTable& table) {
  return {table.cursor_pile, table.holding == 1, table.source_pile, {}};
}

// The table with any held cards put back: what every play but the held cards' own put-downs
// starts from.
const CanfieldTable& settled(const CanfieldTable& table, CanfieldTable& copy) {
  // The result refers to one of the two arguments, so both must outlive it. The caller's table is
  // never changed.
  if (table.holding == 0) return table;
  copy = table;
  put_back(copy);
  return copy;
}

bool is_cursor_pile(Integer pile) {
  return pile >= kWastepile && pile <= kLastTableau;
}

Place foundation(Integer suit) {
  return {PlaceKind::Foundation, suit};
}

}  // namespace

// 0 means no pile. Foundations give 0 too, so keys_for has to deal with them before it asks for
// the target's pile.
Integer pile_of(Place place) {
  switch (place.kind) {
    case PlaceKind::Hand:
      return place.index == 1 ? kHand : 0;
    case PlaceKind::Wastepile:
      return place.index == 1 ? kWastepile : 0;
    case PlaceKind::Reserve:
      return place.index == 1 ? kReserve : 0;
    case PlaceKind::Tableau:
      if (place.index < 1 || place.index > kLastTableau - kFirstTableau + 1) return 0;
      return static_cast<Integer>(kFirstTableau + place.index - 1);
    default:
      return 0;
  }
}

Place place_of(Integer pile) {
  if (pile == kHand) return {PlaceKind::Hand, 1};
  if (pile == kWastepile) return {PlaceKind::Wastepile, 1};
  if (pile == kReserve) return {PlaceKind::Reserve, 1};
  // Any other number is taken for a tableau pile, so the foundations' column must not be passed
  // in.
  return {PlaceKind::Tableau, static_cast<std::int16_t>(pile - kFirstTableau + 1)};
}

CanfieldTable CanfieldRules::deal(const shell::Deck& deck) {
  CanfieldTable table;
  canfield::deal(deck, table);
  return table;
}

void CanfieldRules::plays(const CanfieldTable& table, std::vector<shell::Play>& out) {
  out.clear();
  CanfieldTable copy;
  const CanfieldTable& base = settled(table, copy);
  for (Integer p = kWastepile; p <= kLastTableau; ++p) {
    if (foundation_refusal(base, p) != 0) continue;
    // Each play gets a fresh Walker, because its keys must work from the present table and not
    // from the end of the play before.
    Walker w = walker(table);
    w.put_back();
    w.to(p);
    w.press(kFoundationKey);
    const Integer card = last_card(base, p);
    out.push_back(
        {shell::PlayKind::Move, place_of(p), foundation(suit_of(card)), card, std::move(w.keys)});
  }
  for (Integer p = kWastepile; p <= kLastTableau; ++p) {
    if (base.pile_count[p] == 0) continue;
    const Integer card = held_card_of(base, p);
    for (Integer q = kFirstTableau; q <= kLastTableau; ++q) {
      if (q == p || fit_refusal(base, q, suit_of(card), rank_of(card)) != 0) continue;
      Walker w = walker(table);
      // Cards already held from p go straight to q. Otherwise whatever is held goes back first,
      // and then p is picked up.
      if (!w.holding || w.source != p) {
        w.put_back();
        w.to(p);
        w.press(shell::kUpKey);
      }
      w.to(q);
      w.press(shell::kDownKey);
      out.push_back({shell::PlayKind::Move, place_of(p), place_of(q), card, std::move(w.keys)});
    }
  }
  if (next_cards_refusal(base) == 0) {
    Walker w = walker(table);
    w.put_back();
    w.press(kNextCardsKey);
    // The same key does two things: with the hand used up it turns the wastepile over, otherwise
    // it brings the next cards.
    if (base.next_card == kHandEmpty) {
      out.push_back(
          {shell::PlayKind::Redeal, place_of(kWastepile), place_of(kHand), 0, std::move(w.keys)});
    } else {
      out.push_back(
          {shell::PlayKind::Turn, place_of(kHand), place_of(kWastepile), 0, std::move(w.keys)});
    }
  }
}

Keys CanfieldRules::keys_for(const CanfieldTable& table, Place from, Place to) {
  const Integer source = pile_of(from);
  if (source == 0 || from == to) return {};
  Walker w = walker(table);
  // Dragging either way between hand and wastepile means the next-card key, whichever of its two
  // effects is due.
  if ((source == kHand && to == place_of(kWastepile)) ||
      (source == kWastepile && to == place_of(kHand))) {
    w.put_back();
    w.press(kNextCardsKey);
    return std::move(w.keys);
  }
  if (!is_cursor_pile(source)) return {};
  if (to.kind == PlaceKind::Foundation) {
    w.put_back();
    w.to(source);
    w.press(kFoundationKey);
    return std::move(w.keys);
  }
  const Integer target = pile_of(to);
  if (!is_cursor_pile(target)) return {};
  CanfieldTable copy;
  const CanfieldTable& base = settled(table, copy);
  if (!w.holding || w.source != source) {
    w.put_back();
    w.to(source);
    w.press(shell::kUpKey);
    // Nothing to pick up: the game's complaint, and nothing is held.
    if (base.pile_count[source] == 0) return std::move(w.keys);
    // Records the pick-up, so that the put_back after a refused fit returns to this pile.
    w.holding = true;
    w.source = source;
  }
  w.to(target);
  w.press(shell::kDownKey);
  const Integer card = held_card_of(base, source);
  // A refused put-down leaves the cards held, so the keys go on to return them and the player ends
  // with nothing in hand.
  if (fit_refusal(base, target, suit_of(card), rank_of(card)) != 0) w.put_back();
  return std::move(w.keys);
}

// The cursor is left out, so tables that differ only in where it stands get the same key.
void CanfieldRules::state_key(const CanfieldTable& table, std::string& out) {
  out.clear();
  out += static_cast<char>(table.base_rank);
  for (Integer s = 1; s <= kSuits; ++s) out += static_cast<char>(table.foundation_count[s]);
  for (Integer p = kWastepile; p <= kLastTableau; ++p) {
    Integer count = table.pile_count[p];
    // Held cards count as still lying on their pile, so picking up does not change the key.
    if (table.holding == 1 && table.source_pile == p) count += table.held_count;
    for (Integer k = 1; k <= count; ++k) out += shell::card_byte(table.pile_cards[p][k]);
    // Ends the pile; without it, a card moved from the end of one pile to the start of the next
    // could give the same bytes.
    out += '\0';
  }
  // Only the cards still in the hand count; an empty hand adds nothing.
  for (Integer i = table.next_card; i < kHandEmpty; ++i) out += shell::card_byte(table.deck[i]);
}

}  // namespace canfield
