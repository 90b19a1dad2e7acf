// A screen that waits for one answer (a question, a page, a menu): a click on one of its lines
// is that line's key. Shared by the shell's screens and the launcher's.
#pragma once

#include <vector>

#include "platform.h"
#include "plays.h"

namespace shell {

struct AnswerScreen {
  std::vector<Button> buttons;  // the lines a click answers with, the first that holds it wins
  Keys elsewhere;               // what a click anywhere else types (empty: nothing)
};

// Only a single click answers. The second press of a double-click finds the screen its first
// press answered already gone (or the same line again), and a right-click or a drag is no
// answer to a question of keys.
Keys answer_keys(const AnswerScreen& screen, const platform::Gesture& gesture);
// Whether a click at (x, y) answers.
bool answer_takes(const AnswerScreen& screen, int x, int y);

}  // namespace shell
