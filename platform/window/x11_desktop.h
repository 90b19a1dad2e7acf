// The few questions the window asks the X server itself, where SDL's answer is not enough.
// On any other desktop (Wayland) they answer as if the desktop did everything asked of it.
#pragma once

#include <SDL_video.h>

#include <optional>

namespace platform {

struct WindowSize {
  int width = 0, height = 0;
  bool operator==(const WindowSize&) const = default;
};

// A round trip to the server: every event sent to the window before now has then arrived.
void wait_for_sent_events(SDL_Window* window);
// Sleeps until the server sends something, a signal comes, `also` (a descriptor, or -1) has
// something to read or `timeout_ms` have passed; false, at once, when the window has no X
// connection to wait on. SDL's own wait sleeps on through a signal; this one lets a program act
// on an ending signal at once. The events already taken in must have been pumped first (nothing
// is then left in Xlib's queue).
bool wait_for_desktop(SDL_Window* window, int timeout_ms, int also = -1);
// Whether a window manager runs that puts windows in full screen when asked; without one (a
// bare X server, some kiosks and tiling set-ups) a window covers the screen by itself.
bool desktop_makes_fullscreen(SDL_Window* window);
// The size the server gives the window, which SDL may have wrong after a refused change.
std::optional<WindowSize> real_window_size(SDL_Window* window);

}  // namespace platform
