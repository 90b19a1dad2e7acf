// The PC's clock ticks (1/18.2 second, 91 in five seconds) counted from 1970, for the window's
// wall clock and for the journal, which records clock readings as ticks.
#pragma once

#include <cstdint>

namespace platform {

// The clock tick holding `microseconds`; a day is a whole number of ticks, so the ticks counted
// from 1970 fall where those counted from midnight do.
std::int64_t tick_of(std::int64_t microseconds);
// The first microsecond of `tick`.
std::int64_t tick_start_microseconds(std::int64_t tick);

}  // namespace platform
