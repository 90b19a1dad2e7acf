// The verdicts of a deal's positions along its line of play: position 0 is the deal as dealt,
// and each undo step (a move) adds one. What is known of one position tells of others: a
// position that can be won was also winnable at every position before it, and one that is lost
// stays lost at every position after it. Safe to use from the play and a worker thread at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "solver/verdict.h"

namespace shell {

// The host notice's verdict texts.
inline constexpr std::string_view kCanBeWonText = "This deal can be won";
inline constexpr std::string_view kCannotBeWonText = "This deal cannot be won";
inline constexpr std::string_view kStillThinkingText = "Still thinking";
// Lost now, and no earlier position is known to be winnable or the deal lost as dealt.
inline constexpr std::string_view kNoLongerWinnableText = "Not winnable any more";
std::string moves_ago_text(std::size_t moves);  // "Not winnable any more: the last ... N moves ago"

class VerdictBook {
 public:
  // A new deal: its position 0, searched by `solver`.
  void start(solver::TableSolver solver);
  // A move: a new position, searched by `solver`; a step that left the cards as they were (the
  // game's menu left by R) shares its table and verdict with the position before.
  void moved(solver::TableSolver solver);
  void stayed();

  std::size_t current() const;  // the newest position (0 before any deal)
  bool empty() const;           // no deal yet

  // What is known of `position` (nothing until it was searched or implied): Winnable or Lost,
  // or Unknown after a search that ended without an answer.
  std::optional<solver::Verdict> known(std::size_t position) const;
  // The solver's last answer on `position` when it was searched there (for a hint's line).
  std::optional<solver::Answer> answer(std::size_t position) const;

  // Records a search of `position` made elsewhere (a cancelled one tells nothing).
  void record(std::size_t position, const solver::Answer& answer);
  // The newest position's table changed again within the same undo step (a gesture's keys):
  // it is searched by `solver` now.
  void moved_again(solver::TableSolver solver);
  // Searches `position` unless its verdict is known already, and records the answer (a cancelled
  // search records nothing). Returns what is known of it afterwards.
  std::optional<solver::Verdict> evaluate(std::size_t position, const solver::Limits& limits);
  // The last position at or before `position` that can be won, searching the positions before it
  // from the newest back as far as needed; nothing when none can be (or a cancel came first).
  std::optional<std::size_t> last_winnable(std::size_t position, const solver::Limits& limits);

  // The notice for `position` from what is known now: the verdict, "Still thinking" while
  // nothing is, "" after a search that ended without an answer (no claim is made).
  std::string notice(std::size_t position) const;

 private:
  struct Position {
    solver::TableSolver solver;
    std::size_t table = 0;  // the position whose table it is (itself, or one before: stayed)
    std::optional<solver::Verdict> verdict;
    std::optional<solver::Answer> answer;
  };
  void learn(std::size_t position, const solver::Answer& answer);
  std::optional<std::size_t> known_winnable_before(std::size_t position) const;

  mutable std::mutex mutex_;
  std::vector<Position> positions_;
  std::uint64_t generation_ = 0;  // counts the tables replaced, so a late answer is not misfiled
};

}  // namespace shell
