// The tone generator's output: queued tones as a square wave, sample by sample.
#pragma once

#include <cstdint>
#include <deque>
#include <span>

namespace platform {

class SquareWave {
 public:
  explicit SquareWave(int samples_per_second) : samples_per_second_(samples_per_second) {}

  // Queues a tone; it sounds for its whole duration after the ones before it. A frequency
  // outside what a speaker can sound gives silence for the duration.
  void add(double hertz, double ticks);
  // Fills `out` with the next samples, silence when nothing is queued.
  void fill(std::span<std::int16_t> out);
  bool idle() const { return tones_.empty(); }

  static constexpr std::int16_t kAmplitude = 4000;
  // Tones waiting beyond this many are dropped, as a full keyboard-click queue would be.
  static constexpr std::size_t kMaxQueued = 32;

 private:
  struct Tone {
    double hertz;
    std::int64_t samples_left;
  };
  int samples_per_second_;
  std::deque<Tone> tones_;
  double phase_ = 0;  // in periods, 0 <= phase < 1
};

}  // namespace platform
