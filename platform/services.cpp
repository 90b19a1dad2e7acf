// Screen modes and colours, keyboard, clock, tone, program replacement and random numbers.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "clock.h"
#include "files.h"
#include "headless/headless_backend.h"
#include "headless/random_script.h"
#include "machine.h"
#include "platform.h"

namespace platform {
namespace {

std::string format_number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Reads the clock once, for a reading in whole seconds or in ticks: the local time in
// microseconds, and one tick passes on the headless machine.
std::int64_t read_clock(Machine::ClockUse use) {
  Machine& machine = Machine::get();
  machine.end_if_signalled();
  machine.clock_use = std::max(machine.clock_use, use);
  if (machine.journal().replaying()) return machine.journal().replay_clock();
  machine.show_if_changed();
  const std::int64_t now = machine.backend().now_microseconds();
  machine.backend().after_clock_read();
  machine.journal().record_clock(now);
  return now;
}

// The key an answer stands for, to log it.
Key key_of(std::string_view answer) {
  if (answer.size() == 2 && answer[0] == '\0') return Key{0, static_cast<std::uint8_t>(answer[1])};
  return Key{static_cast<std::uint8_t>(answer[0]), 0};
}

bool yes(std::int64_t answer) {
  return answer != 0;
}

double next_random_value();

// A 32-bit output of the generator as a number in [0, 1).
double unit_of(std::uint32_t output) {
  return output / 4294967296.0;
}

std::string two_digits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

void screen_graphics() {
  Machine& machine = Machine::get();
  Screen& screen = machine.screen;
  screen.mode = Mode::Graphics;
  screen.graphics.fill(0);
  screen.background = 0;
  screen.palette = 1;
  screen.colour1_remap = -1;
  screen.cursor_row = screen.cursor_column = 1;
  machine.pen_x = kGraphicsWidth / 2;
  machine.pen_y = kGraphicsHeight / 2;
  machine.pen_colour = 3;
  machine.log("mode graphics");
  machine.changed();
}

void screen_text() {
  Machine& machine = Machine::get();
  Screen& screen = machine.screen;
  screen.mode = Mode::Text;
  screen.text_attribute = 0x07;
  screen.cells.fill(TextCell{' ', 0x07});
  screen.border = 0;
  screen.cursor_visible = true;
  screen.cursor_row = screen.cursor_column = 1;
  machine.log("mode text");
  machine.changed();
}

void set_graphics_colours(int background, int palette) {
  Machine& machine = Machine::get();
  machine.screen.background = background & 15;
  machine.screen.palette = palette & 1;
  // Choosing a palette programs all its colours again, undoing a re-mapping of colour 1.
  machine.screen.colour1_remap = -1;
  machine.log("palette " + std::to_string(machine.screen.background) + " " +
              std::to_string(machine.screen.palette));
  machine.changed();
}

bool remap_colour(int number, int display_colour) {
  Machine& machine = Machine::get();
  using journal::Kind;
  const journal::Entry request = journal::make_entry(Kind::Remap, number, display_colour);
  const bool accepted = machine.journal().replaying()
                            ? yes(machine.journal().replay(Kind::Remap, request).answer)
                            : machine.adapter_can_remap() && number == 1;
  if (!machine.journal().replaying()) {
    journal::Entry answer = request;
    answer.answer = accepted;
    machine.journal().record(answer);
  }
  machine.log("remap " + std::to_string(number) + " " + std::to_string(display_colour) +
              (accepted ? " ok" : " refused"));
  if (accepted) {
    machine.screen.colour1_remap = display_colour & 15;
    machine.changed();
  }
  return accepted;
}

std::string read_key() {
  Machine& machine = Machine::get();
  machine.end_if_signalled();
  Journal& journal = machine.journal();
  if (journal.replaying()) {
    std::string answer = journal.replay_key(machine.screen);
    if (!answer.empty()) machine.log("key " + key_name(key_of(answer)));
    return answer;
  }
  machine.show_if_changed();
  std::optional<Key> key = machine.next_key();
  machine.clock_use = Machine::ClockUse::None;
  // Undo and redo start the program again; when there is nothing to take back or put back, the
  // key was a read that found none.
  if (key && key->request != HostRequest::None) {
    journal.request(key->request, machine.screen);
    key.reset();
  }
  const std::string answer = key ? key->answer() : std::string();
  journal.record_key(answer, machine.screen);
  if (key) machine.log("key " + key_name(*key));
  return answer;
}

void key_moved_nothing() {
  Machine::get().journal().key_moved_nothing();
}

void clear_function_keys() {
  // The keyboard of this machine never expands function keys into texts: nothing to empty.
}

double clock_seconds() {
  return clock_seconds_of(read_clock(Machine::ClockUse::Ticks));
}

TimeOfDay time_of_day() {
  return time_of_day_of(read_clock(Machine::ClockUse::Seconds));
}

std::string time_text() {
  const TimeOfDay now = time_of_day();
  return two_digits(now.hours) + ":" + two_digits(now.minutes) + ":" + two_digits(now.seconds);
}

std::string date_text() {
  const CivilDate today = civil_date_of(read_clock(Machine::ClockUse::Seconds));
  char text[40];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", today.month, today.day, today.year);
  return text;
}

void tone(double hertz, double ticks) {
  Machine& machine = Machine::get();
  machine.log("tone " + format_number(hertz) + " " + format_number(ticks));
  // A replay is silent: its tones were heard when the keys were first played.
  if (!machine.journal().replaying()) machine.backend().tone(hertz, ticks);
}

void replace_program(std::string_view name) {
  Machine& machine = Machine::get();
  Journal& journal = machine.journal();
  const journal::Entry failed =
      journal::make_entry(journal::Kind::Replace, 0, 0, std::string(name));
  if (journal.replaying()) {
    // The recorded run could not start it either (else there would be no journal).
    journal.replay(journal::Kind::Replace, failed);
    machine.log("error exec " + escape_for_log(name) + ": not started");
    return;
  }
  const std::optional<std::string> path = find_in_current_directory(name);
  if (!path || !is_ordinary_file_here(name)) {
    machine.log("error exec " + escape_for_log(name) + ": not found");
    journal.record(failed);
    return;
  }
  machine.log("exec " + escape_for_log(*path));
  machine.export_state_for_replace();
  // The deal asked for was this program's; the next one deals as it always does.
  if (machine.deal_asked_for) unsetenv(kDealVariable);
  journal.discard();
  const std::string file = "./" + *path;
  char* const arguments[] = {const_cast<char*>(path->c_str()), nullptr};
  execv(file.c_str(), arguments);
  machine.log("error exec " + escape_for_log(*path) + ": " + std::strerror(errno));
  journal.restore();
  journal.record(failed);
}

void end_program(int status) {
  Machine& machine = Machine::get();
  // A replay that the program leaves by ending is not the run that was recorded.
  if (machine.journal().replaying()) machine.journal().diverge("the program ended");
  machine.journal().discard();
  machine.finish(Ending::Exit, status);
}

void finish_program(int status) {
  Machine::get().finish(Ending::Exit, status);
}

void seed_random(int seed) {
  Machine& machine = Machine::get();
  machine.log("seed " + std::to_string(seed));
  const journal::Entry request = journal::make_entry(journal::Kind::Seed, seed);
  if (machine.journal().replaying())
    machine.journal().replay(journal::Kind::Seed, request);
  else
    machine.journal().record(request);
  machine.generator.seed(static_cast<std::uint32_t>(seed));
}

std::vector<double> seeded_units(int seed, std::size_t count) {
  std::mt19937 generator(static_cast<std::uint32_t>(seed));
  std::vector<double> units(count);
  for (double& unit : units) unit = unit_of(generator());
  return units;
}

double random_unit() {
  Machine& machine = Machine::get();
  if (machine.journal().replaying()) {
    const double value =
        machine.journal()
            .replay(journal::Kind::Random, journal::make_entry(journal::Kind::Random))
            .value;
    // The generator keeps in step, so that it goes on where it would have been.
    if (!machine.random_script) machine.generator();
    return value;
  }
  const double value = next_random_value();
  journal::Entry entry = journal::make_entry(journal::Kind::Random);
  entry.value = value;
  machine.journal().record(entry);
  return value;
}

namespace {

double next_random_value() {
  Machine& machine = Machine::get();
  if (!machine.random_script) return unit_of(machine.generator());
  double value = 0.0;
  switch (machine.random_script->next(value)) {
    case RandomScript::Status::Ok:
      return value;
    case RandomScript::Status::Exhausted:
      machine.log("error random exhausted");
      break;
    case RandomScript::Status::Malformed:
      machine.log("error random number not in [0, 1)");
      break;
  }
  finish_program(kScriptFailureStatus);
}

}  // namespace

}  // namespace platform
