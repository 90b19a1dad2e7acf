// Small readers of a headless run's event log shared by the launcher's end-to-end tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "headless_run.h"

namespace launcher_run {

// The log line of a write of `word` and its line end to VIDEOCFG.DAT.
inline std::string config_write(std::string_view word) {
  return "write VIDEOCFG.DAT \"" + std::string(word) + "\\r\\n\"";
}

// Index of the last `key ...` event, or -1.
inline int last_key_index(const e2e::Run& run) {
  for (int i = static_cast<int>(run.events.size()) - 1; i >= 0; --i) {
    if (run.events[static_cast<std::size_t>(i)].rfind("key ", 0) == 0) return i;
  }
  return -1;
}

// The events after index `from` that start with `prefix`.
inline std::vector<std::string> events_after(const e2e::Run& run, int from,
                                             std::string_view prefix) {
  std::vector<std::string> found;
  for (std::size_t i = static_cast<std::size_t>(from + 1); i < run.events.size(); ++i) {
    if (run.events[i].rfind(prefix, 0) == 0) found.push_back(run.events[i]);
  }
  return found;
}

// The seconds of the day of a clock event `text 1 72 "HH:MM:SS"`, or -1 for any other event.
inline int clock_seconds_of(std::string_view event) {
  constexpr std::string_view kPrefix = "text 1 72 \"";
  if (event.rfind(kPrefix, 0) != 0 || event.size() < kPrefix.size() + 8) return -1;
  const std::string time(event.substr(kPrefix.size(), 8));
  return std::stoi(time.substr(0, 2)) * 3600 + std::stoi(time.substr(3, 2)) * 60 +
         std::stoi(time.substr(6, 2));
}

}  // namespace launcher_run
