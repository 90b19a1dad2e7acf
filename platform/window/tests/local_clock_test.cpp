// The wall clock in the PC's ticks of 1/18.2 second, and local time without a time zone.
#include "../local_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace platform {
namespace {

TEST(LocalClock, EveryMomentLiesInItsTick) {
  constexpr std::int64_t kDay = 86'400'000'000;
  for (const std::int64_t us : {std::int64_t{0}, std::int64_t{1}, std::int64_t{54'944},
                                std::int64_t{54'945}, std::int64_t{-1}, kDay - 1, kDay,
                                std::int64_t{1'766'000'000'123'456}, std::int64_t{-777'777}}) {
    const std::int64_t tick = tick_of(us);
    EXPECT_LE(tick_start_microseconds(tick), us) << us;
    EXPECT_GT(tick_start_microseconds(tick + 1), us) << us;
  }
}

TEST(LocalClock, ADayHoldsAWholeNumberOfTicks) {
  EXPECT_EQ(tick_of(86'400'000'000), 1'572'480);
  EXPECT_EQ(tick_start_microseconds(1'572'480), 86'400'000'000);
  EXPECT_EQ(tick_of(5'000'000), 91);  // 18.2 ticks a second
  EXPECT_EQ(tick_start_microseconds(1), 54'946);
}

// Runs with TZ set to `zone`, putting the old setting back afterwards.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(LocalClock, CountsLocalTimeAheadOfUniversalTimeEastOfGreenwich) {
  const TimeZone zone("XYZ-5");  // five hours east
  const std::int64_t universal_s = std::time(nullptr);
  const std::int64_t local_s = local_microseconds() / 1'000'000;
  EXPECT_NEAR(static_cast<double>(local_s - universal_s), 5 * 3600.0, 2.0);
}

}  // namespace
}  // namespace platform
