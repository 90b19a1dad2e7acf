// Fuzzes the clock setting and the scripted random numbers: a clock accepted is exactly the
// documented form of a moment in the clock's range, and advancing it never leaves the range;
// the random numbers are all in [0, 1) and are read in finite steps.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "clock.h"
#include "fuzz_machine.h"
#include "headless/random_script.h"

namespace {

void check_clock(const std::string& text, std::int64_t advance) {
  const std::optional<std::int64_t> moment = platform::parse_clock_setting(text);
  if (!moment) return;
  fuzz::require(*moment >= platform::kEarliestMoment && *moment <= platform::kLatestMoment);
  const platform::CivilDate date = platform::civil_date_of(*moment);
  const platform::TimeOfDay time = platform::time_of_day_of(*moment);
  char written[64];
  std::snprintf(written, sizeof written, "%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month,
                date.day, time.hours, time.minutes, time.seconds);
  fuzz::require(text == written);
  const std::int64_t later = platform::advance_clock(*moment, advance);
  fuzz::require(later >= platform::kEarliestMoment && later <= platform::kLatestMoment);
}

void check_random(const std::string& text) {
  platform::RandomScript numbers(text, 0);
  double value = 0;
  std::size_t offset = 0;
  for (;;) {
    const platform::RandomScript::Status status = numbers.next(value);
    if (status == platform::RandomScript::Status::Exhausted) break;
    if (status == platform::RandomScript::Status::Ok) fuzz::require(value >= 0.0 && value < 1.0);
    fuzz::require(numbers.offset() > offset);
    offset = numbers.offset();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  // Up to four years of virtual time, as the longest waits of a script add up.
  std::uint32_t seconds = 0;
  std::memcpy(&seconds, data, 4);
  const std::int64_t advance = std::int64_t{seconds % (4 * 366 * 86400)} * 1'000'000;
  const std::string text(reinterpret_cast<const char*>(data) + 4, size - 4);
  check_clock(text, advance);
  check_random(text);
  return 0;
}
