// The launcher's start-up (function keys, VIDEOCFG.DAT, the re-mapping probe) and its
// text-mode set-up.
#pragma once

#include <vector>

#include "cardkit.h"

namespace launcher {

// What the launcher keeps for its whole run.
struct Launcher {
  Text title_line;
  std::vector<Text> menu_names;
  std::vector<Text> program_names;
  Text start_value;    // the word found in (or written to) VIDEOCFG.DAT at start-up
  Text palette_limit;  // "4" when the adapter can re-map colours, else "3"
};

// Runs once per start of the program.
Launcher start_up();
// The 80 x 25 text screen with the cursor hidden; after start-up and after the monitor screen.
void text_mode_setup();

}  // namespace launcher
