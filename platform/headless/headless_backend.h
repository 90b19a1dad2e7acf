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
  void clock_at_least(std::int64_t microseconds) override;

 private:
  // Moves the virtual clock on, saying once in the log when it has reached its last day.
  void move_clock(std::int64_t microseconds);

  Machine& machine_;
  KeyScript script_;
  bool script_refused_ = false;
  std::int64_t now_us_ = 0;
  bool reported_clock_end_ = false;
};

}  // namespace platform
