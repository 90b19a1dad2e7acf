// The one machine object of a program: the adapter's state, the back end and the event log.
//
// It is created on first use from the CARDKIT_* settings (the programs themselves read no
// environment) and lives until the program ends. Everything in platform/ reaches the screen,
// keyboard and clock through it, so the window and the headless back end behave alike.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "backend.h"
#include "journal/journal.h"
#include "platform.h"
#include "screen.h"
#include "settings.h"

namespace platform {

// How a run of a program ends. events.log tells these apart, so that whatever reads it (a test,
// a journal) knows a program that ended itself from one that was ended from outside.
enum class Ending {
  Exit,          // the program ended itself, or the machine ended it on a broken script: `exit N`
  ScriptUsedUp,  // the headless key script ran out: `end`, then `exit 0`
  WindowClosed,  // the player closed the window: `close`, then `exit 0`
  Signal,        // SIGTERM, SIGINT or SIGHUP: `signal N`, and status 128 + N
};

class Machine {
 public:
  static Machine& get();

  Screen screen;
  // The turtle's pen, kept between command strings.
  int pen_x = 160, pen_y = 100, pen_colour = 3;

  Backend& backend() { return *backend_; }
  Journal& journal() { return journal_; }
  const Settings& settings() const { return settings_; }
  bool headless() const { return headless_; }
  bool adapter_can_remap() const { return adapter_can_remap_; }
  const std::string& program_file() const { return program_file_; }
  const std::string& out_dir() const { return out_dir_; }

  // The screen changed: the back end is shown the picture at the next key or clock read.
  void changed() { changed_ = true; }
  void show_if_changed();

  // One line of events.log (written only when CARDKIT_OUT names a directory).
  void log(std::string_view line);
  void flush_log();
  // Writes NAME.png and NAME.txt of the screen as it is now into the output directory.
  void snapshot(std::string_view name);

  // How finely the program has read the clock since it last polled the keyboard: a poll may
  // wait for the clock's next second when the program has seen only whole seconds.
  enum class ClockUse { None, Seconds, Ticks };
  ClockUse clock_use = ClockUse::None;

  // The random generator: Mersenne Twister mt19937, or the headless machine's script.
  std::mt19937 generator;
  std::unique_ptr<class RandomScript> random_script;

  // The pointer: the program's translation of gestures into keys, and what it says takes a click.
  GestureKeys gesture_keys = nullptr;
  PointerTakes pointer_takes = nullptr;
  // The program's comforts, which answer the host's keys (hint, back to a winnable position ...).
  HostComforts host_comforts = nullptr;
  // What a key read of the program gets: the next key a gesture or a host key became, while any
  // is left, else what the back end has; a gesture or a host key from there is turned into its
  // keys now (logged, one undo step) and comes back as the first of them, or as nothing when it
  // became none.
  std::optional<Key> next_key();

  // The settings of the comforts; whether the program has asked for the deal number (it is then
  // not handed on to the program that replaces this one).
  const ComfortSettings& comforts() const { return comforts_; }
  bool deal_asked_for = false;

  // Environment for the program that replaces this one (positions in the scripts, clock).
  void export_state_for_replace();

  // Ends the program the way `how` says; `value` is the exit status, or the signal's number.
  // A window leaves its last picture behind as the snapshot `end`.
  [[noreturn]] void finish(Ending how, int value);
  // Called wherever a program waits (keyboard and clock reads): a SIGTERM, SIGINT or SIGHUP
  // received meanwhile ends the program here, between two of its steps, never inside one.
  void end_if_signalled();

 private:
  Machine();
  void open_log();
  void choose_backend();
  void read_random_setting();
  Settings settings_;
  std::unique_ptr<Backend> backend_;
  void read_comfort_settings();
  std::optional<Key> translate(const Gesture& gesture);
  std::optional<Key> answer_host_key(HostKey key);
  std::optional<Key> hand_out(const std::vector<Key>& keys);
  Journal journal_;
  ComfortSettings comforts_;
  std::deque<Key> keys_left_;  // the keys of the last gesture or host key not yet read
  Screen shown_;               // what the back end was last shown
  bool headless_ = false;
  bool adapter_can_remap_ = true;
  bool changed_ = true;
  bool first_show_ = true;
  std::string program_file_;
  std::string out_dir_;
  std::FILE* log_file_ = nullptr;
};

// Ends the program with `exit STATUS` without it having asked to: the machine failed (a broken
// script). Its journal stays, so that the next start resumes; so it does after every ending
// but the program's own (end_program) and Machine::finish's others.
[[noreturn]] void finish_program(int status);

// `text` with quotes and backslashes escaped, CR and LF as \r \n, other bytes outside printable
// ASCII as \xNN: the form of texts in events.log.
std::string escape_for_log(std::string_view text);
// A key in the key script's syntax ("a", "<lt>", "<up>", "<f1>").
std::string key_name(const Key& key);

}  // namespace platform
