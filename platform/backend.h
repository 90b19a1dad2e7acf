// What a back end (window or headless) gives the machine: keys, time, tones and a place to
// show the picture. Everything else about the emulated PC lives above it, shared by both.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "screen.h"

namespace platform {

// One key press: a character (code 1..255) or an extended key (scan code) with code 0.
struct Key {
  std::uint8_t character = 0;
  std::uint8_t scan_code = 0;
  std::string answer() const;  // one byte, or a zero byte and the scan code
  bool operator==(const Key&) const = default;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // The next key typed, if any. May sleep briefly when none is pending, so that polling
  // loops cost no CPU; never waits long.
  virtual std::optional<Key> poll_key() = 0;
  // Local wall-clock time as microseconds since 1970-01-01 00:00:00 (no time zone): real time
  // in a window, virtual time on the headless machine.
  virtual std::int64_t now_microseconds() = 0;
  // Called on every clock read, after now_microseconds(): lets a back end sleep until the
  // next tick or move its virtual clock.
  virtual void after_clock_read() = 0;
  // The picture has changed (called at most once per key or clock read).
  virtual void show(const Screen& screen) = 0;
  virtual void tone(double hertz, double ticks) = 0;
  // Environment entries to hand to the next program when this one replaces itself.
  virtual void prepare_replace() = 0;
};

}  // namespace platform
