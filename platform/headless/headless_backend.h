// The headless machine: keys from a script, a virtual clock, no picture but snapshots.
#pragma once

#include <cstdint>
#include <optional>

#include "../backend.h"
#include "key_script.h"

namespace platform {

class Machine;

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
  Machine& machine_;
  KeyScript script_;
  std::int64_t now_us_ = 0;
};

// "YYYY-MM-DD HH:MM:SS" as microseconds since 1970-01-01 00:00:00, or nullopt.
std::optional<std::int64_t> parse_clock_setting(std::string_view text);

}  // namespace platform
