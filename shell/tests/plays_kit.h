// Test helpers for a game's plays: keys fed through its rules' command, and keys written as a
// headless key script, the same for every game's `<Game>Rules`.
#pragma once

#include <string>
#include <vector>

#include "keys.h"
#include "plays.h"

namespace plays_kit {

// What a run of keys did: the table after the last key and each refusal, in order.
template <typename Rules>
struct Applied {
  typename Rules::Table table;
  std::vector<Integer> refusals;
  int keys = 0;
};

// `keys` through Rules::command one answer at a time, from `table`.
template <typename Rules>
Applied<Rules> apply(const typename Rules::Table& table, const shell::Keys& keys) {
  Applied<Rules> applied{table, {}};
  for (const Text& key : shell::split_keys(keys)) {
    auto outcome = Rules::command(applied.table, key);
    if (outcome.refusal != 0) applied.refusals.push_back(outcome.refusal);
    applied.table = std::move(outcome.table);
    ++applied.keys;
  }
  return applied;
}

template <typename Rules>
std::string state_key(const typename Rules::Table& table) {
  std::string key;
  Rules::state_key(table, key);
  return key;
}

// The keys as a headless key script: arrows as <left> and the like, other keys as they are.
inline std::string script_of(const shell::Keys& keys) {
  std::string script;
  for (const Text& key : shell::split_keys(keys)) {
    if (key == shell::kLeftKey) {
      script += "<left>";
    } else if (key == shell::kRightKey) {
      script += "<right>";
    } else if (key == shell::kUpKey) {
      script += "<up>";
    } else if (key == shell::kDownKey) {
      script += "<down>";
    } else {
      script += key;
    }
  }
  return script;
}

// The keys readable in a failure message.
inline std::string shown(const shell::Keys& keys) {
  return '"' + script_of(keys) + '"';
}

}  // namespace plays_kit
