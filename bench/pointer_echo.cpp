// The program the pointer benchmark drives: a graphics screen whose middle turns from one colour
// to the other at every key read, and a translation that makes every gesture the key x. So a
// key and a click take the same way from the moment the program reads them, and the time either
// takes to change the picture differs only by how the window and the machine carry it.
#include "cardkit.h"

namespace {

std::string every_gesture_is_x(const platform::Gesture&) {
  return "x";
}

}  // namespace

int main() {
  platform::screen_graphics();
  platform::set_gesture_keys(every_gesture_is_x);
  int colour = 1;
  for (;;) {
    platform::fill_box(60, 40, 259, 159, colour);
    while (platform::read_key().empty()) {
    }
    colour = colour == 1 ? 2 : 1;
  }
}
