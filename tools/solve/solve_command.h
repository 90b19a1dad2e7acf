// The solve command: its options, the deals it reads, the verdict lines it writes, and its
// progress and summary.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>

namespace solve {

// Exit statuses: every deal answered; a bad deal or a bad command line.
inline constexpr int kAnswered = 0;
inline constexpr int kBadInput = 2;

struct Environment {
  std::optional<std::string> budget_setting;  // CARDKIT_SOLVER_BUDGET, when set
  bool progress = false;                      // standard error is a terminal: show progress
};

// `arguments` are those after "solve" (GAME first). Deals come from --deck and --seed, in the
// order given, or else from `in`, one a line.
int run_solve(std::span<const std::string> arguments, std::istream& in, std::ostream& out,
              std::ostream& err, const Environment& environment);

}  // namespace solve
