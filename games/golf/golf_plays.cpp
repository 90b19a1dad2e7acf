// Golf's plays: the foundation plays and the turn its rules allow, found without trying keys.
#include "golf_plays.h"

namespace golf {
namespace {

using shell::Keys;
using shell::Place;
using shell::PlaceKind;

// Lists the plays open on a table, spells the keys that make them, and packs a table into a string
// that identifies it. The tests are the same refusal functions that command() uses, so a listed
// play is one the keys will carry out.
constexpr Place kFoundation{PlaceKind::Foundation, 1};
constexpr Place kHand{PlaceKind::Hand, 1};
const Keys kFoundationKey = "f";
const Keys kNextCardKey = "n";

bool is_column(Place place) {
  return place.kind == PlaceKind::Tableau && place.index >= 1 && place.index <= kColumns;
}

// The cursor walked from where it is to `column`, then F.
Keys foundation_keys(const GolfTable& table, Integer column) {
  Keys keys;
  // The walk may pass either end, as move_cursor() wraps between column 1 and the last.
  shell::walk_round(table.cursor_column, column, 1, kColumns, keys);
  keys += kFoundationKey;
  return keys;
}

}  // namespace

GolfTable GolfRules::deal(const shell::Deck& deck) {
  GolfTable table;
  golf::deal(deck, table);
  return table;
}

void GolfRules::plays(const GolfTable& table, std::vector<shell::Play>& out) {
  out.clear();
  for (Integer c = 1; c <= kColumns; ++c) {
    // Passing the column tests it without moving the cursor.
    if (foundation_refusal(table, c) != 0) continue;
    out.push_back({shell::PlayKind::Move,
                   {PlaceKind::Tableau, c},
                   kFoundation,
                   table.tableau[c][table.pile_count[c]],
                   foundation_keys(table, c)});
  }
  if (next_card_refusal(table) == 0)
    out.push_back({shell::PlayKind::Turn, kHand, kFoundation, 0, kNextCardKey});
}

Keys GolfRules::keys_for(const GolfTable& table, Place from, Place to) {
  // The whole place is compared, index included.
  if (to != kFoundation) return {};
  if (from == kHand) return kNextCardKey;
  if (is_column(from)) return foundation_keys(table, from.index);
  return {};
}

void GolfRules::state_key(const GolfTable& table, std::string& out) {
  out.clear();
  for (int c = 1; c <= kColumns; ++c) {
    for (int d = 1; d <= table.pile_count[c]; ++d) out += shell::card_byte(table.tableau[c][d]);
    // Ends the column. Without it, cards A B in one column and C in the next would give the same
    // bytes as A and then B C.
    out += '\0';
  }
  // The rank is enough, as no rule looks at the foundation's suit. The cursor is left out, so
  // tables that differ only there share a key.
  out += static_cast<char>(table.foundation_rank);
  for (int p = table.next_card; p < kHandEmpty; ++p) out += shell::card_byte(table.deck[p]);
}

}  // namespace golf
