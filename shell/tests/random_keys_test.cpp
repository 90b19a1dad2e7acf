// The random-key driver's follower of a game's counts, on made-up event logs.
#include "random_keys.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A hand that only shrinks by one, and a score written after it, both in every refresh.
random_keys::Game two_counts() {
  // The first count starts each deal at 5 and the second at 0, where the default may_move allows
  // any change. Seeds stay empty because the tests call follow_counts directly, not play().
  return {.program = "GAME.EXE",
          .play_keys = {"x"},
          .menu_every = 1,
          .seeds = {},
          .least_deals = 0,
          .counts = {{"text 1 1 \"", 5,
                      [](int before, int now) { return now == before || now == before - 1; }},
                     {"text 1 9 \"", 0}},
          .written_together = true};
}

e2e::Run run_of(std::vector<std::string> events) {
  e2e::Run run;
  run.events = std::move(events);
  return run;
}

TEST(RandomKeysCounts, FollowsWritesThatKeepTheRulesAcrossDeals) {
  // Both kinds of deal start are in the log. The first count goes 5, 4, 4, then Gathering sets it
  // back to 5; without that reset, the write of 5 would be a rise from 4 and fail.
  const e2e::Run run =
      run_of({"seed 1", R"(text 1 1 "4")", R"(text 1 9 "7")", "key x", R"(text 1 1 "4")",
              R"(text 1 9 "9")", R"(text 6 11 "Gathering")", R"(text 1 1 "5")", R"(text 1 9 "0")",
              "seed 2", R"(text 1 1 "4")", R"(text 1 9 "3")"});
  EXPECT_EQ(random_keys::follow_counts(two_counts(), run), (std::vector<int>{4, 3}));
}

TEST(RandomKeysCounts, FailsOnAWriteThatBreaksARuleOrTheOrder) {
  struct Case {
    const char* what;
    std::vector<std::string> events;
    const char* failure;
  };
  // Each log must cause exactly one failure, as EXPECT_NONFATAL_FAILURE rejects both none and
  // several. follow_counts carries on from the faulty write: in the cut-short case the second
  // write of count 0 fails against an expected 1, next becomes 1 again, and the last write fits.
  const Case cases[] = {
      {"a count that moves against its rule",
       {R"(text 1 1 "3")", R"(text 1 9 "0")"},
       R"(from 5: text 1 1 "3")"},
      {"a count that keeps its value into a new deal",
       {R"(text 1 1 "4")", R"(text 1 9 "0")", "seed 2", R"(text 1 1 "3")", R"(text 1 9 "0")"},
       "from 5"},
      {"counts written out of their order",
       {R"(text 1 9 "1")", R"(text 1 1 "5")"},
       "the counts are written in order"},
      {"a write of them all cut short",
       {R"(text 1 1 "5")", R"(text 1 1 "5")", R"(text 1 9 "0")"},
       "the counts are written in order"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const e2e::Run run = run_of(c.events);
    EXPECT_NONFATAL_FAILURE(random_keys::follow_counts(two_counts(), run), c.failure);
  }
}

TEST(RandomKeysCounts, ChecksEachWriteWithEveryCountsValueThen) {
  random_keys::Game game = two_counts();
  std::vector<std::string> seen;
  game.after_write = [&](std::size_t written, const std::vector<int>& values) {
    seen.push_back(std::to_string(written) + ":" + std::to_string(values[0]) + "," +
                   std::to_string(values[1]));
  };
  // The seed resets the values without calling after_write, so five events give four entries, and
  // the third reads 0:5,0 instead of 0:5,2.
  random_keys::follow_counts(game, run_of({R"(text 1 1 "4")", R"(text 1 9 "2")", "seed 9",
                                           R"(text 1 1 "5")", R"(text 1 9 "1")"}));
  EXPECT_EQ(seen, (std::vector<std::string>{"0:4,0", "1:4,2", "0:5,0", "1:5,1"}));
}

}  // namespace
