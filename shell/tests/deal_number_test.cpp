// A new deal's number: the clock's, the one asked for, or the first winnable from the clock's on.
#include "deal_number.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace shell {
namespace {

TEST(DealNumber, ComesFromTheClockTheCommandLineOrTheFirstWinnableSeed) {
  const std::set<int> winnable_seeds = {1203, 1207};
  const struct {
    const char* name;
    int clock;
    bool first;
    DealNumbering numbering;
    int seed;
  } cases[] = {
      {"no setting: the clock", 1200, true, {}, 1200},
      {"asked for: the first deal", 1200, true, {7, false}, 7},
      {"asked for: later deals go by the clock", 1200, false, {7, false}, 1200},
      {"asked for beats winnable only on the first deal", 1200, true, {7, true}, 7},
      {"winnable only: the first proven from the clock's on", 1200, true, {{}, true}, 1203},
      {"winnable only: the clock's own when it is", 1207, false, {{}, true}, 1207},
      {"winnable only, none within the tries: the clock's", 2000, false, {{}, true}, 2000},
  };
  for (const auto& c : cases) {
    std::vector<int> tried;
    const int seed = deal_number(c.clock, c.first, c.numbering, [&](int s) {
      tried.push_back(s);
      return winnable_seeds.count(s) > 0;
    });
    EXPECT_EQ(seed, c.seed) << c.name;
    if (!c.numbering.winnable_only || (c.first && c.numbering.asked)) {
      EXPECT_TRUE(tried.empty()) << c.name << ": no search without winnable only";
    } else if (seed != c.clock || winnable_seeds.count(c.clock) > 0) {
      // Tried in order from the clock's, up to the one dealt.
      EXPECT_EQ(tried.front(), c.clock) << c.name;
      EXPECT_EQ(tried.back(), seed) << c.name;
    } else {
      EXPECT_EQ(tried.size(), static_cast<std::size_t>(kWinnableTries)) << c.name;
    }
  }
}

}  // namespace
}  // namespace shell
