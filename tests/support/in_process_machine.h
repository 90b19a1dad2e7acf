// For unit tests that draw in-process: the headless machine, with no key script and no output.
//
// Call use_headless_machine() before the first platform call of a test (a fixture's SetUp is a
// good place). Such tests must not read the keyboard: with no keys left the machine ends the
// program, as it does for a real one.
#pragma once

#include <cstdlib>

#include "cardkit.h"

namespace e2e {

inline void use_headless_machine() {
  static const bool once = [] {
    setenv("CARDKIT_DISPLAY", "headless", 1);
    for (const char* name :
         {"CARDKIT_OUT", "CARDKIT_KEYS", "CARDKIT_KEYS_POS", "CARDKIT_RANDOM", "CARDKIT_RANDOM_POS",
          "CARDKIT_CLOCK", "CARDKIT_CLOCK_US", "CARDKIT_ADAPTER"})
      unsetenv(name);
    return true;
  }();
  (void)once;
}

// A fresh graphics screen (colour numbers all 0, palette 1).
inline void fresh_graphics_screen() {
  use_headless_machine();
  platform::screen_graphics();
}

}  // namespace e2e
