// Grand Duchess's plays: the moves its commands make, found from the table without trying keys.
#include "duchess_plays.h"

namespace duchess {
namespace {

using shell::Keys;
using shell::Place;
using shell::PlaceKind;
using shell::Play;

// Lists the plays open from a table and spells out the keys for each, by reading the table instead
// of running commands. A Walker starts from the table's focus, pointer and bottom cursor and
// collects the keys that bring them to a card; F and, for a card that fits both ways, D or U
// complete the move. These keys must agree with what command() does in each play state. A waiting
// question is dealt with first, since only its answers count then.
constexpr Place kHandPlace{PlaceKind::Hand, 1};

Place reserve_place(Integer position) {
  return {PlaceKind::Reserve, static_cast<std::int16_t>(position)};
}

Place foundation_place(int f) {
  return {PlaceKind::Foundation, static_cast<std::int16_t>(f)};
}

// Where the keys so far have left the focus, the pointer and the bottom cursor.
struct Walker {
  PlayState state;
  Integer pointer, cursor;
  Keys keys;

  explicit Walker(const DuchessTable& table)
      : state(table.play_state), pointer(table.selected_pile), cursor(table.reserve_cursor) {}

  // Up is needed only when the spread has the focus, where left and right would move the bottom
  // cursor instead of the pointer.
  void to_pile(Integer pile) {
    if (state == PlayState::ReserveFocus) {
      keys += shell::kUpKey;
      state = PlayState::TableauFocus;
    }
    shell::walk_round(pointer, pile, kFirstPile, kLastPile, keys);
    pointer = pile;
  }
  // Only while scavenging.
  void to_reserve(Integer position, Integer reserve_size) {
    if (state == PlayState::TableauFocus) {
      keys += shell::kDownKey;
      state = PlayState::ReserveFocus;
    }
    shell::walk_round(cursor, position, 1, reserve_size, keys);
    cursor = position;
  }
};

// The answer that plays a card fitting both ways onto the side of foundation f.
std::string_view answer_for(int f) {
  return builds_down(f) ? kDownwardKey : kUpwardKey;
}

// F's plays of `card` from `from`, whose keys up to F are `keys`: one for each way it fits.
void add_plays(const DuchessTable& table, Place from, Integer card, const Keys& keys,
               std::vector<Play>& out) {
  const Fit fit = fit_of(table, card);
  if (fit == Fit::Neither) return;
  for (const Direction direction : {Direction::Down, Direction::Up}) {
    // A card that fits both ways passes for each direction; otherwise just the direction of its
    // fit goes on, so Fit::Up skips Down.
    if (fit != Fit::Both && (fit == Fit::Up) != (direction == Direction::Up)) continue;
    const int f = foundation_for(suit_of(card), direction);
    Play play{shell::PlayKind::Move, from, foundation_place(f), card, keys};
    play.keys += kFoundationKey;
    if (fit == Fit::Both) play.keys += answer_for(f);
    out.push_back(std::move(play));
  }
}

// 0 stands for an empty pile.
Integer top_card(const DuchessTable& table, Integer pile) {
  return table.pile_size[pile] == 0 ? 0 : table.pile[pile][table.pile_size[pile]];
}

// The card the question waits on and where it lies.
struct Questioned {
  Place place;
  Integer card;
};
// The question stores only its source. The pointer or cursor still marks the card, because no key
// but D or U changes the table while it waits.
Questioned questioned(const DuchessTable& table) {
  if (table.question == Question::TableauPlay) {
    return {tableau_place(table.selected_pile), top_card(table, table.selected_pile)};
  }
  return {reserve_place(table.reserve_cursor), table.reserve[table.reserve_cursor]};
}

}  // namespace

// With piles 3 to 6, pile 3 becomes index 1 and pile 6 index 4; pile_of reverses this.
Place tableau_place(Integer pile) {
  return {PlaceKind::Tableau, static_cast<std::int16_t>(pile - kFirstPile + 1)};
}

Integer pile_of(Place place) {
  if (place.kind != PlaceKind::Tableau || place.index < 1 || place.index > kTableauPiles) return 0;
  return static_cast<Integer>(kFirstPile + place.index - 1);
}

bool scavenging(const DuchessTable& table) {
  return table.play_state != PlayState::Normal;
}

// Takes the same two steps as DuchessGame::deal, so both reach the same table from one deck.
DuchessTable DuchessRules::deal(const shell::Deck& deck) {
  DuchessTable table;
  start(table, deck);
  deal_group(table.deck, table);
  return table;
}

void DuchessRules::plays(const DuchessTable& table, std::vector<Play>& out) {
  out.clear();
  if (table.question != Question::None) {
    const Questioned q = questioned(table);
    for (const Direction direction : {Direction::Down, Direction::Up}) {
      const int f = foundation_for(suit_of(q.card), direction);
      out.push_back(
          {shell::PlayKind::Move, q.place, foundation_place(f), q.card, Keys(answer_for(f))});
    }
    return;
  }
  for (Integer p = kFirstPile; p <= kLastPile; ++p) {
    const Integer card = top_card(table, p);
    if (card == 0) continue;
    // Each play starts from the present table, not from where the previous card's keys would end.
    Walker w(table);
    w.to_pile(p);
    add_plays(table, tableau_place(p), card, w.keys, out);
  }
  if (scavenging(table)) {
    for (Integer k = 1; k <= table.reserve_size; ++k) {
      Walker w(table);
      w.to_reserve(k, table.reserve_size);
      add_plays(table, reserve_place(k), table.reserve[k], w.keys, out);
    }
    // R works from either focus, so no focus key comes before it; N, by contrast, acts only before
    // scavenging.
    out.push_back(
        {shell::PlayKind::Redeal, tableau_place(kFirstPile), kHandPlace, 0, Keys(kRedealKey)});
  } else if (next_cards(table) != NextCards::NoMoreCards) {
    // The next group goes out from pile 1 on; a used-up hand spreads the reserve instead.
    const Place to =
        next_cards(table) == NextCards::DealGroup ? tableau_place(kFirstPile) : reserve_place(1);
    out.push_back({shell::PlayKind::Turn, kHandPlace, to, 0, Keys(kNextCardsKey)});
  }
}

Keys DuchessRules::keys_for(const DuchessTable& table, Place from, Place to) {
  if (table.question != Question::None) {
    const Questioned q = questioned(table);
    if (from != q.place || to.kind != PlaceKind::Foundation) return {};
    return Keys(answer_for(to.index));
  }
  if (from.kind == PlaceKind::Hand) return Keys(kNextCardsKey);
  if (to.kind != PlaceKind::Foundation || to.index < 1 || to.index > kFoundations) return {};
  Walker w(table);
  Integer card = 0;
  if (const Integer pile = pile_of(from); pile != 0) {
    w.to_pile(pile);
    card = top_card(table, pile);
  } else if (from.kind == PlaceKind::Reserve && scavenging(table) && from.index >= 1 &&
             from.index <= table.reserve_size) {
    w.to_reserve(from.index, table.reserve_size);
    card = table.reserve[from.index];
  } else {
    return {};
  }
  w.keys += kFoundationKey;
  // The side dropped on decides the answer: index 2 gives d, index 6 gives u. A card that fits one
  // way needs no answer, and whether it fits at all is left to the command.
  if (card != 0 && fit_of(table, card) == Fit::Both) w.keys += answer_for(to.index);
  // w.keys is a member, so returning it without std::move would copy it.
  return std::move(w.keys);
}

void DuchessRules::state_key(const DuchessTable& table, std::string& out) {
  out.clear();
  // Parts of fixed length come first. A zero byte then closes each pile and the reserve, so that
  // the same cards divided differently between them are told apart.
  for (int f = 1; f <= kFoundations; ++f) out += static_cast<char>(table.foundation_top[f]);
  out += static_cast<char>(table.redeals);
  out += scavenging(table) ? 's' : 'n';
  for (Integer p = kFirstPile; p <= kLastPile; ++p) {
    for (Integer level = 1; level <= table.pile_size[p]; ++level) {
      out += shell::card_byte(table.pile[p][level]);
    }
    out += '\0';
  }
  for (Integer k = 1; k <= table.reserve_size; ++k) out += shell::card_byte(table.reserve[k]);
  out += '\0';
  // Entries before next_card have left the hand, so they are kept out of the key.
  for (Integer i = table.next_card; i <= kDeckSize; ++i) out += shell::card_byte(table.deck[i]);
}

}  // namespace duchess
