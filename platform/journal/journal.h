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
#include "../temporary_file.h"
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

  // ---- undo steps --------------------------------------------------------------------------
  // The program says of the key it has just read that it moved nothing that counts: undo takes
  // it back with the next key that counts, or with the last one before it when none follows.
  void key_moved_nothing();
  // The next `count` keys read are one undo step however many they are (a gesture became them).
  // Recorded, so that a replay groups them too.
  void group_next_keys(int count);
  // How many keys going back `steps` undo steps would take back now (0: there is nothing to take
  // back), and how many the next redo would put back (0: none); for the host's notice.
  std::size_t keys_back(std::size_t steps, const Screen& screen) const;
  std::size_t keys_forward() const;

  // ---- the host's keys and the program's end ----------------------------------------------
  // Starts the program again at an earlier or later key; returns when there is none to go to.
  void request(HostRequest request, const Screen& screen);
  // Goes back `steps` undo steps at once, in one start of the program; each of them is one redo.
  // Returns when there is nothing to take back.
  void go_back(std::size_t steps, const Screen& screen);
  // The program ended by itself or replaced itself: its journal is done with.
  void discard();
  // The program failed to replace itself after discard(): it goes on, and so does its journal.
  void restore();
  // Writes whatever is still held back (at any end, and before a restart).
  void flush();
  // Writes the lines held back, before a new picture is shown: whatever a key led to (a seed,
  // random numbers, file answers) is on the disk before the player sees it. Only a run of idle
  // answers may wait in memory; a resume reads those afresh.
  void write_held();
  // The program ends (by itself or from outside): the rest is written and the lock file goes.
  void end();

  // After an undo or redo, once its replay is done: which it was and how many keys it moved.
  struct Travel {
    HostRequest request = HostRequest::None;
    std::size_t keys = 0;
  };
  Travel travelled() const { return travel_; }

 private:
  enum class Mode { Off, Record, Replay };
  enum class Purpose { Resume, Undo, Redo, Report };
  struct KeyMark {
    std::size_t entry;                   // index of the key's entry (its line after the header)
    std::uint32_t before = 0;            // the screen's hash when the key was read
    std::optional<std::uint32_t> after;  // ... at the first read after it
    std::size_t step_first = 0;          // the first key of its gesture (itself when none)
    bool moved_nothing = false;          // the program said so
    std::size_t cut = 0;                 // its first line: its group's line, else its own
  };

  bool at_target() const;
  void choose_check();
  bool screen_is(const journal::Entry& entry, const Screen& screen) const;
  void finish_replay();
  const journal::Entry* next_entry();
  void note_key(std::size_t entry, std::uint32_t hash);
  void note_after(std::uint32_t hash);
  void begin_recording(std::string_view existing_lines);
  // A new journal put on the disk and opened for appending: the descriptor, or -1 and why.
  struct OpenedJournal {
    int descriptor = -1;
    int error = 0;
  };
  static OpenedJournal create_journal(const std::string& path, std::string_view text,
                                      Durability durability);
  void opened(const OpenedJournal& journal);
  // Puts the lines of a key read since the last picture on the disk itself.
  void sync();
  bool go_on_recording();
  void write_out();
  void set_aside(std::string_view why);
  bool take_lock(const std::optional<std::string>& handed_on);
  void let_go_of_lock();
  bool write_file(const std::string& path, std::string_view text);
  void refuse(HostRequest request);
  void redo();
  [[noreturn]] void restart(std::string_view how);
  std::optional<std::size_t> step_start(std::size_t end, std::uint32_t screen_now) const;
  std::optional<std::size_t> undo_target(std::size_t steps, const Screen& screen,
                                         std::vector<std::size_t>* passed = nullptr) const;
  const journal::Entry* next_answer();

  Machine* machine_ = nullptr;
  Mode mode_ = Mode::Off;
  Purpose purpose_ = Purpose::Resume;
  bool log_replay_ = false;
  bool window_ = false;
  std::string program_;
  std::string header_;
  std::string journal_path_, redo_path_, lock_path_;
  std::size_t travelled_ = 0;  // an undo's or redo's start: the keys before it
  Travel travel_;

  // Replaying: the entries (runs folded), where the replay stands, where it stops.
  std::vector<journal::Entry> entries_;
  std::size_t at_ = 0, target_ = 0;
  std::int64_t repeats_left_ = -1;  // of the Repeat entry being replayed, or -1
  std::size_t repeat_at_ = 0;
  std::size_t check_at_ = 0;  // the entry whose screen is compared (none: past the end)

  // Both: the keys so far and the clock's last reading.
  std::vector<KeyMark> keys_;
  bool after_pending_ = false;
  int group_left_ = 0;           // keys still to join the gesture's step
  std::size_t group_first_ = 0;  // the gesture's first key
  std::size_t group_line_ = 0;   // the gesture's group line
  std::int64_t last_tick_ = 0;
  std::int64_t last_clock_ = 0;
  bool clock_read_ = false;

  // Recording: the file, the lines held back, how many lines (entries) it has.
  int descriptor_ = -1;
  int lock_ = -1;
  journal::Folder folder_;
  journal::Seal seal_{""};
  std::string held_;          // lines not yet checked and written
  std::string written_;       // the whole journal with its checks, for an undo and a failed replace
  std::string resumed_text_;  // a journal being replayed whole, to go on in
  journal::Seal resumed_seal_{{}};
  std::size_t on_disk_ = 0;    // how much of it is in the file
  bool write_failed_ = false;  // the last write failed (a full disk): said once
  bool unsynced_ = false;      // a key's line is written but may not be on the disk yet
  // The journal was made holding no line, and neither it nor its name is on the disk yet: its
  // first line's sync puts both there.
  bool made_unsynced_ = false;
  std::size_t lines_ = 0;
  std::vector<std::size_t> redo_stack_;  // key counts that redo goes back to, last on top
};

// The host's notice of an undo's or redo's steps: "Undo: 3 keys back", "Redo: 1 key forward".
std::string travel_notice(const Journal::Travel& travel);

// The hash of what the screen shows, as a key's entry records it.
std::uint32_t screen_hash(const Screen& screen);

}  // namespace platform
