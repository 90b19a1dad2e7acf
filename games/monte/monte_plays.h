// Monte Carlo's plays beside its command: the pairs its rules let go from a table, the closing
// up, and the keys (cursor moves, X, N) that make any move.
#pragma once

#include <string>
#include <vector>

#include "monte_rules.h"
#include "plays.h"

namespace monte {

// The places of Monte Carlo: the 25 board places (Cell 1 to 25 in reading order) and the hand.
struct MonteRules {
  using Table = MonteTable;
  static constexpr Integer kPacks = 1;

  static Table deal(const shell::Deck& deck);
  static Outcome command(const Table& table, const Text& key) { return monte::command(table, key); }
  // Every pair of neighbours of one rank (a Pair from the first in reading order to the second,
  // the cursor walked to each and X), or, while a first card is marked, every partner it has
  // (the cursor walked there and X). And N (a Turn from the hand to the first gap) while the
  // closing up would move a card.
  static void plays(const Table& table, std::vector<shell::Play>& out);
  // Between two board places: X on each in turn (only the one not yet marked when the other is;
  // a card marked elsewhere is marked again first, which the game refuses and so forgets). From
  // the hand: N. Nothing from a place onto itself, nor onto the hand.
  static shell::Keys keys_for(const Table& table, shell::Place from, shell::Place to);
  static bool won(const Table& table) { return monte::won(table); }
  static int progress(const Table& table) { return score(table); }
  // The 25 places' cards (0 for a gap) and the hand's cards in their order; not the cursor, nor
  // a pending mark.
  static void state_key(const Table& table, std::string& out);
};

}  // namespace monte
