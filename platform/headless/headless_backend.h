// The headless machine: keys from a script, a virtual clock, no picture but snapshots.
#pragma once

#include <cstdint>
#include <optional>

#include "../backend.h"
#include "key_script.h"

namespace platform {

class Machine;

// The status of a run whose scripts failed it: a key script that cannot be read, random numbers
// that run out or are malformed.
inline constexpr int kScriptFailureStatus = 3;

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(Machine& machine);
  std::optional<Key> poll_key() override;
  std::int64_t now_microseconds() override { return now_us_; }
  void after_clock_read() override;
  void show(const Screen&) override {}
  void tone(double, double) override {}
  void prepare_replace() override;

 private:
  Machine& machine_;
  KeyScript script_;
  bool script_refused_ = false;
  std::int64_t now_us_ = 0;
};

// "YYYY-MM-DD HH:MM:SS" as microseconds since 1970-01-01 00:00:00, or nullopt.
std::optional<std::int64_t> parse_clock_setting(std::string_view text);

}  // namespace platform
