// Monte Carlo's plays: the pairs and the closing up its rules allow, found without trying keys.
#include "monte_plays.h"

#include <array>
#include <string_view>
#include <utility>

#include "monte_layout.h"

namespace monte {
namespace {

using shell::Keys;
using shell::Place;
using shell::PlaceKind;

constexpr Place kHand{PlaceKind::Hand, 1};
const Keys kMarkKey = "x";
const Keys kNextCardsKey = "n";

int index_of(int row, int column) {
  return kColumns * (row - 1) + column;
}

// The fewest cursor keys from each board place to each other, found once by trying the
// cursor's own moves from every place.
class Walks {
 public:
  Walks() {
    const std::array<std::pair<Command, std::string_view>, 4> steps = {
        {{Command::Right, shell::kRightKey},
         {Command::Left, shell::kLeftKey},
         {Command::Down, shell::kDownKey},
         {Command::Up, shell::kUpKey}}};
    for (int from = 1; from <= kPlaces; ++from) {
      std::array<bool, kPlaces + 1> seen{};
      std::array<int, kPlaces> queue{};
      int head = 0, tail = 0;
      queue[tail++] = from;
      seen[from] = true;
      while (head < tail) {
        const int at = queue[head++];
        MonteTable table;
        table.cursor_row = static_cast<Integer>((at - 1) / kColumns + 1);
        table.cursor_col = static_cast<Integer>((at - 1) % kColumns + 1);
        for (const auto& [direction, key] : steps) {
          MonteTable moved = table;
          move_cursor(moved, direction);
          const int next = index_of(moved.cursor_row, moved.cursor_col);
          if (seen[next]) continue;
          seen[next] = true;
          keys_[from][next] = keys_[from][at];
          keys_[from][next] += key;
          queue[tail++] = next;
        }
      }
    }
  }
  const Keys& between(int from, int to) const { return keys_[from][to]; }

 private:
  std::array<std::array<Keys, kPlaces + 1>, kPlaces + 1> keys_{};
};

const Walks& walks() {
  static const Walks kWalks;
  return kWalks;
}

int cursor_index(const MonteTable& table) {
  return index_of(table.cursor_row, table.cursor_col);
}

Integer card_at(const MonteTable& table, int index) {
  return table.board[(index - 1) / kColumns + 1][(index - 1) % kColumns + 1];
}

int row_of(int index) {
  return (index - 1) / kColumns + 1;
}
int column_of(int index) {
  return (index - 1) % kColumns + 1;
}

Place cell(int index) {
  return {PlaceKind::Cell, static_cast<std::int16_t>(index)};
}

int cell_index(Place place) {
  return place.kind == PlaceKind::Cell && place.index >= 1 && place.index <= kPlaces ? place.index
                                                                                     : 0;
}

// The place of the card marked first, or 0 when none waits.
int marked_index(const MonteTable& table) {
  return table.marked == 1 ? index_of(table.first_mark.row, table.first_mark.col) : 0;
}

// The first gap in reading order when the closing up would move a card into it, else 0.
int gap_to_close(const MonteTable& table) {
  int gap = 0;
  for (int i = 1; i <= kPlaces; ++i) {
    if (card_at(table, i) == 0) {
      if (gap == 0) gap = i;
    } else if (gap != 0) {
      return gap;
    }
  }
  return gap != 0 && hand_count(table) > 0 ? gap : 0;
}

// X at `a`, then X at `b`, from the cursor at `at`; only the first when `a` holds no card, as
// the game refuses it and marks nothing.
void mark_both(const MonteTable& table, int at, int a, int b, Keys& keys) {
  keys += walks().between(at, a);
  keys += kMarkKey;
  if (card_at(table, a) == 0) return;
  keys += walks().between(a, b);
  keys += kMarkKey;
}

}  // namespace

MonteTable MonteRules::deal(const shell::Deck& deck) {
  MonteTable table;
  monte::deal(deck, table);
  return table;
}

void MonteRules::plays(const MonteTable& table, std::vector<shell::Play>& out) {
  out.clear();
  const int at = cursor_index(table), marked = marked_index(table);
  for (int a = 1; a <= kPlaces; ++a) {
    if (marked != 0 && a != marked) continue;
    const Integer card = card_at(table, a);
    if (card == 0) continue;
    const Integer rank = rank_of(card);
    const Integer row = static_cast<Integer>(row_of(a)),
                  column = static_cast<Integer>(column_of(a));
    // Only the places around `a` can pair with it: the rules' own neighbour test says which.
    for (Integer r = row - 1; r <= row + 1; ++r) {
      for (Integer c = column - 1; c <= column + 1; ++c) {
        if (r < 1 || r > kRows || c < 1 || c > kColumns) continue;
        const int b = index_of(r, c);
        if ((marked == 0 && b < a) || neighbour_test(row, column, r, c) != Adjacency::Neighbours)
          continue;
        const Integer partner = card_at(table, b);
        if (partner == 0 || rank_of(partner) != rank) continue;
        shell::Play& play =
            out.emplace_back(shell::Play{shell::PlayKind::Pair, cell(a), cell(b), card, {}});
        if (marked != 0) {
          play.keys = walks().between(at, b);
          play.keys += kMarkKey;
        } else {
          mark_both(table, at, a, b, play.keys);
        }
      }
    }
  }
  if (const int gap = gap_to_close(table); gap != 0)
    out.push_back({shell::PlayKind::Turn, kHand, cell(gap), 0, kNextCardsKey});
}

Keys MonteRules::keys_for(const MonteTable& table, Place from, Place to) {
  if (from == kHand) return to == kHand ? Keys() : kNextCardsKey;
  const int a = cell_index(from), b = cell_index(to);
  if (a == 0 || b == 0 || a == b) return {};
  const int at = cursor_index(table), marked = marked_index(table);
  Keys keys;
  if (marked == a || marked == b) {
    keys = walks().between(at, marked == a ? b : a);
    keys += kMarkKey;
  } else if (marked != 0) {
    keys = walks().between(at, marked);
    keys += kMarkKey;
    mark_both(table, marked, a, b, keys);
  } else {
    mark_both(table, at, a, b, keys);
  }
  return keys;
}

void MonteRules::state_key(const MonteTable& table, std::string& out) {
  out.clear();
  for (int i = 1; i <= kPlaces; ++i) {
    const Integer card = card_at(table, i);
    out += card == 0 ? '\0' : shell::card_byte(card);  // 0 for a gap
  }
  for (int p = table.next_card; p < kHandEmpty; ++p) out += shell::card_byte(table.deck[p]);
}

}  // namespace monte
