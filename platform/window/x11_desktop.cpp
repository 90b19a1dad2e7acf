// The window's own questions to the X server, through SDL's connection to it.
#include "x11_desktop.h"

#include <SDL_syswm.h>
#include <poll.h>

#include <vector>

namespace platform {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
struct X11Window {
  Display* display = nullptr;
  Window window = 0;
};

std::optional<X11Window> x11_window(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return X11Window{info.info.x11.display, info.info.x11.window};
}

// The root window's property `name` as a list of 32-bit items (atoms or windows).
template <typename Item>
std::vector<Item> root_list(Display* display, const char* name, Atom type) {
  Atom actual_type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  std::vector<Item> items;
  if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, name, False), 0,
                         4096, False, type, &actual_type, &format, &count, &left,
                         &data) == Success &&
      data != nullptr) {
    if (actual_type == type && format == 32) {
      const auto* values = reinterpret_cast<const unsigned long*>(data);
      items.assign(values, values + count);
    }
    XFree(data);
  }
  return items;
}
#endif

}  // namespace

void wait_for_sent_events(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (const std::optional<X11Window> x11 = x11_window(window)) XSync(x11->display, False);
#else
  (void)window;
#endif
}

bool wait_for_desktop(SDL_Window* window, int timeout_ms, int also) {
#if defined(SDL_VIDEO_DRIVER_X11)
  const std::optional<X11Window> x11 = x11_window(window);
  if (!x11) return false;
  // What Xlib holds back is sent first: an answer to it may be what wakes the wait.
  XFlush(x11->display);
  pollfd waits[2] = {{.fd = ConnectionNumber(x11->display), .events = POLLIN, .revents = 0},
                     {.fd = also, .events = POLLIN, .revents = 0}};
  poll(waits, also >= 0 ? 2 : 1, timeout_ms);
  return true;
#else
  (void)window;
  (void)timeout_ms;
  (void)also;
  return false;
#endif
}

bool desktop_makes_fullscreen(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  const std::optional<X11Window> x11 = x11_window(window);
  if (!x11) return true;
  // A running EWMH window manager names its check window on the root window, and lists what
  // it supports.
  if (root_list<Window>(x11->display, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty()) return false;
  const Atom fullscreen = XInternAtom(x11->display, "_NET_WM_STATE_FULLSCREEN", False);
  for (const Atom supported : root_list<Atom>(x11->display, "_NET_SUPPORTED", XA_ATOM))
    if (supported == fullscreen) return true;
  return false;
#else
  (void)window;
  return true;
#endif
}

std::optional<WindowSize> real_window_size(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  const std::optional<X11Window> x11 = x11_window(window);
  // The geometry alone: one round trip to the server, where the window's attributes take two.
  Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!x11 ||
      !XGetGeometry(x11->display, x11->window, &root, &x, &y, &width, &height, &border, &depth))
    return std::nullopt;
  return WindowSize{static_cast<int>(width), static_cast<int>(height)};
#else
  (void)window;
  return std::nullopt;
#endif
}

}  // namespace platform
