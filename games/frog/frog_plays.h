// Frog's plays beside its command: which card moves its rules allow from a table, and the keys
// (pointer moves, pick-up, put-down, F) that make any move.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frog_rules.h"
#include "plays.h"

namespace frog {

// The letters typed for F and Q (the game reads either case).
inline constexpr std::string_view kFoundationKey = "f", kQuitKey = "q";

// The places of Frog: the reserve, the hand, five wastepiles (index 1 to 5, left to right) and
// eight foundations (1 to 8). The pile of pointer position p is the place of `place_of_pile(p)`.
shell::Place place_of_pile(Integer pile);
// The pointer position of a pile place, or 0 for a foundation.
Integer pile_of(shell::Place place);

struct FrogRules {
  using Table = FrogTable;
  static constexpr Integer kPacks = 2;

  // The table the deal makes, with its first hand card turned up, as the program shows it.
  static Table deal(const shell::Deck& deck);
  static Outcome command(const Table& table, const Text& key) { return frog::command(table, key); }
  // Every F that plays a top card (to the leftmost foundation that takes it, the one F picks)
  // and the hand card to each wastepile. While a card is held, the put-downs come straight from
  // the pointer; the other plays first put it back on the hand.
  static void plays(const Table& table, std::vector<shell::Play>& out);
  // To a foundation: F on `from` (any foundation names the one F picks). To a pile: pick up on
  // `from` and put down on `to`; a card the reserve refuses goes back on the hand afterwards.
  // Nothing for a move from a foundation or onto its own place.
  static shell::Keys keys_for(const Table& table, shell::Place from, shell::Place to);
  static bool won(const Table& table) { return score(table) == kWinningScore; }
  static int progress(const Table& table) { return score(table); }
  // The foundations' tops, each pile's cards with the held card counted in the hand, and the
  // cards still face down in their order; not the pointer, nor whether the hand card is held.
  static void state_key(const Table& table, std::string& out);
};

}  // namespace frog
