// The tone generator's output: queued tones as a square wave, sample by sample.
#include "square_wave.h"

#include <cmath>

#include "platform.h"

namespace platform {
namespace {

constexpr double kLowestHertz = 20;
constexpr double kHighestHertz = 20000;

}  // namespace

void SquareWave::add(double hertz, double ticks) {
  if (!(ticks > 0) || tones_.size() >= kMaxQueued) return;
  // Rounded up, so that even a tone of a fraction of a tick keeps its whole length.
  const auto samples =
      static_cast<std::int64_t>(std::ceil(ticks / kTicksPerSecond * samples_per_second_));
  const bool audible = hertz >= kLowestHertz && hertz <= kHighestHertz;
  tones_.push_back(Tone{audible ? hertz : 0, samples});
}

void SquareWave::fill(std::span<std::int16_t> out) {
  std::size_t i = 0;
  while (i < out.size() && !tones_.empty()) {
    Tone& tone = tones_.front();
    const double step = tone.hertz / samples_per_second_;
    for (; i < out.size() && tone.samples_left > 0; ++i, --tone.samples_left) {
      if (tone.hertz == 0) {
        out[i] = 0;
        continue;
      }
      out[i] = phase_ < 0.5 ? kAmplitude : static_cast<std::int16_t>(-kAmplitude);
      phase_ += step;
      if (phase_ >= 1) phase_ -= std::floor(phase_);
    }
    if (tone.samples_left == 0) {
      tones_.pop_front();
      phase_ = 0;
    }
  }
  for (; i < out.size(); ++i) out[i] = 0;
}

}  // namespace platform
