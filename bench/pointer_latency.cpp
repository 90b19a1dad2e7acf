// Times a key press and a click of the pointer to the changed picture, side by side: presses a
// key and clicks the button in turn through the X server's test extension, and after each reads
// a pixel of the window until its colour changes.
//
//   pointer_latency WINDOW X Y KEYSYM ROUNDS
// clicks at (X, Y) of WINDOW and watches that pixel; KEYSYM is the key pressed (e.g. "x"). It
// prints one line per measurement ("key 812" or "click 845", microseconds) on stdout.
// Exit status 0, or 2 when the X server, its test extension or the window cannot be had, or the
// picture did not change within two seconds.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The test extension is a runtime library of every X client system; its few calls are
// declared here so that the benchmark needs no development package of its own.
using FakeKey = int (*)(Display*, unsigned, int, unsigned long);
using FakeButton = int (*)(Display*, unsigned, int, unsigned long);
using FakeMotion = int (*)(Display*, int, int, int, unsigned long);

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "pointer_latency: %s\n", message.c_str());
  std::exit(2);
}

long long now_us() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

unsigned long pixel_at(Display* display, Window window, int x, int y) {
  XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) fail("cannot read the window's pixel");
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return pixel;
}

// Microseconds from `act` to the pixel's colour changing.
template <typename Act>
long long time_to_change(Display* display, Window window, int x, int y, Act act) {
  const unsigned long before = pixel_at(display, window, x, y);
  const long long start = now_us();
  act();
  XFlush(display);
  while (pixel_at(display, window, x, y) == before) {
    if (now_us() - start > 2000000) fail("the picture did not change within two seconds");
  }
  return now_us() - start;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) fail("usage: pointer_latency WINDOW X Y KEYSYM ROUNDS");
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
  const int rounds = std::atoi(argv[5]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) fail("cannot open the display");
  void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
  if (xtst == nullptr) fail("no X test extension library (libXtst.so.6)");
  const auto fake_key = reinterpret_cast<FakeKey>(dlsym(xtst, "XTestFakeKeyEvent"));
  const auto fake_button = reinterpret_cast<FakeButton>(dlsym(xtst, "XTestFakeButtonEvent"));
  const auto fake_motion = reinterpret_cast<FakeMotion>(dlsym(xtst, "XTestFakeMotionEvent"));
  if (!fake_key || !fake_button || !fake_motion) fail("the X test extension lacks its calls");
  const unsigned keycode = XKeysymToKeycode(display, XStringToKeysym(argv[4]));
  if (keycode == 0) fail(std::string("no key for ") + argv[4]);

  // The pointer goes to its place once, so that no motion is measured.
  Window child = 0;
  int root_x = 0, root_y = 0;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &root_x, &root_y,
                        &child);
  fake_motion(display, DefaultScreen(display), root_x, root_y, 0);
  XSync(display, False);
  const timespec pause{0, 100'000'000};  // between measurements: the program settles
  for (int round = 0; round < rounds; ++round) {
    nanosleep(&pause, nullptr);
    const long long key =
        time_to_change(display, window, x, y, [&] { fake_key(display, keycode, True, 0); });
    fake_key(display, keycode, False, 0);
    XSync(display, False);
    std::printf("key %lld\n", key);
    nanosleep(&pause, nullptr);
    // A click's press and release go together: the time counts from the press, as a key's does.
    const long long click = time_to_change(display, window, x, y, [&] {
      fake_button(display, 1, True, 0);
      fake_button(display, 1, False, 0);
    });
    std::printf("click %lld\n", click);
    std::fflush(stdout);
  }
  XCloseDisplay(display);
  return 0;
}
