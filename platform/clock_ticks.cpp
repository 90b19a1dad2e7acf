// The PC's clock ticks: 18.2 a second, which is 91 ticks in 5 000 000 microseconds.
#include "clock_ticks.h"

namespace platform {
namespace {

constexpr std::int64_t kTicksPerPeriod = 91;
constexpr std::int64_t kMicrosecondsPerPeriod = 5'000'000;

std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

std::int64_t tick_of(std::int64_t microseconds) {
  return floor_div(microseconds * kTicksPerPeriod, kMicrosecondsPerPeriod);
}

std::int64_t tick_start_microseconds(std::int64_t tick) {
  return -floor_div(-tick * kMicrosecondsPerPeriod, kTicksPerPeriod);
}

}  // namespace platform
