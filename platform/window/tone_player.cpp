// The tone generator on the desktop's sound device.
#include "tone_player.h"

#include <SDL.h>

#include <span>

#include "quiet_stderr.h"

namespace platform {

TonePlayer::~TonePlayer() {
  close();
}

void TonePlayer::callback(void* self, Uint8* stream, int bytes) {
  auto* player = static_cast<TonePlayer*>(self);
  player->wave_->fill(std::span(reinterpret_cast<std::int16_t*>(stream),
                                static_cast<std::size_t>(bytes) / sizeof(std::int16_t)));
}

bool TonePlayer::open() {
  if (device_ != 0) return true;
  if (unavailable_) return false;
  // A computer without a sound card only means silence; its sound libraries' complaints about
  // it go nowhere.
  const QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    unavailable_ = true;
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = 48000;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  // About 10 ms a buffer: a short click of a tone starts promptly.
  wanted.samples = 512;
  wanted.callback = &TonePlayer::callback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    // Without a device the subsystem would keep a thread watching for one to be plugged in.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    unavailable_ = true;
    return false;
  }
  wave_ = std::make_unique<SquareWave>(obtained.freq);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void TonePlayer::close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
  wave_.reset();
}

void TonePlayer::play(double hertz, double ticks) {
  if (!open()) return;
  SDL_LockAudioDevice(device_);
  wave_->add(hertz, ticks);
  SDL_UnlockAudioDevice(device_);
  last_busy_ms_ = SDL_GetTicks64();
}

void TonePlayer::tend(std::uint64_t now_ms) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  const bool idle = wave_->idle();
  SDL_UnlockAudioDevice(device_);
  if (!idle) {
    last_busy_ms_ = now_ms;
  } else if (now_ms - last_busy_ms_ >= kQuietBeforeCloseMs) {
    close();
  }
}

}  // namespace platform
