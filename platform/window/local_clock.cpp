// The desktop's wall clock as the PC kept it: local time with no time zone.
#include "local_clock.h"

#include <ctime>

namespace platform {

std::int64_t local_microseconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const std::int64_t seconds = static_cast<std::int64_t>(now.tv_sec) + local.tm_gmtoff;
  return seconds * 1'000'000 + now.tv_nsec / 1000;
}

}  // namespace platform
