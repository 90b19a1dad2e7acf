// Runs a program from its key script on a virtual clock, so that every run is reproducible and
// takes no real time.
#include "headless_backend.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "../machine.h"
#include "cardkit.h"

namespace platform {
namespace {

constexpr std::int64_t kTickMicroseconds = 54945;  // 1/18.2 s
constexpr const char* kDefaultClock = "2000-01-01 12:00:00";

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
std::int64_t days_from_civil(int year, int month, int day) {
  year -= month <= 2;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int year_of_era = static_cast<int>(year - era * 400);
  const int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

// A date that does not exist (30 February) is a malformed setting, not a day of March.
int days_in_month(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

std::string read_whole_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<std::int64_t> parse_clock_setting(std::string_view text) {
  int year, month, day, hours, minutes, seconds;
  char tail = 0;
  const std::string copy(text);
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hours, &minutes,
                  &seconds, &tail) != 6)
    return std::nullopt;
  if (month < 1 || month > 12 || day < 1 || day > days_in_month(year, month) || hours > 23 ||
      minutes > 59 || seconds > 59 || hours < 0 || minutes < 0 || seconds < 0)
    return std::nullopt;
  const std::int64_t total_seconds =
      days_from_civil(year, month, day) * 86400 + hours * 3600 + minutes * 60 + seconds;
  return total_seconds * 1000000;
}

HeadlessBackend::HeadlessBackend(Machine& machine) : machine_(machine) {
  std::size_t offset = 0;
  if (const char* position = std::getenv("CARDKIT_KEYS_POS"))
    offset = std::strtoull(position, nullptr, 10);
  if (const char* keys = std::getenv("CARDKIT_KEYS")) {
    std::ifstream probe(keys);
    if (!probe) machine_.log(std::string("error cannot read key script ") + keys);
    script_ = KeyScript(read_whole_file(keys), offset);
  }

  if (const char* carried = std::getenv("CARDKIT_CLOCK_US")) {
    now_us_ = std::strtoll(carried, nullptr, 10);
    return;
  }
  const char* setting = std::getenv("CARDKIT_CLOCK");
  std::optional<std::int64_t> start = parse_clock_setting(setting ? setting : kDefaultClock);
  if (!start) {
    machine_.log(std::string("error bad CARDKIT_CLOCK ") + setting);
    start = parse_clock_setting(kDefaultClock);
  }
  now_us_ = *start;
}

void HeadlessBackend::after_clock_read() {
  now_us_ += kTickMicroseconds;
}

std::optional<Key> HeadlessBackend::poll_key() {
  for (;;) {
    std::optional<ScriptItem> item = script_.next();
    if (!item) {
      machine_.snapshot("end");
      machine_.finish(Ending::ScriptUsedUp, 0);
    }
    switch (item->kind) {
      case ScriptItem::Kind::Key:
        return item->key;
      case ScriptItem::Kind::Snap:
        machine_.snapshot(item->name);
        break;
      case ScriptItem::Kind::Wait:
        now_us_ += static_cast<std::int64_t>(item->seconds * 1e6);
        break;
      case ScriptItem::Kind::Bad:
        machine_.log("error key script item not understood: " + escape_for_log(item->name));
        break;
    }
  }
}

void HeadlessBackend::prepare_replace() {
  setenv("CARDKIT_KEYS_POS", std::to_string(script_.offset()).c_str(), 1);
  setenv("CARDKIT_CLOCK_US", std::to_string(now_us_).c_str(), 1);
}

}  // namespace platform
