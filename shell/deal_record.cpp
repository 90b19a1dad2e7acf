// Each deal's result into the statistics file, through the platform's host files.
#include "deal_record.h"

#include "cardkit.h"

namespace shell {
namespace {

std::string result_event(std::string_view game, bool won, int score, int moves) {
  return "stats " + std::string(game) + (won ? " won" : " lost") + " score " +
         std::to_string(score) + " moves " + std::to_string(moves);
}

}  // namespace

void DealRecord::change(const std::function<bool(stats::Statistics&)>& edit) {
  platform::update_host_file(stats::kFileName, [&](std::string_view text) {
    platform::HostFileEdit out;
    std::string fault;
    std::optional<stats::Statistics> statistics = stats::parse(text, fault);
    if (!statistics) {
      out.damage = fault;
      return out;
    }
    if (edit(*statistics)) out.text = stats::format(*statistics);
    return out;
  });
}

void DealRecord::program_started(std::string game, std::string title, stats::Better better) {
  game_ = std::move(game);
  title_ = std::move(title);
  better_ = better;
  if (game_.empty()) return;
  open_key_ = game_ + " " + platform::game_directory_token();
  change([&](stats::Statistics& statistics) {
    const auto open = statistics.open.find(open_key_);
    if (open == statistics.open.end()) return false;
    stats::DealResult result;
    result.hints = open->second.hints;
    result.undos = open->second.undos;
    stats::count(statistics.games[game_], result, better_);
    statistics.open.erase(open);
    platform::host_event("stats " + game_ + " lost: its journal did not resume it");
    return true;
  });
}

void DealRecord::deal_started(TableSolver solver) {
  if (answer_.valid()) {
    cancel_ = true;
    answer_.wait();
    answer_ = {};
  }
  cancel_ = false;
  solver_ = std::move(solver);
  played_ = false;
  ended_ = false;
  moves_ = 0;
  hints_before_play_ = 0;
}

void DealRecord::cards_moved() {
  ++moves_;
  if (played_ || ended_ || game_.empty()) return;
  played_ = true;
  bool opened = false;
  change([&](stats::Statistics& statistics) {
    // An open deal of this run that an undo took back to before its first move stays as it is.
    statistics.open.try_emplace(open_key_).first->second.hints += hints_before_play_;
    opened = true;
    return true;
  });
  // Only a live run opens the deal, so only it looks for the verdict, while the player plays.
  if (opened && solver_) {
    answer_ = std::async(std::launch::async, [solver = solver_, this] {
      solver::Limits limits;
      limits.cancel = &cancel_;
      return solver(limits);
    });
  }
}

void DealRecord::undo_taken() {
  if (ended_ || game_.empty()) return;
  // Also an undo back to before the deal's first move: the deal stays open in the file.
  change([&](stats::Statistics& statistics) {
    const auto open = statistics.open.find(open_key_);
    if (open == statistics.open.end()) return false;
    ++open->second.undos;
    return true;
  });
}

void DealRecord::hint_taken() {
  if (ended_ || game_.empty()) return;
  if (!played_) {
    ++hints_before_play_;
    return;
  }
  change([&](stats::Statistics& statistics) {
    ++statistics.open[open_key_].hints;
    return true;
  });
}

stats::StartVerdict DealRecord::verdict() {
  solver::Answer answer;
  if (answer_.valid()) {
    answer = answer_.get();
  } else if (solver_) {
    answer = solver_(solver::Limits{});
  }
  switch (answer.verdict) {
    case solver::Verdict::Winnable:
      return stats::StartVerdict::Winnable;
    case solver::Verdict::Lost:
      return answer.refused_plays == 0 ? stats::StartVerdict::Lost : stats::StartVerdict::Unknown;
    case solver::Verdict::Unknown:
      break;
  }
  return stats::StartVerdict::Unknown;
}

void DealRecord::won(int score) {
  end(true, score);
}

void DealRecord::left(int score) {
  end(false, score);
}

void DealRecord::end(bool won, int score) {
  if (ended_) return;
  ended_ = true;
  if (game_.empty()) return;
  const int moves = moves_;
  bool counted = false;
  // The verdict is looked for only where the result is written: never during a replay.
  std::optional<stats::StartVerdict> start_verdict;
  change([&](stats::Statistics& statistics) {
    const auto open = statistics.open.find(open_key_);
    // A deal whose moves an undo took back is still the deal that was played.
    if (!played_ && open == statistics.open.end()) return false;
    if (!start_verdict) start_verdict = verdict();
    stats::DealResult result;
    result.won = won;
    result.score = score;
    result.moves = moves;
    result.verdict = *start_verdict;
    if (open != statistics.open.end()) {
      result.hints = open->second.hints;
      result.undos = open->second.undos;
      statistics.open.erase(open);
    }
    stats::count(statistics.games[game_], result, better_);
    counted = true;
    return true;
  });
  if (answer_.valid()) {
    cancel_ = true;
    answer_.wait();
    answer_ = {};
  }
  if (counted) platform::host_event(result_event(game_, won, score, moves));
}

std::string DealRecord::statistics_notice() const {
  if (game_.empty()) return "";
  const std::optional<std::string> text = platform::read_host_file(stats::kFileName);
  if (!text) return title_ + " statistics: none are kept here";
  std::string fault;
  const std::optional<stats::Statistics> statistics = stats::parse(*text, fault);
  // The next deal's end sets the file aside, with its error line.
  if (!statistics) return title_ + " statistics: the file is damaged (" + fault + ")";
  const auto found = statistics->games.find(game_);
  return stats::notice_text(title_,
                            found == statistics->games.end() ? stats::GameStats{} : found->second);
}

platform::HostAnswer DealRecord::statistics_answer() const {
  platform::HostAnswer answer;
  answer.notice = statistics_notice();
  if (answer.notice.empty()) return answer;
  // Quoted as events.log quotes texts; the machine escapes the line end itself.
  answer.event = "stats \"";
  for (const char c : answer.notice) {
    if (c == '"' || c == '\\') answer.event += '\\';
    answer.event += c;
  }
  answer.event += '"';
  return answer;
}

}  // namespace shell
