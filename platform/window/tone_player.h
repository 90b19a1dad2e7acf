// The tone generator on the desktop's sound device, opened when the first tone sounds and
// closed again after a quiet spell, so that a silent program keeps no sound thread busy.
#pragma once

#include <SDL_audio.h>

#include <cstdint>
#include <memory>

#include "square_wave.h"

namespace platform {

class TonePlayer {
 public:
  TonePlayer() = default;
  ~TonePlayer();
  TonePlayer(const TonePlayer&) = delete;
  TonePlayer& operator=(const TonePlayer&) = delete;

  // Starts the tone after those still sounding; returns at once. Without a sound device the
  // tone is silence.
  void play(double hertz, double ticks);
  // Called now and then from the event loop: closes the device once it has been quiet a while.
  void tend(std::uint64_t now_ms);
  // The device is open (sounding, or quiet for less than a while): it still needs tending.
  bool device_open() const { return device_ != 0; }

 private:
  static void callback(void* self, Uint8* stream, int bytes);
  bool open();
  void close();

  static constexpr std::uint64_t kQuietBeforeCloseMs = 3000;
  SDL_AudioDeviceID device_ = 0;
  bool unavailable_ = false;
  std::unique_ptr<SquareWave> wave_;
  std::uint64_t last_busy_ms_ = 0;
};

}  // namespace platform
