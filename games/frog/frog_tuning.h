// What Frog tells the solver beyond its plays: which foundation plays never lose a win, and a
// state key that makes tables alike that differ only by the order of wastepiles or
// foundations.
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "frog_plays.h"
#include "solver.h"

template <>
struct shell::solver::Tuning<frog::FrogRules> {
  // A hand card put on the wrong wastepile early can bury what a win needs much later.
  static constexpr bool kFirstTries = true;

  // A card of rank r to a foundation, once every foundation is at r - 1 or higher. Each
  // foundation takes exactly one card of each rank, so the foundations at r - 1 are then at
  // least as many as the cards of rank r still to go up, and stay so: every other card of rank
  // r finds one whenever it is played, and the card played now only frees the pile it lay on.
  // (Any ace, so: the empty foundations are as many as the aces still to come.)
  static bool safe(const frog::FrogTable& table, const shell::Play& play) {
    if (play.to.kind != shell::PlaceKind::Foundation || play.card == 0) return false;
    const Integer rank = rank_of(play.card);
    for (int f = 1; f <= frog::kFoundations; ++f) {
      if (table.foundation_top[f] < rank - 1) return false;
    }
    return true;
  }

  // Cards out first; then a hand card onto the wastepile where it lies best: on a card of its
  // own rank or the next higher (it comes off first, as the foundations need it), a king on an
  // empty pile, and least of all on a lower card, which it then buries.
  static int score(const frog::FrogTable& before, const shell::Play& play,
                   const frog::FrogTable& after) {
    int score = frog::FrogRules::progress(after) * 64;
    if (play.to.kind == shell::PlaceKind::Wastepile && play.card != 0) {
      const Integer pile = static_cast<Integer>(frog::kFirstWastepile + play.to.index - 1);
      const Integer count = before.pile_count[pile];
      const int rank = rank_of(play.card);
      const int under = count == 0 ? 14 : rank_of(before.pile[pile][count]);
      score += under >= rank ? 40 - (under - rank) : 13 - 2 * (rank - under);
    }
    return score;
  }

  // The foundations' tops sorted (F takes the leftmost that fits, and all foundations are
  // alike), the reserve, the hand card, the wastepiles sorted (alike too: a hand card may go on
  // any of them, and each gives only its top to the foundations), then the face-down cards.
  static void state_key(const frog::FrogTable& table, std::string& out) {
    std::array<char, frog::kFoundations> tops{};
    for (int f = 1; f <= frog::kFoundations; ++f)
      tops[f - 1] = static_cast<char>(table.foundation_top[f]);
    std::sort(tops.begin(), tops.end());
    out.append(tops.begin(), tops.end());
    append_pile(table, frog::kReserve, out);
    // The hand card, also while it is held.
    if (table.holding == 1) out += card_byte(table.held_card);
    append_pile(table, frog::kHand, out);
    std::array<std::string, frog::kPiles - frog::kFirstWastepile + 1> wastepiles;
    for (int w = 0; w < static_cast<int>(wastepiles.size()); ++w)
      append_pile(table, static_cast<Integer>(frog::kFirstWastepile + w), wastepiles[w]);
    std::sort(wastepiles.begin(), wastepiles.end());
    for (const std::string& pile : wastepiles) out += pile;
    for (Integer i = table.next_card; i <= frog::kDeckCards; ++i) out += card_byte(table.deck[i]);
  }

 private:
  // A card as one byte from 1 to 52: the two packs' equal cards are one and the same.
  static char card_byte(Integer card) {
    return static_cast<char>(13 * (suit_of(card) - 1) + rank_of(card));
  }
  static void append_pile(const frog::FrogTable& table, Integer pile, std::string& out) {
    for (Integer d = 1; d <= table.pile_count[pile]; ++d) out += card_byte(table.pile[pile][d]);
    out += '\0';
  }
};
