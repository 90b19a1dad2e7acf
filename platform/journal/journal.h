// The machine's journal: every answer a program got from outside, so that the program can be
// started again, given the same answers up to any key, and land where it was.
//
// It records at the service boundary (keys, clock, random numbers, file tests, reads and writes)
// into the player's state directory, and replays from it: for a resume after an end from
// outside, and for the host's undo and redo, which start the program again and replay it up to
// an earlier or later key. A replay that the program does not follow sets the journal aside.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../backend.h"
#include "journal_format.h"

namespace platform {

class Machine;
struct Screen;

class Journal {
 public:
  // Decides from the settings whether there is a journal, and whether this start replays one.
  // Called once, before the back end exists (a window that replays opens unseen).
  void start(Machine& machine, bool window);

  bool on() const { return mode_ != Mode::Off; }
  // True while recorded answers are handed out; the first call after the replay's last answer
  // ends the replay (the program goes on live from there) and returns false.
  bool replaying() {
    if (mode_ == Mode::Replay && at_target()) finish_replay();
    return mode_ == Mode::Replay;
  }
  bool replays_at_start() const { return mode_ == Mode::Replay; }
  // While a resume, undo or redo replays, events.log is left alone.
  bool quiet() const { return mode_ == Mode::Replay && !log_replay_; }

  // ---- answers, live: record them -------------------------------------------------------
  void record_key(std::string_view answer, const Screen& screen);
  void record_clock(std::int64_t microseconds);
  void record(journal::Entry entry);

  // ---- answers, replayed ----------------------------------------------------------------
  // The recorded answer to the program's next key read ("" for none).
  std::string replay_key(const Screen& screen);
  std::int64_t replay_clock();
  // The next recorded entry, which must be of `kind` and match `request` in what the program
  // asked; anything else is a divergence and never returns.
  const journal::Entry& replay(journal::Kind kind, const journal::Entry& request);
  [[noreturn]] void diverge(std::string_view what);

  // ---- the host's keys and the program's end ----------------------------------------------
  // The next `count` keys read are one step for undo and redo (the keys one gesture became).
  void group_next_keys(int count) { (void)count; }
  // Starts the program again at an earlier or later key; returns when there is none to go to.
  void request(HostRequest request, const Screen& screen);
  // The program ended by itself or replaced itself: its journal is done with.
  void discard();
  // The program failed to replace itself after discard(): it goes on, and so does its journal.
  void restore();
  // Writes whatever is still held back (at any end, and before a restart).
  void flush();

 private:
  enum class Mode { Off, Record, Replay };
  enum class Purpose { Resume, Undo, Redo, Report };
  struct KeyMark {
    std::size_t entry;                   // index of the key's entry
    std::uint32_t before = 0;            // the screen's hash when the key was read
    std::optional<std::uint32_t> after;  // ... at the first read after it
  };

  bool at_target() const;
  void choose_check();
  bool screen_is(const journal::Entry& entry, const Screen& screen) const;
  void finish_replay();
  const journal::Entry* next_entry();
  void note_key(std::size_t entry, std::uint32_t hash);
  void note_after(std::uint32_t hash);
  void begin_recording(std::string_view existing_lines);
  void write_out();
  void set_aside(std::string_view why);
  [[noreturn]] void restart(std::string_view how);
  std::optional<std::size_t> undo_target(const Screen& screen);

  Machine* machine_ = nullptr;
  Mode mode_ = Mode::Off;
  Purpose purpose_ = Purpose::Resume;
  bool log_replay_ = false;
  bool window_ = false;
  std::string program_;
  std::string header_;
  std::string journal_path_, redo_path_;

  // Replaying: the entries (runs folded), where the replay stands, where it stops.
  std::vector<journal::Entry> entries_;
  std::size_t at_ = 0, target_ = 0;
  std::int64_t repeats_left_ = -1;  // of the Repeat entry being replayed, or -1
  std::size_t repeat_at_ = 0;
  std::size_t check_at_ = 0;  // the entry whose screen is compared (none: past the end)

  // Both: the keys so far and the clock's last reading.
  std::vector<KeyMark> keys_;
  bool after_pending_ = false;
  std::int64_t last_tick_ = 0;
  std::int64_t last_clock_ = 0;
  bool clock_read_ = false;

  // Recording: the file, the lines held back, how many lines (entries) it has.
  int descriptor_ = -1;
  int lock_ = -1;
  journal::Folder folder_;
  std::string held_;
  std::string written_;  // the whole journal as written, to put back after a failed replace
  std::size_t lines_ = 0;
  std::vector<std::size_t> redo_stack_;  // key counts that redo goes back to, last on top
};

// The hash of what the screen shows, as a key's entry records it.
std::uint32_t screen_hash(const Screen& screen);

}  // namespace platform
