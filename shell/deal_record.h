// The statistics' side of the play: a deal counts as played once a card has moved, and ends won
// (the win message) or lost (the player leaves it at the end-of-game menu); each result goes to
// the statistics file at once, with the solver's verdict on the deal as it was dealt.
#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <string>

#include "platform.h"
#include "solver/verdict.h"
#include "stats/statistics.h"

namespace shell {

// The solver on a copy of a table, runnable in a thread of its own.
using TableSolver = std::function<solver::Answer(const solver::Limits&)>;

class DealRecord {
 public:
  // At the program's start: `game` names the game in the statistics ("" keeps none), `title`
  // as the menu shows it. A deal
  // left open by an earlier run whose journal did not resume it counts as lost now; a start
  // that resumes replays, and the platform writes nothing then.
  void program_started(std::string game, std::string title, stats::Better better);
  // A new deal is on the table; `solver` is a search of it as dealt (empty: none).
  void deal_started(TableSolver solver);
  // The key just played moved cards.
  void cards_moved();
  // The program's first live key after an undo; a hint taken.
  void undo_taken();
  void hint_taken();
  // The deal ends: the win message, or the player leaving it with `score` on the table.
  void won(int score);
  void left(int score);

  // The game's statistics as the file has them now, for the host notice ("" without a game).
  std::string statistics_notice() const;
  // The statistics host key's answer: that notice, and the event line `stats "NOTICE"`.
  platform::HostAnswer statistics_answer() const;

 private:
  void end(bool won, int score);
  stats::StartVerdict verdict();
  // Edits the statistics under the file's lock; `edit` says whether to write them back.
  void change(const std::function<bool(stats::Statistics&)>& edit);

  std::string game_;
  std::string title_;
  std::string open_key_;  // the game's and the game directory's: its open deal's in the file
  stats::Better better_ = stats::Better::Higher;
  TableSolver solver_;
  std::future<solver::Answer> answer_;
  std::atomic<bool> cancel_{false};
  bool played_ = false;  // a card has moved in this deal
  bool ended_ = true;    // no deal is open
  int moves_ = 0;
  int hints_before_play_ = 0;  // hints taken before the first move, counted once it is made
};

}  // namespace shell
