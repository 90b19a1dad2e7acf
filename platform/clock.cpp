// The clock tick and the calendar: ticks of a moment, its date and time of day, the clock setting.
#include "clock.h"

#include <cmath>

namespace platform {
namespace {

// C++ division rounds towards zero, which would put moments before 1970 in the wrong period: -1 /
// 5 gives 0, but the period holding -1 is number -1.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// For a positive divisor the result lies between 0 and b - 1, even when a is negative.
std::int64_t floor_mod(std::int64_t a, std::int64_t b) {
  return a - floor_div(a, b) * b;
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
std::int64_t days_from_civil(int year, int month, int day) {
  // January and February count with the year before, so a year starts in March and the leap day
  // comes last.
  year -= month <= 2;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int year_of_era = static_cast<int>(year - era * 400);
  // With March as month 0 the formula gives the days before each month: 0 for March, 31 for April.
  const int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // An era is 400 years, or 146097 days. The last number makes 1970-01-01 day 0: 4 * 146097 +
  // 135080 - 719468 = 0.
  return era * 146097 + day_of_era - 719468;
}

// A date that does not exist (30 February) is a malformed setting, not a day of March.
int days_in_month(int year, int month) {
  // The month must already be known to lie between 1 and 12.
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// The number of `digits` digits at `at`, or -1 when any of them is not a digit.
int digits_at(std::string_view text, std::size_t at, std::size_t digits) {
  int value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    // Signs and blanks are refused too. The -1 then fails the caller's range checks.
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::int64_t tick_of(std::int64_t moment) {
  // In whole periods of five seconds first, so that no product can overflow.
  const std::int64_t periods = floor_div(moment, kMicrosecondsPerFiveSeconds);
  // Never negative and always under five seconds, which keeps the product below small.
  const std::int64_t rest = moment - periods * kMicrosecondsPerFiveSeconds;
  return periods * kTicksPerFiveSeconds + rest * kTicksPerFiveSeconds / kMicrosecondsPerFiveSeconds;
}

std::int64_t tick_start(std::int64_t tick) {
  const std::int64_t periods = floor_div(tick, kTicksPerFiveSeconds);
  const std::int64_t rest = tick - periods * kTicksPerFiveSeconds;
  // Rounded up to the first whole microsecond inside the tick: tick 1 starts at 54 945.05, so the
  // answer is 54 946, which tick_of() maps back to 1.
  return periods * kMicrosecondsPerFiveSeconds +
         (rest * kMicrosecondsPerFiveSeconds + kTicksPerFiveSeconds - 1) / kTicksPerFiveSeconds;
}

double clock_seconds_of(std::int64_t moment) {
  const std::int64_t of_day = floor_mod(moment, kMicrosecondsPerDay);
  // The floor drops the unfinished tick, so the reading moves in whole ticks.
  return std::floor(of_day / 1e6 * kTicksPerSecond) / kTicksPerSecond;
}

TimeOfDay time_of_day_of(std::int64_t moment) {
  const std::int64_t seconds = floor_mod(moment, kMicrosecondsPerDay) / 1000000;
  return {static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
          static_cast<int>(seconds % 60)};
}

CivilDate civil_date_of(std::int64_t moment) {
  // Civil date from days since 1970-01-01.
  const std::int64_t z = floor_div(moment, kMicrosecondsPerDay) + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int day_of_era = static_cast<int>(z - era * 146097);
  // Takes the leap days out before dividing. The era's last day, 146096, gives year 399; plain
  // division by 365 would give 400.
  const int year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const int day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  // Counts months from March: day 306 gives 10, which is January.
  const int mp = (5 * day_of_year + 2) / 153;
  const int day = day_of_year - (153 * mp + 2) / 5 + 1;
  const int month = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(year_of_era + era * 400 + (month <= 2)), month, day};
}

std::int64_t advance_clock(std::int64_t moment, std::int64_t microseconds) {
  // Compared by subtraction, so the sum is formed only when it fits the range.
  if (microseconds <= kLatestMoment - moment) return moment + microseconds;
  const std::int64_t last_day = kLatestMoment + 1 - kMicrosecondsPerDay;
  // Two seconds after 23:59:59 on the last day, the clock shows 00:00:01 of that same day.
  return last_day + floor_mod(moment - last_day + microseconds, kMicrosecondsPerDay);
}

std::optional<std::int64_t> parse_clock_setting(std::string_view text) {
  // The length comes first, so every index used here and in digits_at() is within the text.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  const int year = digits_at(text, 0, 4), month = digits_at(text, 5, 2),
            day = digits_at(text, 8, 2), hours = digits_at(text, 11, 2),
            minutes = digits_at(text, 14, 2), seconds = digits_at(text, 17, 2);
  // The month's range is tested before days_in_month() uses it as an index.
  if (year < 0 || month < 1 || month > 12 || day < 1 || day > days_in_month(year, month) ||
      hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59)
    return std::nullopt;
  const std::int64_t total_seconds =
      days_from_civil(year, month, day) * 86400 + hours * 3600 + minutes * 60 + seconds;
  return total_seconds * 1000000;
}

}  // namespace platform
