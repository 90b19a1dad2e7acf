// A stand-in for a program of the game directory: it starts, and reads keys until the script ends.
// A gesture becomes keys that spell it out, so that tests can see what reached the program: a
// click at (12, 34) types "12,34", a double-click "d12,34", a right-click "r12,34", a drag from
// (1, 2) to (3, 4) "1,2" then the right arrow then "3,4"; a gesture at (0, 0) becomes none.
#include <string>

#include "cardkit.h"

namespace {

std::string spelt_out(const platform::Gesture& gesture) {
  using Kind = platform::Gesture::Kind;
  if (gesture.x == 0 && gesture.y == 0) return {};
  const std::string from = std::to_string(gesture.x) + "," + std::to_string(gesture.y);
  switch (gesture.kind) {
    case Kind::Click:
      return from;
    case Kind::DoubleClick:
      return "d" + from;
    case Kind::RightClick:
      return "r" + from;
    case Kind::Drag:
      return from + std::string{'\0', 77} + std::to_string(gesture.to_x) + "," +
             std::to_string(gesture.to_y);
  }
  return {};
}

}  // namespace

int main() {
  platform::set_gesture_keys(spelt_out);
  for (;;) platform::read_key();
}
