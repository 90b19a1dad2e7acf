// What Golf tells the solver beyond its plays: a table with a column card that can never be
// played is lost, whatever is played from it.
#pragma once

#include <array>

#include "golf_plays.h"
#include "solver.h"

namespace golf {

// fits[f][r]: the foundation at rank f takes a card of rank r, as Golf's own refusal test says.
inline const std::array<std::array<bool, kKing + 1>, kKing + 1>& foundation_fits() {
  static const auto fits = [] {
    std::array<std::array<bool, kKing + 1>, kKing + 1> table{};
    GolfTable probe = GolfRules::deal(shell::ordered_deck(1));
    probe.cursor_column = 1;
    probe.pile_count[1] = 1;
    for (Integer f = kAce; f <= kKing; ++f) {
      for (Integer r = kAce; r <= kKing; ++r) {
        probe.foundation_rank = f;
        probe.tableau[1][1] = static_cast<Integer>(100 + r);
        table[f][r] = foundation_refusal(probe) == 0;
      }
    }
    return table;
  }();
  return fits;
}

}  // namespace golf

template <>
struct shell::solver::Tuning<golf::GolfRules> {
  // Lost, for one of two reasons. Each card that reaches the foundation (a hand card turned, a
  // column card played, and the foundation's card now) takes at most one column card before
  // another covers it, so the column cards must be matched with distinct such cards of a rank
  // that takes them. And a column card must find one while it is free: the foundation's card
  // now (for a bottom card), a hand card, a card of another column or one lying over it in its
  // own column.
  static bool hopeless(const golf::GolfTable& table) {
    using golf::kKing;
    const auto& fits = golf::foundation_fits();
    std::array<int, kKing + 2> coming{};  // ranks of the cards still to reach the foundation
    std::array<int, kKing + 2> wanted{};  // ranks of the column cards
    for (Integer p = table.next_card; p < golf::kHandEmpty; ++p) ++coming[rank_of(table.deck[p])];
    for (int c = 1; c <= golf::kColumns; ++c) {
      for (int d = 1; d <= table.pile_count[c]; ++d) ++wanted[rank_of(table.tableau[c][d])];
    }
    for (int r = golf::kAce; r <= kKing; ++r) coming[r] += wanted[r];
    for (int c = 1; c <= golf::kColumns; ++c) {
      std::array<int, kKing + 2> before = coming;  // the cards that may still come first
      for (int d = 1; d <= table.pile_count[c]; ++d) {
        const Integer rank = rank_of(table.tableau[c][d]);
        --before[rank];
        bool can_go = d == table.pile_count[c] && fits[table.foundation_rank][rank];
        for (int f = golf::kAce; f <= kKing && !can_go; ++f)
          can_go = fits[f][rank] && before[f] > 0;
        if (!can_go) return true;
      }
    }
    return !matched(wanted, coming, table.foundation_rank);
  }

  // Whether each wanted card finds a card of its own to go on. A rank takes only the ranks next
  // to it, so the ranks form a path, on which serving them from the lowest up, each first from
  // the rank below (which no later rank can use), is a largest matching.
  static bool matched(const std::array<int, golf::kKing + 2>& wanted,
                      std::array<int, golf::kKing + 2> coming, Integer foundation_rank) {
    using golf::kKing;
    const auto& fits = golf::foundation_fits();
    ++coming[foundation_rank];
    for (int r = golf::kAce; r <= kKing; ++r) {
      int need = wanted[r];
      // A card is no place for itself: the cards of rank r cannot serve rank r anyway.
      if (r > golf::kAce && fits[r - 1][r]) {
        const int used = std::min(need, coming[r - 1]);
        coming[r - 1] -= used;
        need -= used;
      }
      if (r < kKing && fits[r + 1][r]) {
        const int used = std::min(need, coming[r + 1]);
        coming[r + 1] -= used;
        need -= used;
      }
      if (need > 0) return false;
    }
    return true;
  }
};
