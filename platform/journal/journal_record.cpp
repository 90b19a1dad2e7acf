// Recording the answers a program gets, and the keys it took with the screens around them, which
// undo and redo go back and forth by.
#include <unistd.h>

#include <algorithm>

#include "../clock.h"
#include "../machine.h"
#include "../temporary_file.h"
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
  // A key is kept even through a power cut, at a cost a player's typing never notices.
  if (window_ && descriptor_ >= 0) {
    fdatasync(descriptor_);
    if (name_unsynced_) sync_directory_of(journal_path_);
    name_unsynced_ = false;
  }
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
  keys_.push_back(KeyMark{entry, hash, std::nullopt});
  after_pending_ = true;
}

void Journal::note_after(std::uint32_t hash) {
  if (!keys_.empty() && !keys_.back().after) keys_.back().after = hash;
  after_pending_ = false;
}

void Journal::flush() {
  if (mode_ != Mode::Record) return;
  folder_.finish(held_);
  write_out();
}

std::optional<std::size_t> Journal::undo_target(const Screen& screen) {
  if (after_pending_) note_after(screen_hash(screen));
  // The last key whose effect is still there: the screen after it is not the one before it.
  for (std::size_t key = keys_.size(); key-- > 0;) {
    if (keys_[key].after && *keys_[key].after != keys_[key].before) return key;
  }
  return std::nullopt;
}

void Journal::request(HostRequest request, const Screen& screen) {
  if (mode_ != Mode::Record) return;
  if (request == HostRequest::Undo) {
    const std::optional<std::size_t> key = undo_target(screen);
    if (!key) return;
    if (redo_stack_.empty()) {
      flush();
      if (std::rename(journal_path_.c_str(), redo_path_.c_str()) != 0) {
        machine_->log("error journal cannot keep the keys for redo");
        return;
      }
    }
    redo_stack_.push_back(keys_.size());
    restart("undo " + std::to_string(*key));
  }
  if (redo_stack_.empty()) return;
  const std::size_t key = redo_stack_.back();
  redo_stack_.pop_back();
  restart("redo " + std::to_string(key));
}

}  // namespace platform
