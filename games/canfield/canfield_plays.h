// Canfield's plays beside its command: the foundation plays, the moves onto the tableau and the
// turns its rules allow from a table, and the keys (cursor moves, pick-up, put-down, F, N) that
// make any move.
#pragma once

#include <string>
#include <vector>

#include "canfield_rules.h"
#include "plays.h"

namespace canfield {

// The places of Canfield: the hand, the wastepile, the reserve, the four tableau piles (Tableau 1
// to 4 are piles 4 to 7) and the four foundations (Foundation s holds suit s). The pile of a
// place, or 0 for a foundation or no such place; and the place of a pile.
Integer pile_of(shell::Place place);
shell::Place place_of(Integer pile);

struct CanfieldRules {
  using Table = CanfieldTable;
  static constexpr Integer kPacks = 1;

  static Table deal(const shell::Deck& deck);
  static Outcome command(const Table& table, const Text& key) {
    return canfield::command(table, key);
  }
  // Every last card the foundations take (the cursor walked there, then F); every card or whole
  // tableau pile the tableau takes (pick-up, the cursor walked to the pile, put-down); and the
  // next cards (N): a Turn from the hand to the wastepile, or a Redeal from the wastepile to the
  // hand when the hand is empty and the wastepile goes back into it first. While cards are held,
  // their put-downs come straight from the cursor; every other play first puts them back.
  static void plays(const Table& table, std::vector<shell::Play>& out);
  // To a foundation (any: F picks the suit's): F on `from`. Onto a pile: pick-up on `from`, the
  // put-down on `to`, and, when the game refuses that, a put-back so that nothing stays held.
  // Between the hand and the wastepile: N. Held cards are put back first unless they are the
  // ones that move. Nothing from a foundation, onto the hand, or onto its own place.
  static shell::Keys keys_for(const Table& table, shell::Place from, shell::Place to);
  static bool won(const Table& table) { return canfield::won(table); }
  static int progress(const Table& table) { return score(table); }
  // The foundations' starting rank and counts, each pile's cards (held cards counted back on their
  // pile) and the hand's cards in their order; not the cursor, nor whether cards are held.
  static void state_key(const Table& table, std::string& out);
};

}  // namespace canfield
