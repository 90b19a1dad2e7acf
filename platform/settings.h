// The machine's CARDKIT_* settings: read from the environment in this one place, once, and the
// state handed on to a program that replaces this one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Settings {
  bool headless = false;                 // CARDKIT_DISPLAY=headless
  std::string out_dir;                   // CARDKIT_OUT; empty: nothing is written
  std::string adapter;                   // CARDKIT_ADAPTER; empty: the default
  std::optional<std::string> keys_file;  // CARDKIT_KEYS
  std::string random_file;               // CARDKIT_RANDOM; empty: the generator
  std::optional<std::string> clock;      // CARDKIT_CLOCK
  std::string state_dir;                 // CARDKIT_STATE: where journals are kept
  std::string replay_file;               // CARDKIT_REPLAY: a journal to run (headless)
  // The host's comforts, as written (comfort_settings reads them).
  std::optional<std::string> solver_budget;  // CARDKIT_SOLVER_BUDGET
  std::optional<std::string> deal;           // CARDKIT_DEAL
  std::optional<std::string> winnable;       // CARDKIT_WINNABLE
  // Where a window keeps journals without CARDKIT_STATE.
  std::string xdg_state_home;  // XDG_STATE_HOME
  std::string home;            // HOME
  // Handed on by the program this one replaced.
  std::size_t keys_position = 0;            // CARDKIT_KEYS_POS
  std::size_t random_position = 0;          // CARDKIT_RANDOM_POS
  std::optional<std::string> clock_moment;  // CARDKIT_CLOCK_US
  // Handed by a program to itself when its journal starts it again (undo, redo, afresh); taken
  // out of the environment, so that no other program sees them.
  std::optional<std::string> journal_goto;  // CARDKIT_JOURNAL_GOTO
  std::string journal_redo;                 // CARDKIT_JOURNAL_REDO
  std::optional<std::string> journal_lock;  // CARDKIT_JOURNAL_LOCK: the lock's descriptor

  static Settings from_environment();
};

// The settings of the host's comforts as the programs are given them.
struct ComfortSettings {
  std::size_t solver_budget = 0;  // 0: the solver's default
  std::optional<int> deal;        // the deal (shuffle seed) asked for
  bool winnable_only = false;
};
// The most positions a solver budget may name.
inline constexpr std::uint64_t kLargestSolverBudget = 1'000'000'000'000;
struct BadSetting {
  std::string_view name;
  std::string value;
  bool operator==(const BadSetting&) const = default;
};
// Reads them: a budget is a whole number from 1 to kLargestSolverBudget, a deal a whole number
// that fits a seed (a minus sign allowed), winnable "1" or "0". A bad one counts as unset and is
// added to `bad`, for the log.
ComfortSettings comfort_settings(const Settings& settings, std::vector<BadSetting>& bad);

// The deal asked for is the first program's that deals: it is not handed on to the next program.
inline constexpr const char* kDealVariable = "CARDKIT_DEAL";

// For the program that replaces this one: where the scripts go on, and the virtual clock.
void hand_on_keys_position(std::size_t position);
void hand_on_random_position(std::size_t position);
void hand_on_clock_moment(std::int64_t moment);
// The state directory of journals and the host's files: CARDKIT_STATE, or in a window the
// player's XDG state directory; empty for none.
std::string state_directory(const Settings& settings, bool window);

// For the program starting itself again: what its journal is to replay, what redo can do, and
// the descriptor of the lock it holds across the start.
void hand_on_journal(const std::string& how, const std::string& redo, int lock);

}  // namespace platform
