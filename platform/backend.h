// What a back end (window or headless) gives the machine: keys, time, tones and a place to
// show the picture. Everything else about the emulated PC lives above it, shared by both.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform.h"
#include "screen.h"

namespace platform {

// What the player asks of the host rather than of the program: take back or put back keys, or
// show the host's keys (the window's own notice, never the program's).
enum class HostRequest : std::uint8_t { None, Undo, Redo, Help };

// One key press: a character (code 1..255) or an extended key (scan code) with code 0; or a
// request to the host, which the program never sees; or a gesture of the pointer, or a host key
// of the program's comforts, which the machine turns into the keys the program gives for it
// when the program reads it.
struct Key {
  std::uint8_t character = 0;
  std::uint8_t scan_code = 0;
  HostRequest request = HostRequest::None;
  std::optional<Gesture> gesture{};
  std::optional<HostKey> host_key{};
  // Whether the program's own keys never hold it: a request or a host key.
  bool for_host() const { return request != HostRequest::None || host_key.has_value(); }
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
  // The program starts itself again to replay its journal: the picture stays on the screen
  // until the new start shows its own.
  virtual void keep_picture_for_restart() {}
  // A replay has ended at a recorded clock reading: a virtual clock must not go back behind it.
  virtual void clock_at_least(std::int64_t) {}
};

}  // namespace platform
