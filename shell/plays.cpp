// Splitting joined key answers back into single keys.
#include "plays.h"

namespace shell {

std::vector<Text> split_keys(std::string_view keys) {
  std::vector<Text> answers;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // An extended key is a zero byte and its scan code; a lone zero at the end is dropped.
    if (keys[i] == '\0') {
      if (i + 1 < keys.size()) answers.emplace_back(keys.substr(i, 2));
      ++i;
    } else {
      answers.emplace_back(1, keys[i]);
    }
  }
  return answers;
}

}  // namespace shell
