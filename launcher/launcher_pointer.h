// The launcher's translation of the pointer's gestures: the screen that waits for a key now.
#pragma once

#include "answer_screen.h"

namespace launcher {

// Hands the translation to the platform; once, at start-up.
void start_pointer();
// The screen whose key is read next.
void show_answers(shell::AnswerScreen screen);

}  // namespace launcher
