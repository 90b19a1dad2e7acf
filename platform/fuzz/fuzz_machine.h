// For the fuzz harnesses: the headless machine in-process, with no scripts and no output.
#pragma once

#include <cstdlib>

namespace fuzz {

inline void use_headless_machine() {
  setenv("CARDKIT_DISPLAY", "headless", 1);
  for (const char* name :
       {"CARDKIT_OUT", "CARDKIT_KEYS", "CARDKIT_KEYS_POS", "CARDKIT_RANDOM", "CARDKIT_RANDOM_POS",
        "CARDKIT_CLOCK", "CARDKIT_CLOCK_US", "CARDKIT_ADAPTER"})
    unsetenv(name);
}

// A failed expectation is a crash, which is what libFuzzer reports and keeps.
inline void require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace fuzz
