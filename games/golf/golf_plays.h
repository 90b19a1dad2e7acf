// Golf's plays beside its command: which cards its rules let go to the foundation from a table,
// and the keys (cursor moves, F, N) that make any move.
#pragma once

#include <string>
#include <vector>

#include "golf_rules.h"
#include "plays.h"

namespace golf {

// The places of Golf: the seven columns (Tableau 1 to 7), the foundation and the hand.
struct GolfRules {
  using Table = GolfTable;
  static constexpr Integer kPacks = 1;

  static Table deal(const shell::Deck& deck);
  static Outcome command(const Table& table, const Text& key) { return golf::command(table, key); }
  // The bottom card of every column the foundation takes (the cursor walked there, then F), and
  // the turn of the hand (N) while it holds cards.
  static void plays(const Table& table, std::vector<shell::Play>& out);
  // From a column to the foundation: the cursor there, then F (refused or not). From the hand to
  // the foundation: N. Nothing for any other pair: no key of Golf tries it.
  static shell::Keys keys_for(const Table& table, shell::Place from, shell::Place to);
  static bool won(const Table& table) { return score(table) == 0; }
  // The cards gone from the columns: the turned hand cards bring no win nearer.
  static int progress(const Table& table) { return kColumns * kDepths - score(table); }
  // Each column's cards, the foundation's rank and the hand's cards in their order.
  static void state_key(const Table& table, std::string& out);
};

}  // namespace golf
