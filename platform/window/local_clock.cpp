// The desktop's wall clock as the PC kept it: local time in clock ticks of 1/18.2 second.
#include "local_clock.h"

#include <ctime>

namespace platform {
namespace {

// 18.2 ticks a second = 91 ticks in 5 000 000 microseconds.
constexpr std::int64_t kTicksPerPeriod = 91;
constexpr std::int64_t kMicrosecondsPerPeriod = 5'000'000;

std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

std::int64_t local_microseconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const std::int64_t seconds = static_cast<std::int64_t>(now.tv_sec) + local.tm_gmtoff;
  return seconds * 1'000'000 + now.tv_nsec / 1000;
}

std::int64_t tick_of(std::int64_t microseconds) {
  return floor_div(microseconds * kTicksPerPeriod, kMicrosecondsPerPeriod);
}

std::int64_t tick_start_microseconds(std::int64_t tick) {
  return -floor_div(-tick * kMicrosecondsPerPeriod, kTicksPerPeriod);
}

}  // namespace platform
