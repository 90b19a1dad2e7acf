// The wall clock: local time without a time zone.
#include "../local_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace platform {
namespace {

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
