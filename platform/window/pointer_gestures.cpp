// Window points to screen pixels, and presses and releases to gestures.
#include "pointer_gestures.h"

#include <cstdlib>

#include "sharp_scale.h"

namespace platform {
namespace {

// Each axis is measured by itself, so the reach is a square: points 3 apart both across and down
// are still within 3.
bool within(const ScreenPoint& a, const ScreenPoint& b, int reach) {
  return std::abs(a.x - b.x) <= reach && std::abs(a.y - b.y) <= reach;
}

Gesture at_point(Gesture::Kind kind, const ScreenPoint& point) {
  return Gesture{.kind = kind, .x = point.x, .y = point.y, .to_x = point.x, .to_y = point.y};
}

}  // namespace

std::optional<ScreenPoint> screen_point(int x, int y, int window_width, int window_height,
                                        int screen_width, int screen_height) {
  // The same rectangle the picture is drawn into; a different layout here would shift each click
  // away from what the player sees.
  const PixelRect picture = picture_area(letterbox_4_3(window_width, window_height));
  if (picture.width <= 0 || picture.height <= 0) return std::nullopt;
  const int across = x - picture.x, down = y - picture.y;
  if (across < 0 || across >= picture.width || down < 0 || down >= picture.height)
    return std::nullopt;
  // The picture's pixel under the window pixel's centre, as the scaling samples it.
  const long column = (2L * across + 1) * screen_width / (2L * picture.width);
  // Rounding down keeps the result inside the screen: for 200 rows shown 600 pixels high, the last
  // pixel (down = 599) gives 1199 * 200 / 1200 = 199.
  const long row = (2L * down + 1) * screen_height / (2L * picture.height);
  return ScreenPoint{static_cast<int>(column), static_cast<int>(row)};
}

void GestureRecognizer::press(Button button, std::optional<ScreenPoint> at, int clicks) {
  // The first button held wins. The ignored button's release then fails the comparison in
  // release() and leaves the held press alone.
  if (held_) return;
  const bool second_click = button == Button::Left && clicks >= 2 && at && last_click_ &&
                            within(*at, *last_click_, kDoubleClickReach);
  // Cleared only after second_click has been worked out from it. Since each accepted left press
  // clears it, a third quick press finds no click to pair with and makes a plain click again.
  if (button == Button::Left) last_click_.reset();
  held_ = Press{button, at, second_click};
}

std::optional<Gesture> GestureRecognizer::release(Button button, std::optional<ScreenPoint> at) {
  if (!held_ || held_->button != button) return std::nullopt;
  const Press pressed = *held_;
  // Let go before the positions are looked at, so that a release off the picture also ends the
  // press and the next one is accepted.
  held_.reset();
  if (!pressed.at || !at || button == Button::Other) return std::nullopt;
  const bool still = within(*pressed.at, *at, kClickSlop);
  if (button == Button::Right) {
    if (!still) return std::nullopt;
    return at_point(Gesture::Kind::RightClick, *pressed.at);
  }
  if (!still) {
    return Gesture{.kind = Gesture::Kind::Drag,
                   .x = pressed.at->x,
                   .y = pressed.at->y,
                   .to_x = at->x,
                   .to_y = at->y};
  }
  if (pressed.second_click) return at_point(Gesture::Kind::DoubleClick, *pressed.at);
  // Only a plain click is remembered; a drag or a double-click cannot be the first half of a
  // double-click.
  last_click_ = pressed.at;
  return at_point(Gesture::Kind::Click, *pressed.at);
}

}  // namespace platform
