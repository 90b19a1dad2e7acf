// The desktop's wall clock as the PC kept it: local time with no time zone.
#pragma once

#include <cstdint>

namespace platform {

// Local wall-clock time as microseconds since 1970-01-01 00:00:00 local time.
std::int64_t local_microseconds();

}  // namespace platform
