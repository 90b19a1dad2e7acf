// A test program whose undo goes by the move: the arrow keys move a cursor and say they moved
// nothing, F marks the cell under the cursor, any other key is refused (moves nothing), and a
// click anywhere becomes F, the right arrow and F: two marks in one gesture.
#include "cardkit.h"

namespace {

constexpr int kCell = 16;

std::string two_marks(const platform::Gesture&) {
  return std::string("f\0Mf", 4);
}

void draw_cursor(int cell, int colour) {
  platform::draw_box(cell * kCell, 100, cell * kCell + kCell - 1, 100 + kCell - 1, colour);
}

}  // namespace

int main() {
  platform::set_gesture_keys(two_marks);
  platform::screen_graphics();
  int cursor = 0;
  draw_cursor(cursor, 3);
  for (;;) {
    const std::string key = platform::read_key();
    if (key.empty()) continue;
    const bool left = key == std::string("\0K", 2), right = key == std::string("\0M", 2);
    if (left || right) {
      draw_cursor(cursor, 0);
      cursor = (cursor + (right ? 1 : 19)) % 20;
      draw_cursor(cursor, 3);
      platform::key_moved_nothing();
    } else if (key == "f" || key == "F") {
      platform::fill_box(cursor * kCell + 2, 40, cursor * kCell + kCell - 3, 60,
                         platform::get_pixel(cursor * kCell + 4, 50) == 2 ? 1 : 2);
    } else {
      platform::key_moved_nothing();
    }
  }
}
