// Runs a program from its key script on a virtual clock, so that every run is reproducible and
// takes no real time.
#include "headless_backend.h"

#include <charconv>
#include <string>

#include "../clock.h"
#include "../machine.h"
#include "../settings.h"
#include "script_file.h"

namespace platform {
namespace {

constexpr const char* kDefaultClock = "2000-01-01 12:00:00";

// The clock handed on by the program this one replaced: a whole number in the clock's range.
std::optional<std::int64_t> parse_carried_clock(const std::string& text) {
  std::int64_t moment = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), moment);
  if (error != std::errc() || end != text.data() + text.size() || moment < kEarliestMoment ||
      moment > kLatestMoment)
    return std::nullopt;
  return moment;
}

}  // namespace

HeadlessBackend::HeadlessBackend(Machine& machine) : machine_(machine) {
  const Settings& settings = machine_.settings();
  if (settings.keys_file) {
    const std::string& keys = *settings.keys_file;
    std::string text;
    switch (read_script_file(keys.c_str(), text)) {
      case ScriptFileStatus::Ok:
        break;
      case ScriptFileStatus::Unreadable:
        machine_.log("error cannot read key script " + escape_for_log(keys));
        script_refused_ = true;
        break;
      case ScriptFileStatus::TooLong:
        machine_.log("error key script longer than " + std::to_string(kLongestScript) +
                     " bytes: " + escape_for_log(keys));
        script_refused_ = true;
        break;
    }
    script_ = KeyScript(std::move(text), settings.keys_position);
  }

  if (settings.clock_moment) {
    if (const std::optional<std::int64_t> carried = parse_carried_clock(*settings.clock_moment)) {
      now_us_ = *carried;
      return;
    }
    machine_.log("error bad CARDKIT_CLOCK_US " + escape_for_log(*settings.clock_moment));
  }
  std::optional<std::int64_t> start = parse_clock_setting(settings.clock.value_or(kDefaultClock));
  if (!start) {
    machine_.log("error bad CARDKIT_CLOCK " + escape_for_log(*settings.clock));
    start = parse_clock_setting(kDefaultClock);
  }
  now_us_ = *start;
}

void HeadlessBackend::after_clock_read() {
  move_clock(kTickMicrosecondsRoundedDown);
}

void HeadlessBackend::move_clock(std::int64_t microseconds) {
  if (microseconds > kLatestMoment - now_us_ && !reported_clock_end_) {
    machine_.log("error clock past 9999-12-31: the date stays there");
    reported_clock_end_ = true;
  }
  now_us_ = advance_clock(now_us_, microseconds);
}

std::optional<Key> HeadlessBackend::poll_key() {
  // A script that was asked for but could not be had is no script used up: the run failed.
  if (script_refused_) finish_program(kScriptFailureStatus);
  for (;;) {
    std::optional<ScriptItem> item = script_.next();
    if (!item) {
      machine_.snapshot("end");
      // The script's end is an end from outside: a journal stays for the next run to resume.
      machine_.finish(Ending::ScriptUsedUp, 0);
    }
    switch (item->kind) {
      case ScriptItem::Kind::Key:
      case ScriptItem::Kind::Gesture:
      case ScriptItem::Kind::Host:
        return item->key;
      case ScriptItem::Kind::Snap:
        machine_.snapshot(item->name);
        break;
      case ScriptItem::Kind::Wait:
        move_clock(static_cast<std::int64_t>(item->seconds * 1e6));
        break;
      case ScriptItem::Kind::Undo:
      case ScriptItem::Kind::Redo:
        if (machine_.journal().on()) {
          Key request;
          request.request =
              item->kind == ScriptItem::Kind::Undo ? HostRequest::Undo : HostRequest::Redo;
          return request;
        }
        // Without a state directory there is nothing to take back: as any unknown item.
        machine_.log("error key script item not understood: " + escape_for_log(item->name));
        break;
      case ScriptItem::Kind::Bad:
        machine_.log("error key script item not understood: " + escape_for_log(item->name));
        break;
    }
  }
}

void HeadlessBackend::clock_at_least(std::int64_t microseconds) {
  if (now_us_ <= microseconds) now_us_ = advance_clock(microseconds, kTickMicrosecondsRoundedDown);
}

void HeadlessBackend::prepare_replace() {
  hand_on_keys_position(script_.offset());
  hand_on_clock_moment(now_us_);
}

}  // namespace platform
