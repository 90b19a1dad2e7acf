// Splitting joined key answers back into single keys, and the cursor's walk the plays share.
#include "plays.h"

#include "keys.h"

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

void walk_round(int from, int to, int count, Keys& keys) {
  const int right = ((to - from) % count + count) % count;
  if (right <= count - right) {
    for (int i = 0; i < right; ++i) keys += kRightKey;
  } else {
    for (int i = 0; i < count - right; ++i) keys += kLeftKey;
  }
}

}  // namespace shell
