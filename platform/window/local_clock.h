// The desktop's wall clock as the PC kept it: local time with no time zone, in clock ticks of
// 1/18.2 second.
#pragma once

#include <cstdint>

#include "../clock_ticks.h"

namespace platform {

// Local wall-clock time as microseconds since 1970-01-01 00:00:00 local time.
std::int64_t local_microseconds();

}  // namespace platform
