// The PC's clock and calendar, for both back ends: the clock tick, and the date and time of day
// of a moment. A moment is microseconds since 1970-01-01 00:00:00 local time (no time zone).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform.h"

namespace platform {

inline constexpr std::int64_t kMicrosecondsPerFiveSeconds = 5'000'000;
inline constexpr std::int64_t kMicrosecondsPerDay = 86'400LL * 1'000'000;
// A tick lasts 54 945.05 microseconds: the virtual clock steps by it rounded down, a wait for
// the next tick is never longer than it rounded up.
inline constexpr std::int64_t kTickMicrosecondsRoundedDown =
    kMicrosecondsPerFiveSeconds / kTicksPerFiveSeconds;
inline constexpr std::int64_t kTickMicrosecondsRoundedUp =
    (kMicrosecondsPerFiveSeconds + kTicksPerFiveSeconds - 1) / kTicksPerFiveSeconds;
// The middle of a tick, from its start: a window reads the clock there.
inline constexpr std::int64_t kHalfTickMicroseconds = kTickMicrosecondsRoundedDown / 2;

// The clock tick holding `moment`, counted from 1970; a day is a whole number of ticks, so these
// ticks fall where those counted from midnight do.
std::int64_t tick_of(std::int64_t moment);
// The first microsecond of `tick`.
std::int64_t tick_start(std::int64_t tick);

// The seconds since midnight the PC's clock shows at `moment`: whole ticks, as a fraction.
double clock_seconds_of(std::int64_t moment);
TimeOfDay time_of_day_of(std::int64_t moment);

struct CivilDate {
  int year, month, day;
};
CivilDate civil_date_of(std::int64_t moment);

// The clock's range, 0000-01-01 to 9999-12-31: the date has four digits.
inline constexpr std::int64_t kEarliestMoment = -62'167'219'200LL * 1'000'000;
inline constexpr std::int64_t kLatestMoment = 253'402'300'800LL * 1'000'000 - 1;
// `moment` (at most kLatestMoment) moved on by `microseconds` (0 to a few years). A clock that
// would pass the end of 9999-12-31 stays on that day, its time of day going round: the clock
// keeps running, so no wait on it hangs, and nothing overflows.
std::int64_t advance_clock(std::int64_t moment, std::int64_t microseconds);

// "YYYY-MM-DD HH:MM:SS" exactly (four, two and two digits, one blank, two digits each, no
// more and no less), naming a date that exists and a time up to 23:59:59; nullopt otherwise.
std::optional<std::int64_t> parse_clock_setting(std::string_view text);

}  // namespace platform
