// A small game for the solver's tests: three columns and a hand of one suit, played up onto one
// foundation from the ace. Small enough that every line can be tried by brute force, and its
// positions are easy to build by hand.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "deck.h"
#include "game.h"
#include "plays.h"

namespace ladder {

inline constexpr int kColumns = 3;
inline const shell::Keys kLeft{'\0', 75}, kRight{'\0', 77};

struct LadderTable {
  std::array<std::vector<Integer>, kColumns + 1> columns;  // from 1, bottom card first
  std::vector<Integer> hand;                               // the next card to turn first
  std::vector<Integer> waste;                              // the top card last
  Integer foundation = 0;                                  // the rank on it, 0 for none
  Integer cards = 0;                                       // in the whole game
  Integer cursor = 1;
  bool operator==(const LadderTable&) const = default;
};

struct Move {};
using Outcome = shell::Outcome<LadderTable, Move>;

struct LadderRules {
  using Table = LadderTable;
  static constexpr Integer kPacks = 1;

  // Positions 1 to 6 go to the columns in turn, the rest into the hand in deck order.
  static Table deal(const shell::Deck& deck) {
    Table table;
    table.cards = static_cast<Integer>(deck.size() - 1);
    for (std::size_t i = 1; i < deck.size(); ++i) {
      if (i <= 2 * kColumns)
        table.columns[(i - 1) % kColumns + 1].push_back(deck[i]);
      else
        table.hand.push_back(deck[i]);
    }
    return table;
  }

  static bool fits(const Table& table, Integer card) { return card % 100 == table.foundation + 1; }

  static Outcome command(const Table& table, const Text& key) {
    Outcome out{table};
    Table& after = out.table;
    if (key == kLeft || key == kRight) {
      after.cursor = static_cast<Integer>(
          (table.cursor + (key == kLeft ? kColumns - 1 : 1) - 1) % kColumns + 1);
      return out;
    }
    out.next = shell::Next::Refresh;
    if (key == "f" || key == "w") {
      std::vector<Integer>& pile = key == "f" ? after.columns[table.cursor] : after.waste;
      if (pile.empty() || !fits(table, pile.back())) {
        out.refusal = 1;
      } else {
        after.foundation = static_cast<Integer>(pile.back() % 100);
        pile.pop_back();
      }
    } else if (key == "n") {
      if (table.hand.empty()) {
        out.refusal = 2;
      } else {
        after.waste.push_back(table.hand.front());
        after.hand.erase(after.hand.begin());
      }
    } else if (key == "q") {
      out.next = shell::Next::Menu;
    } else {
      out.next = shell::Next::KeyWait;
    }
    return out;
  }

  static shell::Keys keys_for(const Table& table, shell::Place from, shell::Place to) {
    using shell::PlaceKind;
    if (from.kind == PlaceKind::Hand) return "n";
    if (to.kind != PlaceKind::Foundation) return {};
    if (from.kind == PlaceKind::Wastepile) return "w";
    shell::Keys keys;
    for (int c = table.cursor; c < from.index; ++c) keys += kRight;
    for (int c = table.cursor; c > from.index; --c) keys += kLeft;
    return keys + "f";
  }

  static void plays(const Table& table, std::vector<shell::Play>& out) {
    using shell::PlaceKind;
    out.clear();
    const shell::Place foundation{PlaceKind::Foundation, 1};
    for (int c = 1; c <= kColumns; ++c) {
      const std::vector<Integer>& pile = table.columns[c];
      if (pile.empty() || !fits(table, pile.back())) continue;
      const shell::Place from{PlaceKind::Tableau, static_cast<std::int16_t>(c)};
      out.push_back({shell::PlayKind::Move, from, foundation, pile.back(),
                     keys_for(table, from, foundation)});
    }
    if (!table.waste.empty() && fits(table, table.waste.back())) {
      const shell::Place from{PlaceKind::Wastepile, 1};
      out.push_back({shell::PlayKind::Move, from, foundation, table.waste.back(), "w"});
    }
    if (!table.hand.empty())
      out.push_back(
          {shell::PlayKind::Turn, {PlaceKind::Hand, 1}, {PlaceKind::Wastepile, 1}, 0, "n"});
  }

  static bool won(const Table& table) { return table.foundation == table.cards; }
  static int progress(const Table& table) { return table.foundation; }

  static void state_key(const Table& table, std::string& out) {
    for (int c = 1; c <= kColumns; ++c) {
      for (Integer card : table.columns[c]) out += static_cast<char>(card % 100);
      out += '|';
    }
    for (Integer card : table.waste) out += static_cast<char>(card % 100);
    out += '|';
    // The hand only shortens from its front, so its size tells which cards are left.
    out += static_cast<char>(table.hand.size());
    out += static_cast<char>(table.foundation);
  }
};

// A table laid out by hand: columns (bottom first), the hand, the waste and the foundation's
// rank; the game has as many cards as are named plus those on the foundation.
inline LadderTable table_of(std::vector<std::vector<Integer>> columns, std::vector<Integer> hand,
                            std::vector<Integer> waste = {}, Integer foundation = 0,
                            Integer cursor = 1) {
  LadderTable table;
  std::size_t cards = hand.size() + waste.size() + static_cast<std::size_t>(foundation);
  columns.resize(kColumns);
  for (int c = 0; c < kColumns; ++c) {
    cards += columns[c].size();
    table.columns[c + 1] = std::move(columns[c]);
  }
  table.hand = std::move(hand);
  table.waste = std::move(waste);
  table.foundation = foundation;
  table.cards = static_cast<Integer>(cards);
  table.cursor = cursor;
  return table;
}

}  // namespace ladder
