// The launcher's pointer: a gesture answers the screen shown now.
#include "launcher_pointer.h"

#include <utility>

namespace launcher {
namespace {

shell::AnswerScreen shown_screen;

std::string gesture_keys(const platform::Gesture& gesture) {
  return shell::answer_keys(shown_screen, gesture);
}

bool pointer_takes(int x, int y) {
  return shell::answer_takes(shown_screen, x, y);
}

}  // namespace

void start_pointer() {
  platform::set_gesture_keys(&gesture_keys);
  platform::set_pointer_takes(&pointer_takes);
}

void show_answers(shell::AnswerScreen screen) {
  shown_screen = std::move(screen);
}

}  // namespace launcher
