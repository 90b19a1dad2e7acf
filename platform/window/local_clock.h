// The desktop's wall clock as the PC kept it: local time with no time zone, in clock ticks of
// 1/18.2 second.
#pragma once

#include <cstdint>

namespace platform {

// Local wall-clock time as microseconds since 1970-01-01 00:00:00 local time.
std::int64_t local_microseconds();

// The clock tick (1/18.2 s) holding `microseconds`; a day is a whole number of ticks, so the
// ticks counted from 1970 fall where those counted from midnight do.
std::int64_t tick_of(std::int64_t microseconds);
// The first microsecond of `tick`.
std::int64_t tick_start_microseconds(std::int64_t tick);

}  // namespace platform
