// Choosing the hint for a table from the solver's answer on it, through the game's own plays and
// command: the next play of a winning line, else the best-looking allowed play, else the turn of
// the hand, else nothing.
#pragma once

#include <algorithm>
#include <string>

#include "hint.h"
#include "solver.h"

namespace shell::solver {

// Whether two plays are the same move, wherever the cursor stands (their keys may differ).
inline bool same_move(const Play& a, const Play& b) {
  return a.kind == b.kind && a.from == b.from && a.to == b.to && a.card == b.card;
}

inline bool turns_the_hand(const Play& play) {
  return play.kind == PlayKind::Turn || play.kind == PlayKind::Redeal;
}

// `play` with its keys split: the leading keys that the game takes as cursor moves (accepted,
// back to the key wait, the cards as they were), then the rest. A play whose keys are all of
// that kind is left whole, so that the player is always told something to press.
template <typename Rules>
Hint split_play(const typename Rules::Table& table, HintKind kind, Play play) {
  Hint hint{kind, std::move(play), {}, {}};
  typename Rules::Table now = table;
  std::string before, after;
  search_key<Rules>(now, before);
  std::size_t walked = 0;
  const std::vector<Text> answers = split_keys(hint.play.keys);
  for (const Text& answer : answers) {
    auto outcome = Rules::command(now, answer);
    if (outcome.refusal != 0 || outcome.next != Next::KeyWait) break;
    search_key<Rules>(outcome.table, after);
    if (after != before) break;
    now = std::move(outcome.table);
    walked += answer.size();
  }
  if (walked == hint.play.keys.size()) walked = 0;
  hint.walk = hint.play.keys.substr(0, walked);
  hint.rest = hint.play.keys.substr(walked);
  return hint;
}

// The hint for `table`, given the solver's answer on it (or on the same cards with the cursor
// elsewhere: the winning line's first move is looked up among the table's own plays).
template <typename Rules>
Hint choose_hint(const typename Rules::Table& table, const Answer& answer) {
  const std::vector<Play> ranked = ranked_plays<Rules>(table);
  if (ranked.empty()) return {};
  if (answer.verdict == Verdict::Winnable && !answer.line.empty()) {
    const auto next = std::find_if(ranked.begin(), ranked.end(), [&](const Play& play) {
      return same_move(play, answer.line.front());
    });
    if (next != ranked.end()) return split_play<Rules>(table, HintKind::WinningLine, *next);
  }
  const auto move = std::find_if(ranked.begin(), ranked.end(),
                                 [](const Play& play) { return !turns_the_hand(play); });
  if (move != ranked.end()) return split_play<Rules>(table, HintKind::BestLooking, *move);
  return split_play<Rules>(table, HintKind::TurnTheHand, ranked.front());
}

}  // namespace shell::solver
