// The tone generator's samples: whole durations, the right pitch, queued tones in turn.
#include "../square_wave.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

constexpr int kRate = 48000;

// The generator's output in pieces of `piece` samples, as a sound device would ask for it.
std::vector<std::int16_t> render(SquareWave& wave, std::size_t samples, std::size_t piece = 512) {
  std::vector<std::int16_t> out(samples, 1);
  for (std::size_t at = 0; at < samples; at += piece) {
    wave.fill(std::span(out).subspan(at, std::min(piece, samples - at)));
  }
  return out;
}

std::size_t sounding(const std::vector<std::int16_t>& samples) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] != 0) last = i + 1;
  }
  return last;
}

int level_changes(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  int changes = 0;
  for (std::size_t i = from + 1; i < to; ++i) changes += samples[i] != samples[i - 1];
  return changes;
}

TEST(SquareWave, AToneOfAFifthOfATickKeepsItsWholeLengthAcrossBufferPieces) {
  SquareWave wave(kRate);
  wave.add(500, 0.2);  // 0.2 / 18.2 s = 527.5 samples, rounded up
  const std::vector<std::int16_t> out = render(wave, 2000, 100);
  EXPECT_EQ(sounding(out), 528u);
  for (std::size_t i = 0; i < 528; ++i) {
    ASSERT_EQ(std::abs(out[i]), SquareWave::kAmplitude) << i;
  }
  EXPECT_TRUE(wave.idle());
}

TEST(SquareWave, ChangesLevelTwiceAPeriod) {
  SquareWave wave(kRate);
  wave.add(500, 18.2);  // one second
  const std::vector<std::int16_t> out = render(wave, kRate);
  EXPECT_NEAR(level_changes(out, 0, kRate), 2 * 500, 2);
}

TEST(SquareWave, QueuedTonesSoundOneAfterTheOther) {
  SquareWave wave(kRate);
  wave.add(1000, 1.82);  // 0.1 s
  wave.add(0, 1.82);     // silence for 0.1 s
  wave.add(250, 1.82);   // 0.1 s
  const std::vector<std::int16_t> out = render(wave, kRate / 2);
  EXPECT_NEAR(level_changes(out, 0, 4800), 200, 2);
  EXPECT_EQ(level_changes(out, 4801, 9600), 0);
  EXPECT_EQ(out[7000], 0);
  EXPECT_NEAR(level_changes(out, 9600, 14400), 50, 2);
  EXPECT_EQ(sounding(out), 14400u);
}

TEST(SquareWave, NothingQueuedOrAToneOfNoLengthIsSilence) {
  SquareWave wave(kRate);
  wave.add(500, 0);
  wave.add(500, -3);
  EXPECT_TRUE(wave.idle());
  EXPECT_EQ(sounding(render(wave, 1000)), 0u);
}

}  // namespace
}  // namespace platform
