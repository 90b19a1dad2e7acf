// Types one key on the X display as its keyboard would (through the XTEST extension, as xdotool
// does), appending the wall-clock time just before the press to a file: where a benchmark's time
// from a key to the picture it leads to starts, without the start-up of a tool in it.
// Usage: key_press KEYSYM FILE   (e.g. key_press Return /tmp/key.time)
#include <X11/Xlib.h>

#include <cstdio>
#include <ctime>

// libXtst's one call used here; its header comes with libxtst-dev, the library with every X
// server set-up that has xdotool.
extern "C" int XTestFakeKeyEvent(Display* display, unsigned int keycode, Bool is_press,
                                 unsigned long delay);

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: key_press KEYSYM FILE\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "key_press: cannot open the X display\n");
    return 1;
  }
  const KeySym symbol = XStringToKeysym(argv[1]);
  const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
  if (code == 0) {
    std::fprintf(stderr, "key_press: no key for %s\n", argv[1]);
    return 1;
  }
  // Connected and ready: the time taken from here is the program's.
  XSync(display, False);
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  XTestFakeKeyEvent(display, code, True, 0);
  XTestFakeKeyEvent(display, code, False, 0);
  XSync(display, False);
  std::FILE* out = std::fopen(argv[2], "a");
  if (out == nullptr) return 1;
  std::fprintf(out, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
  std::fclose(out);
  XCloseDisplay(display);
  return 0;
}
