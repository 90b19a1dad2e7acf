// A reference search for the solver's tests: every play from every table, by plain recursion,
// with no hashing, no safe plays and no ordering; tables are told apart by their whole state
// keys. Only for positions small enough to try everything.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "solver.h"

namespace exhaustive {

template <typename Rules>
class Search {
 public:
  // Whether some line of plays from `table` wins; nothing when more than `most_tables`
  // different tables would have to be tried.
  std::optional<bool> winnable(const typename Rules::Table& table, std::size_t most_tables) {
    most_ = most_tables;
    seen_.clear();
    over_ = false;
    const bool found = wins(table);
    if (over_) return std::nullopt;
    return found;
  }

 private:
  bool wins(const typename Rules::Table& table) {
    if (Rules::won(table)) return true;
    std::string key;
    Rules::state_key(table, key);
    if (!seen_.insert(key).second) return false;
    if (seen_.size() > most_) {
      over_ = true;
      return false;
    }
    std::vector<shell::Play> plays;
    Rules::plays(table, plays);
    for (const shell::Play& play : plays) {
      const auto after = shell::solver::apply_keys<Rules>(table, play.keys);
      if (after && wins(*after)) return true;
      if (over_) return false;
    }
    return false;
  }

  std::set<std::string> seen_;
  std::size_t most_ = 0;
  bool over_ = false;
};

template <typename Rules>
std::optional<bool> winnable(const typename Rules::Table& table, std::size_t most_tables) {
  return Search<Rules>().winnable(table, most_tables);
}

}  // namespace exhaustive
