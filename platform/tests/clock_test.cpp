// The clock tick, the calendar, the clock setting and the end of the virtual clock's range.
#include "clock.h"

#include <gtest/gtest.h>

#include <string>

#include "headless_run.h"

namespace platform {
namespace {

// Checks the clock functions against values worked out by hand, with moments counted in
// microseconds from 1970-01-01 00:00:00. The calendar tests and one range test build their moments
// with parse_clock_setting, so a fault in the parser shows up there as well. The last test runs
// the launcher headless and reads the clock's effect from its event log and a snapshot.
constexpr std::int64_t kSecond = 1'000'000;

// A tick covers the moments from its own start up to, but not including, the start of the next.
// The negative moments demand rounding down: -1 belongs to tick -1, while plain integer division
// would put it in tick 0, which starts after it.
TEST(ClockTick, EveryMomentLiesInItsTick) {
  for (const std::int64_t us : {std::int64_t{0}, std::int64_t{1}, std::int64_t{54'944},
                                std::int64_t{54'945}, std::int64_t{-1}, kMicrosecondsPerDay - 1,
                                kMicrosecondsPerDay, std::int64_t{1'766'000'000'123'456},
                                std::int64_t{-777'777}, kLatestMoment, kEarliestMoment}) {
    const std::int64_t tick = tick_of(us);
    EXPECT_LE(tick_start(tick), us) << us;
    EXPECT_GT(tick_start(tick + 1), us) << us;
  }
}

TEST(ClockTick, ADayHoldsAWholeNumberOfTicks) {
  // 86,400 seconds times 18.2 is exactly 1,572,480, so ticks and midnights stay in step from day
  // to day.
  EXPECT_EQ(tick_of(kMicrosecondsPerDay), 1'572'480);
  EXPECT_EQ(tick_start(1'572'480), kMicrosecondsPerDay);
  EXPECT_EQ(tick_of(5 * kSecond), 91);  // 18.2 ticks a second
  // 1,000,000 / 18.2 is about 54,945.05, so the first whole microsecond inside tick 1 is 54,946,
  // and 54,945 still belongs to tick 0.
  EXPECT_EQ(tick_start(1), 54'946);
  EXPECT_EQ(kTickMicrosecondsRoundedDown, 54'945);
  EXPECT_EQ(kTickMicrosecondsRoundedUp, 54'946);
}

TEST(ClockSetting, IsReadAsALocalDateAndTime) {
  EXPECT_EQ(parse_clock_setting("1970-01-01 00:00:00"), 0);
  EXPECT_EQ(parse_clock_setting("2000-01-01 12:00:00"), 946728000LL * kSecond);
  EXPECT_EQ(parse_clock_setting("2024-02-29 23:59:59"), 1709251199LL * kSecond);
  // kLatestMoment is the last microsecond of the year 9999; adding 1 and taking off a second gives
  // the start of its last second.
  EXPECT_EQ(parse_clock_setting("9999-12-31 23:59:59"), kLatestMoment + 1 - kSecond);
  EXPECT_EQ(parse_clock_setting("0000-01-01 00:00:00"), kEarliestMoment);
}

// Several of these have the right length of 19 but hold a space or a sign where a digit belongs,
// which a lenient number reader would accept.
TEST(ClockSetting, AnythingButTheExactFormIsRefused) {
  for (const char* bad :
       {"", "noon", "2000-01-01", "2000-01-01 12:00:00x", "2000-01-01 12:00:00 ",
        " 2000-01-01 12:00:00", "2000-01-0112:00:00", "  2000-1-1   1:2:3", "4000- 1-01 12:00:00",
        "2000-01-01  12:00:00", "2000-01-01T12:00:00", "+200-01-01 12:00:00", "2000-01-01 12:00:0",
        "20000-01-01 12:00:00", "2000-01-01 12:00:-0", "2000/01/01 12:00:00"})
    EXPECT_FALSE(parse_clock_setting(bad).has_value()) << '"' << bad << '"';
  // The explicit length keeps the zero byte as the 19th character; a plain C string would end
  // before it and test only a text that is too short.
  EXPECT_FALSE(parse_clock_setting(std::string_view("2000-01-01 12:00:0\0", 19)).has_value());
}

// 1900 is divisible by 100 but not by 400, so it has no 29 February; the other dates break a
// simple limit of month, day or time.
TEST(ClockSetting, DatesAndTimesThatDoNotExistAreRefused) {
  for (const char* bad : {"2000-13-01 00:00:00", "2000-00-01 00:00:00", "2000-01-00 00:00:00",
                          "2000-01-01 24:00:00", "2000-01-01 12:60:00", "2000-01-01 12:00:60",
                          "2001-02-29 12:00:00", "2000-04-31 12:00:00", "1900-02-29 12:00:00"})
    EXPECT_FALSE(parse_clock_setting(bad).has_value()) << bad;
}

TEST(Calendar, DateAndTimeOfDayOfAMoment) {
  struct Case {
    const char* setting;
    CivilDate date;
    TimeOfDay time;
  };
  // The 1969 case lies 41,104 seconds before zero, so the date must round down to the previous day
  // and the time of day must still come out positive.
  for (const Case& c : {Case{"1970-01-01 00:00:00", {1970, 1, 1}, {0, 0, 0}},
                        Case{"2024-02-29 23:59:59", {2024, 2, 29}, {23, 59, 59}},
                        Case{"1969-12-31 12:34:56", {1969, 12, 31}, {12, 34, 56}},
                        Case{"0000-03-01 01:02:03", {0, 3, 1}, {1, 2, 3}},
                        Case{"9999-12-31 23:59:59", {9999, 12, 31}, {23, 59, 59}}}) {
    const std::int64_t moment = parse_clock_setting(c.setting).value();
    const CivilDate date = civil_date_of(moment);
    const TimeOfDay time = time_of_day_of(moment);
    EXPECT_EQ(date.year, c.date.year) << c.setting;
    EXPECT_EQ(date.month, c.date.month) << c.setting;
    EXPECT_EQ(date.day, c.date.day) << c.setting;
    EXPECT_EQ(time.hours, c.time.hours) << c.setting;
    EXPECT_EQ(time.minutes, c.time.minutes) << c.setting;
    EXPECT_EQ(time.seconds, c.time.seconds) << c.setting;
  }
}

TEST(Calendar, ClockSecondsAreWholeTicksSinceMidnight) {
  EXPECT_EQ(clock_seconds_of(0), 0.0);
  EXPECT_EQ(clock_seconds_of(54'944), 0.0);
  EXPECT_DOUBLE_EQ(clock_seconds_of(54'946), 1 / kTicksPerSecond);
  EXPECT_EQ(clock_seconds_of(kMicrosecondsPerDay + 1), 0.0);
  // The moment before zero is in the last tick of the day before, so it reads the same as the end
  // of any other day.
  EXPECT_EQ(clock_seconds_of(-1), clock_seconds_of(kMicrosecondsPerDay - 1));
}

TEST(VirtualClock, StaysOnTheLastDayOfItsRangeWithTheTimeOfDayGoingRound) {
  const std::int64_t last_day = kLatestMoment + 1 - kMicrosecondsPerDay;
  const std::int64_t evening = last_day + 23 * 3600 * kSecond;
  EXPECT_EQ(advance_clock(evening, 60 * kSecond), evening + 60 * kSecond);
  // An hour after 23:00 would be midnight of the year 10000; the clock goes back to the start of
  // the same last day, and one second more gives 00:00:01.
  EXPECT_EQ(advance_clock(evening, 3600 * kSecond), last_day);
  EXPECT_EQ(advance_clock(evening, 3601 * kSecond), last_day + kSecond);
  EXPECT_EQ(advance_clock(kLatestMoment, 1), last_day);
  // The longest wait a key script may ask for, again and again: never past the last day.
  std::int64_t moment = parse_clock_setting("9990-01-01 00:00:00").value();
  // Each step is 366 days, so the tenth already passes the end of 9999 and the remaining ones all
  // start on the last day.
  for (int i = 0; i < 1000; ++i) moment = advance_clock(moment, 31'622'400 * kSecond);
  EXPECT_GE(moment, last_day);
  EXPECT_LE(moment, kLatestMoment);
  EXPECT_EQ(civil_date_of(moment).year, 9999);
}

// The date never grows a fifth digit: the menu drawn after midnight of 9999-12-31 shows that day
// again, and the log says once that the clock has reached its end.
TEST(VirtualClock, PastTheEndTheLauncherStillShowsTheLastDay) {
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "COLG\r\n");
  const e2e::Run run =
      dir.run("CARDHALL.EXE", {.keys = "r<wait 31622400> <wait 31622400>r<wait 5> <snap menu>x",
                               .clock = "9999-12-31 23:59:50"});
  EXPECT_EQ(run.status, 0);
  // The date is the menu's only text at row 1, column 1 that is 10 characters long.
  std::vector<std::string> dates;
  // The length picks out the dates. A five-digit year would make the text one character longer, so
  // it would be left out and the count below would fall short.
  for (const std::string& text : run.events_starting("text 1 1 "))
    if (text.size() == std::string_view(R"(text 1 1 "MM-DD-YYYY")").size()) dates.push_back(text);
  // The count is asserted first because the loop after it would pass on an empty list.
  ASSERT_EQ(dates.size(), 3u);
  for (const std::string& date : dates) EXPECT_EQ(date, R"(text 1 1 "12-31-9999")");
  // Both long waits run past the end, but the second must not log the error again.
  EXPECT_EQ(run.events_starting("error clock").size(), 1u);
  EXPECT_EQ(run.snapshot("menu").text_at(1, 1, 10), "12-31-9999");
}

}  // namespace
}  // namespace platform
