// Starting a game from the menu: the file check, the notices and the hand-over.
#pragma once

#include "cardkit.h"

namespace launcher {

// Replaces the launcher with `program_name`; returns, after a notice, only when the file is
// missing or could not be started.
void start_game(const Text& program_name);

}  // namespace launcher
