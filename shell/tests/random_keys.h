// Random key scripts for a game's end-to-end runs, so that every game is tried the same way.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace random_keys {

// The instructions declined, then `count` keys drawn from the game's `play_keys`; now and then
// (once in `menu_every` keys on average) Q and an answer to the end-of-game menu that stays in
// the program (same cards, new cards, return to the game; Esc first is ignored).
inline std::string script(unsigned seed, const std::vector<std::string>& play_keys,
                          unsigned menu_every, int count = 3000) {
  static const std::vector<std::string> kMenuAnswers = {"r", "R", "s", "n", "N", "S", "<esc>r"};
  std::mt19937 generator(seed);
  std::string keys = "n";
  for (int i = 0; i < count; ++i) {
    if (generator() % menu_every == 0) {
      keys += "q" + kMenuAnswers[generator() % kMenuAnswers.size()];
    } else {
      keys += play_keys[generator() % play_keys.size()];
    }
  }
  return keys;
}

}  // namespace random_keys
