// The window's mouse turned into gestures over the emulated screen: where a point of the window
// falls on the picture (through the 4:3 letterbox and the border colour's margin), and which
// press and release of a button make a click, a double-click, a right-click or a drag.
#pragma once

#include <optional>

#include "platform.h"

namespace platform {

struct ScreenPoint {
  int x = 0, y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// The pixel of a `screen_width` x `screen_height` picture under window pixel (x, y), the picture
// laid out in a `window_width` x `window_height` window as the window draws it; nullopt in the
// letterbox bars and the border's margin.
std::optional<ScreenPoint> screen_point(int x, int y, int window_width, int window_height,
                                        int screen_width, int screen_height);

// From presses and releases of the buttons (each at its screen point, or nullopt off the
// picture) to gestures. A press and release of the left button that stay within kClickSlop
// pixels of each other are a click; farther apart, a drag. A left press that the desktop counts
// as the second of a double-click (`clicks` 2 or more: its double-click time), close to the
// click just made, makes its click a double-click: the first click has been delivered as a
// click by then, at once, so that no click waits to see whether another follows. The right
// button makes a right-click; the middle one nothing. A press or a release off the picture
// makes nothing, and so does a button pressed while another is held.
class GestureRecognizer {
 public:
  enum class Button { Left, Right, Other };
  static constexpr int kClickSlop = 3;         // screen pixels a click may move
  static constexpr int kDoubleClickReach = 4;  // how close a double-click's two clicks are

  void press(Button button, std::optional<ScreenPoint> at, int clicks);
  std::optional<Gesture> release(Button button, std::optional<ScreenPoint> at);

 private:
  struct Press {
    Button button;
    std::optional<ScreenPoint> at;
    bool second_click;  // the second press of a double-click
  };
  std::optional<Press> held_;
  std::optional<ScreenPoint> last_click_;  // a click made just now that a double-click may follow
};

}  // namespace platform
