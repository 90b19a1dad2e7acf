// Reads the CARDKIT_* settings and hands the scripts' positions and the clock on to the next
// program.
#include "settings.h"

#include <charconv>
#include <climits>
#include <cstdlib>

namespace platform {
namespace {

// Copies the environment into a Settings value, turns the raw comfort settings into checked
// numbers, and writes values back for a program that inherits this environment. The hand_on
// functions set the same variables that from_environment reads, so a name has to change on both
// sides at once. Reading also changes the environment: the journal variables are removed as they
// are read, so a second call of from_environment finds them unset.
std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  // The text is copied because a later setenv or unsetenv may invalidate the pointer getenv
  // returned; take relies on this.
  return std::string(value);
}

std::size_t position(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable and text without leading digits both give 0, the start; "12x" gives 12, and
  // nothing is reported.
  return value ? std::strtoull(value, nullptr, 10) : 0;
}

std::optional<std::string> take(const char* name) {
  std::optional<std::string> value = variable(name);
  unsetenv(name);
  return value;
}

void set(const char* name, const std::string& value) {
  setenv(name, value.c_str(), 1);
}

// A whole decimal number from `least` to `most`, the whole text; a '+' is no part of it.
std::optional<long long> whole_number(std::string_view text, long long least, long long most) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [next, error] = std::from_chars(text.data(), end, value);
  // from_chars accepts a minus sign but no leading space, and stops at the first character that
  // does not fit: "12x" leaves `next` at the x and is refused. A number too large for long long
  // sets `error`.
  if (text.empty() || error != std::errc{} || next != end || value < least || value > most)
    return std::nullopt;
  return value;
}

}  // namespace

ComfortSettings comfort_settings(const Settings& settings, std::vector<BadSetting>& bad) {
  ComfortSettings comforts;
  if (const std::optional<std::string>& budget = settings.solver_budget) {
    // The lower limit is 1 because 0 in ComfortSettings already means the solver's default.
    if (const auto value = whole_number(*budget, 1, static_cast<long long>(kLargestSolverBudget)))
      comforts.solver_budget = static_cast<std::size_t>(*value);
    else
      bad.push_back({"CARDKIT_SOLVER_BUDGET", *budget});
  }
  if (const std::optional<std::string>& deal = settings.deal) {
    // With the limits of int the cast below cannot change the value: 2147483648 is reported as
    // bad, not wrapped.
    if (const auto value = whole_number(*deal, INT_MIN, INT_MAX))
      comforts.deal = static_cast<int>(*value);
    else
      bad.push_back({kDealVariable, *deal});
  }
  if (const std::optional<std::string>& winnable = settings.winnable) {
    if (*winnable == "1" || *winnable == "0")
      comforts.winnable_only = *winnable == "1";
    else
      bad.push_back({"CARDKIT_WINNABLE", *winnable});
  }
  return comforts;
}

Settings Settings::from_environment() {
  Settings settings;
  // An unset variable compares unequal to the text, so it leaves headless false.
  settings.headless = variable("CARDKIT_DISPLAY") == "headless";
  settings.out_dir = variable("CARDKIT_OUT").value_or("");
  settings.adapter = variable("CARDKIT_ADAPTER").value_or("");
  settings.keys_file = variable("CARDKIT_KEYS");
  settings.random_file = variable("CARDKIT_RANDOM").value_or("");
  settings.clock = variable("CARDKIT_CLOCK");
  settings.keys_position = position("CARDKIT_KEYS_POS");
  settings.random_position = position("CARDKIT_RANDOM_POS");
  settings.clock_moment = variable("CARDKIT_CLOCK_US");
  settings.state_dir = variable("CARDKIT_STATE").value_or("");
  settings.replay_file = variable("CARDKIT_REPLAY").value_or("");
  settings.solver_budget = variable("CARDKIT_SOLVER_BUDGET");
  settings.deal = variable(kDealVariable);
  settings.winnable = variable("CARDKIT_WINNABLE");
  settings.xdg_state_home = variable("XDG_STATE_HOME").value_or("");
  settings.home = variable("HOME").value_or("");
  settings.journal_goto = take("CARDKIT_JOURNAL_GOTO");
  settings.journal_redo = take("CARDKIT_JOURNAL_REDO").value_or("");
  settings.journal_lock = take("CARDKIT_JOURNAL_LOCK");
  return settings;
}

void hand_on_keys_position(std::size_t position) {
  set("CARDKIT_KEYS_POS", std::to_string(position));
}

void hand_on_random_position(std::size_t position) {
  set("CARDKIT_RANDOM_POS", std::to_string(position));
}

void hand_on_journal(const std::string& how, const std::string& redo, int lock) {
  set("CARDKIT_JOURNAL_GOTO", how);
  set("CARDKIT_JOURNAL_REDO", redo);
  // Without a lock the variable is removed, so that an old descriptor number is not taken for a
  // held lock.
  if (lock >= 0)
    set("CARDKIT_JOURNAL_LOCK", std::to_string(lock));
  else
    unsetenv("CARDKIT_JOURNAL_LOCK");
}

void hand_on_clock_moment(std::int64_t moment) {
  set("CARDKIT_CLOCK_US", std::to_string(moment));
}

std::string state_directory(const Settings& settings, bool window) {
  if (!settings.state_dir.empty() || !window) return settings.state_dir;
  const std::string& xdg = settings.xdg_state_home;
  // A relative XDG_STATE_HOME is passed over and HOME is tried, so journals don't depend on the
  // current directory.
  if (!xdg.empty() && xdg.front() == '/') return xdg + "/cardhall";
  if (settings.home.empty()) return {};
  return settings.home + "/.local/state/cardhall";
}

}  // namespace platform
