// Recording the answers a program gets, and the keys it took with the screens around them, which
// undo and redo go back and forth by.
#include <unistd.h>

#include <algorithm>

#include "../clock.h"
#include "../host_notice.h"
#include "../machine.h"
#include "journal.h"

namespace platform {
namespace {

using journal::Entry;
using journal::Kind;

// Lines held back before they are written, unless a key comes first.
constexpr std::size_t kHeldBackBytes = 4096;

}  // namespace

std::uint32_t screen_hash(const Screen& screen) {
  if (screen.mode == Mode::Graphics) {
    const int colours[] = {0, screen.background, screen.palette, screen.colour1_remap};
    return journal::hash_bytes(screen.graphics.data(), screen.graphics.size(),
                               journal::hash_bytes(colours, sizeof colours, 1));
  }
  const int state[] = {1, screen.border, screen.cursor_visible ? 1 : 0,
                       screen.cursor_visible ? screen.cursor_row : 0,
                       screen.cursor_visible ? screen.cursor_column : 0};
  return journal::hash_bytes(screen.cells.data(), screen.cells.size() * sizeof(TextCell),
                             journal::hash_bytes(state, sizeof state, 2));
}

void Journal::record(Entry entry) {
  if (mode_ != Mode::Record) return;
  const std::size_t before = held_.size();
  folder_.take(entry, held_);
  lines_ += static_cast<std::size_t>(
      std::count(held_.begin() + static_cast<std::ptrdiff_t>(before), held_.end(), '\n'));
  if (held_.size() >= kHeldBackBytes) write_out();
}

void Journal::record_key(std::string_view answer, const Screen& screen) {
  if (mode_ != Mode::Record) return;
  if (answer.empty()) {
    if (after_pending_) {
      const std::uint32_t hash = screen_hash(screen);
      note_after(hash);
      record(journal::make_entry(Kind::After, hash));
    }
    record(journal::make_entry(Kind::NoKey));
    return;
  }
  // A key of the program's own ends what redo could put back.
  if (!redo_stack_.empty()) {
    redo_stack_.clear();
    unlink(redo_path_.c_str());
  }
  const std::uint32_t hash = screen_hash(screen);
  if (after_pending_) note_after(hash);
  record(journal::make_entry(Kind::Key, hash, 0, std::string(answer)));
  note_key(lines_ - 1, hash);
  write_out();
  // A key is kept even through a power cut: it is on the disk before the picture it led to is
  // shown (a key that replaces the program never waits for it).
  unsynced_ = window_;
}

void Journal::write_held() {
  if (mode_ != Mode::Record) return;
  write_out();
  sync();
}

void Journal::sync() {
  if (unsynced_ && descriptor_ >= 0) {
    fdatasync(descriptor_);
    if (made_unsynced_) sync_directory_of(journal_path_);
    made_unsynced_ = false;
  }
  unsynced_ = false;
}

void Journal::record_clock(std::int64_t microseconds) {
  const std::int64_t tick = tick_of(microseconds);
  const std::int64_t since = clock_read_ ? tick - last_tick_ : tick;
  last_tick_ = tick;
  last_clock_ = microseconds;
  clock_read_ = true;
  record(journal::make_entry(Kind::Clock, since, microseconds - tick_start(tick)));
}

void Journal::note_key(std::size_t entry, std::uint32_t hash) {
  KeyMark mark{entry, hash, std::nullopt};
  mark.step_first = keys_.size();
  mark.cut = entry;
  if (group_left_ > 0) {
    if (group_first_ == keys_.size()) mark.cut = group_line_;
    mark.step_first = group_first_;
    --group_left_;
  }
  keys_.push_back(mark);
  after_pending_ = true;
}

void Journal::key_moved_nothing() {
  if (!keys_.empty()) keys_.back().moved_nothing = true;
}

void Journal::group_next_keys(int count) {
  // A replay has the group's own line, which comes before its keys.
  if (count <= 0 || mode_ == Mode::Replay) return;
  group_left_ = static_cast<int>(std::min<std::int64_t>(count, journal::kLongestGroup));
  group_first_ = keys_.size();
  record(journal::make_entry(Kind::Group, group_left_));
  group_line_ = lines_ - 1;
}

void Journal::note_after(std::uint32_t hash) {
  if (!keys_.empty() && !keys_.back().after) keys_.back().after = hash;
  after_pending_ = false;
}

void Journal::flush() {
  if (mode_ != Mode::Record) return;
  folder_.finish(held_);
  write_out();
  sync();
}

// The key count an undo goes back to from `end` keys: to before the last key that counts (one
// the program did not say moved nothing, and whose effect shows: the screen after it is not the
// one before it), with the keys of its gesture and the keys said to move nothing that led to it.
// Keys after it that do not count go back with it. `screen_now` stands for the screen after the
// last key when no read has followed it yet.
std::optional<std::size_t> Journal::step_start(std::size_t end, std::uint32_t screen_now) const {
  const auto counts = [&](std::size_t key) {
    const KeyMark& mark = keys_[key];
    const std::uint32_t after = mark.after.value_or(screen_now);
    return !mark.moved_nothing && after != mark.before;
  };
  std::size_t last = end;
  while (last > 0 && !counts(last - 1)) --last;
  if (last == 0) return std::nullopt;
  std::size_t start = keys_[last - 1].step_first;
  // The gesture (or single key) before: it goes too when none of its keys moved anything.
  while (start > 0) {
    const std::size_t first = keys_[start - 1].step_first;
    for (std::size_t key = first; key < start; ++key)
      if (!keys_[key].moved_nothing) return start;
    start = first;
  }
  return start;
}

// Where going back `steps` steps lands; `passed` gets the key counts of the steps on the way
// (the present one first), which redo goes back to.
std::optional<std::size_t> Journal::undo_target(std::size_t steps, const Screen& screen,
                                                std::vector<std::size_t>* passed) const {
  const std::uint32_t screen_now = screen_hash(screen);
  std::size_t at = keys_.size();
  std::optional<std::size_t> target;
  for (std::size_t step = 0; step < steps; ++step) {
    const std::optional<std::size_t> start = step_start(at, screen_now);
    if (!start) break;
    if (passed) passed->push_back(at);
    target = start;
    at = *start;
  }
  return target;
}

std::size_t Journal::keys_back(std::size_t steps, const Screen& screen) const {
  if (mode_ != Mode::Record) return 0;
  const std::optional<std::size_t> target = undo_target(steps, screen);
  return target ? keys_.size() - *target : 0;
}

std::size_t Journal::keys_forward() const {
  if (mode_ != Mode::Record || redo_stack_.empty()) return 0;
  return redo_stack_.back() > keys_.size() ? redo_stack_.back() - keys_.size() : 0;
}

// An undo or redo writes the journal to go on from (and, for the first undo, the keys redo can
// put back) before it starts the program again, each file whole and on the disk before it
// replaces the old one: a kill at any moment leaves what the next start resumes from, the
// screen before the step or after it. The lock is held throughout.
void Journal::go_back(std::size_t steps, const Screen& screen) {
  if (mode_ != Mode::Record) return;
  std::vector<std::size_t> passed;
  const std::optional<std::size_t> key = undo_target(steps, screen, &passed);
  if (!key) return;
  flush();
  seal_.add(held_, written_);
  held_.clear();
  const bool keep_for_redo = redo_stack_.empty();
  if (keep_for_redo && !write_file(redo_path_, written_)) {
    refuse(HostRequest::Undo);
    return;
  }
  const std::size_t cut = *key < keys_.size() ? keys_[*key].cut : lines_;
  if (!write_file(journal_path_,
                  std::string_view(written_).substr(0, journal::line_offset(written_, cut)))) {
    if (keep_for_redo) unlink(redo_path_.c_str());
    refuse(HostRequest::Undo);
    return;
  }
  redo_stack_.insert(redo_stack_.end(), passed.begin(), passed.end());
  restart("undo " + std::to_string(*key) + " " + std::to_string(keys_.size()));
}

void Journal::refuse(HostRequest request) {
  const bool undo = request == HostRequest::Undo;
  machine_->log(undo ? "undo not possible now" : "redo not possible now");
  show_passing_notice(undo ? "Undo is not possible now" : "Redo is not possible now");
}

// Each returns only when it did not start the program again.
void Journal::request(HostRequest request, const Screen& screen) {
  if (mode_ != Mode::Record) return;
  if (request == HostRequest::Undo && keys_back(1, screen) == 0)
    show_passing_notice("Nothing to undo");
  else if (request == HostRequest::Undo)
    go_back(1, screen);
  if (request == HostRequest::Redo && redo_stack_.empty())
    show_passing_notice("Nothing to redo");
  else if (request == HostRequest::Redo)
    redo();
}

}  // namespace platform
