// The monitor configuration screen: pick one of the four palettes and store it in VIDEOCFG.DAT.
#pragma once

#include "cardkit.h"

namespace launcher {

// Runs the screen until the key 0; the caller then does the text-mode set-up.
void monitor_configuration(const Text& palette_limit);

}  // namespace launcher
