// A test program whose undo goes by the move: the arrow keys move a cursor and say they moved
// nothing, F marks the cell under the cursor, any other key is refused (moves nothing), and a
// click anywhere becomes F, the right arrow and F: two marks in one gesture. Its comforts answer
// the host's keys: a hint types the right arrow and F, with a notice and a `hint` event; back to
// winnable goes back two undo steps; a verdict is only an event; the statistics only a notice;
// the verdict's toggle nothing at all. S logs the comforts' settings as an event, Q starts the
// program again through replace_program.
#include "cardkit.h"

namespace {

constexpr int kCell = 16;

std::string two_marks(const platform::Gesture&) {
  return std::string("f\0Mf", 4);
}

int g_cursor = 0;

platform::HostAnswer comforts(platform::HostKey key) {
  using platform::HostKey;
  platform::HostAnswer answer;
  switch (key) {
    case HostKey::Hint:
      answer.keys = std::string("\0Mf", 3);
      answer.notice = "Hint: right, then F";
      answer.event =
          "hint " + platform::key_script_text(answer.keys) + " from " + std::to_string(g_cursor);
      break;
    case HostKey::BackToWinnable:
      answer.event = "back 2";
      answer.back_steps = 2;
      break;
    case HostKey::Verdict:
      answer.event = "verdict unknown 0";
      break;
    case HostKey::Statistics:
      answer.notice = "No statistics";
      break;
    case HostKey::ToggleVerdict:
      break;
  }
  return answer;
}

void log_settings() {
  const std::optional<int> deal = platform::deal_number_asked();
  platform::host_event("settings budget " + std::to_string(platform::solver_budget()) + " deal " +
                       (deal ? std::to_string(*deal) : "none") + " winnable " +
                       (platform::winnable_deals_only() ? "yes" : "no"));
}

void draw_cursor(int cell, int colour) {
  platform::draw_box(cell * kCell, 100, cell * kCell + kCell - 1, 100 + kCell - 1, colour);
}

}  // namespace

int main() {
  platform::set_gesture_keys(two_marks);
  platform::set_host_comforts(comforts);
  platform::screen_graphics();
  int& cursor = g_cursor;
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
      if (key == "s") log_settings();
      if (key == "q") platform::replace_program("MOVER.EXE");
      platform::key_moved_nothing();
    }
  }
}
