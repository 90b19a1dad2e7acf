// Grand Duchess's plays beside its command: which plays its rules allow from a table (cards to
// the foundations, the next group, the scavenging, the redeal), and the keys that make any move,
// through the focus states and the D-or-U question.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "duchess_rules.h"
#include "plays.h"

namespace duchess {

// The letters typed for the game's commands and the question's answers (it reads either case).
inline constexpr std::string_view kFoundationKey = "f", kNextCardsKey = "n", kRedealKey = "r",
                                  kQuitKey = "q", kDownwardKey = "d", kUpwardKey = "u";

// The places of Grand Duchess: tableau piles 1 to 4 (screen slots 3 to 6), foundations 1 to 8
// (1 to 4 built down), and the reserve. While the reserve is spread (scavenging), reserve k is
// the card at spread position k; before that, reserve 1 is the face-down reserve.
inline constexpr int kTableauPiles = kLastPile - kFirstPile + 1;
shell::Place tableau_place(Integer pile);
// The pile of a tableau place, or 0 for any other place.
Integer pile_of(shell::Place place);
// Whether the reserve is spread out: the scavenging of this pass has begun.
bool scavenging(const DuchessTable& table);

struct DuchessRules {
  using Table = DuchessTable;
  static constexpr Integer kPacks = duchess::kPacks;

  // The table the deal makes: the first group dealt, as the program shows it.
  static Table deal(const shell::Deck& deck);
  static Outcome command(const Table& table, const Text& key) {
    return duchess::command(table, key);
  }
  // Each top card and, while scavenging, each spread card that fits a foundation (a card that
  // fits both of its suit's is two plays, each answering the question); N (a Turn: the next
  // group, or the spread when the hand is used up); R while scavenging (a Redeal). While the
  // question waits, only its two answers.
  static void plays(const Table& table, std::vector<shell::Play>& out);
  // A card to a foundation: the focus, the pointer or the bottom cursor, F and, when the card
  // fits both ways, the answer of the side it is dropped on (foundations 1 to 4 downward).
  // From the hand: N. Nothing for a move no key makes (onto a pile, from a foundation, from
  // the reserve face down); while the question waits, nothing but its answers.
  static shell::Keys keys_for(const Table& table, shell::Place from, shell::Place to);
  static bool won(const Table& table) { return duchess::won(table); }
  static int progress(const Table& table) { return score(table); }
  // The foundations' tops, the redeals, whether scavenging has begun, each pile's cards, the
  // reserve in order and the hand in order; not the pointer, the bottom cursor, which row has
  // the focus, nor a waiting question (no play leaves one).
  static void state_key(const Table& table, std::string& out);
};

}  // namespace duchess
