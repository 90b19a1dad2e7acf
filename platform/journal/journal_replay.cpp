// Replaying a journal: the recorded answers handed out in order, each checked against what the
// program asks, and the end of the replay, where the program goes on live.
#include <algorithm>

#include "../clock.h"
#include "../host_notice.h"
#include "../machine.h"
#include "journal.h"

namespace platform {
namespace {

using journal::Entry;
using journal::Kind;

// Runs stay folded here: a Repeat entry is written back as its one line. `count` must not exceed
// the number of entries.
std::string lines_of(const std::vector<Entry>& entries, std::size_t count) {
  std::string lines;
  for (std::size_t i = 0; i < count; ++i) {
    lines += journal::encode(entries[i]);
    lines += '\n';
  }
  return lines;
}

// Whether a recorded entry answers what the program asks now.
bool fits(const Entry& recorded, const Entry& request) {
  if (recorded.kind != request.kind) return false;
  switch (request.kind) {
    case Kind::Seed:
      return recorded.number == request.number;
    case Kind::Exists:
    case Kind::Readable:
    case Kind::Replace:
      return recorded.text == request.text;
    case Kind::Read:
      return recorded.text == request.text && recorded.extra == request.extra;
    case Kind::Write:
      return recorded.text == request.text && recorded.items == request.items;
    case Kind::Remap:
      return recorded.number == request.number && recorded.extra == request.extra;
    // A clock read, for one, asks nothing beyond its kind: replay_clock() passes a bare request,
    // so comparing its numbers with the recorded ones would fail.
    default:
      return true;
  }
}

const char* kind_name(Kind kind) {
  switch (kind) {
    case Kind::Key:
    case Kind::NoKey:
    case Kind::After:
    case Kind::Group:
      return "a key";
    case Kind::Clock:
      return "the clock";
    case Kind::Seed:
      return "a seed";
    case Kind::Random:
      return "a random number";
    case Kind::Exists:
    case Kind::Readable:
      return "a file test";
    case Kind::Read:
      return "a file read";
    case Kind::Write:
      return "a file write";
    case Kind::Remap:
      return "a colour re-mapping";
    case Kind::Replace:
      return "a program start";
    case Kind::Repeat:
      break;
  }
  return "nothing";
}

}  // namespace

std::string travel_notice(const Journal::Travel& travel) {
  const bool undo = travel.request == HostRequest::Undo;
  return std::string(undo ? "Undo: " : "Redo: ") + std::to_string(travel.keys) +
         (travel.keys == 1 ? " key " : " keys ") + (undo ? "back" : "forward");
}

// repeats_left_ is -1 while no run is open. Inside a run at_ moves back and forth, so the position
// alone does not show that the replay is done.
bool Journal::at_target() const {
  return at_ >= target_ && repeats_left_ < 0;
}

// Unrolls runs while reading, without copying entries. With e, e and a Repeat of extra 1 and
// number 5, the two e come out first; the Repeat then sets repeats_left_ to 5, and each round
// lowers it and steps at_ back by one, giving five more e, seven in all. Null means that the
// entries are used up.
const Entry* Journal::next_entry() {
  for (;;) {
    if (at_ >= entries_.size()) return nullptr;
    const Entry& entry = entries_[at_];
    if (entry.kind != Kind::Repeat) {
      ++at_;
      // A run whose last repetition has been handed out is behind the replay.
      if (at_ < entries_.size() && entries_[at_].kind == Kind::Repeat && repeats_left_ == 0) {
        // Closed now and not at the next call, so that at_target() can be true as soon as the last
        // repetition is out.
        repeats_left_ = -1;
        ++at_;
      }
      return &entry;
    }
    if (repeats_left_ < 0) repeats_left_ = entry.number;
    if (repeats_left_ == 0) {
      repeats_left_ = -1;
      ++at_;
      continue;
    }
    --repeats_left_;
    // The run's length must not exceed at_, or the unsigned position would wrap.
    at_ -= static_cast<std::size_t>(entry.extra);
  }
}

// The next entry that answers something: a gesture's group line on the way applies to the keys
// after it.
const Entry* Journal::next_answer() {
  const Entry* entry = next_entry();
  while (entry != nullptr && entry->kind == Kind::Group) {
    // The keys replayed so far give the index of the gesture's first key, and the entry's address
    // gives its line, which works because next_entry() returns pointers into entries_.
    group_left_ = static_cast<int>(entry->number);
    group_first_ = keys_.size();
    group_line_ = static_cast<std::size_t>(entry - entries_.data());
    entry = next_entry();
  }
  return entry;
}

const Entry& Journal::replay(Kind kind, const Entry& request) {
  Entry wanted = request;
  wanted.kind = kind;
  const Entry* recorded = next_answer();
  // The recorded entry is dereferenced below even if it was null here, so this relies on diverge()
  // not coming back.
  if (recorded == nullptr || !fits(*recorded, wanted)) {
    diverge(std::string("the program asked for ") + kind_name(kind) + " where it had " +
            (recorded ? kind_name(recorded->kind) : "ended"));
  }
  return *recorded;
}

// The screen is compared with the recorded one where a replay ends (hashing it at every key would
// cost a replay a fifth of its time): at the last key, or the last screen after a key, before
// the replay's end; an undo or redo also at the key it stops before.
void Journal::choose_check() {
  // An index past the last entry matches none, so without a key or After entry before the target
  // no screen is compared.
  check_at_ = entries_.size();
  for (std::size_t i = std::min(target_, entries_.size()); i-- > 0;) {
    if (entries_[i].kind == Kind::Key || entries_[i].kind == Kind::After) {
      check_at_ = i;
      return;
    }
  }
}

// The entry is recognised by its address, so it must be the element of entries_ itself and not a
// copy. Every entry but the chosen one passes without hashing the screen.
bool Journal::screen_is(const Entry& entry, const Screen& screen) const {
  return static_cast<std::size_t>(&entry - entries_.data()) != check_at_ ||
         screen_hash(screen) == static_cast<std::uint32_t>(entry.number);
}

// Returns the key's text, or an empty string for a read that found none. An After entry may come
// first, but only directly before a NoKey: a Key entry carries a screen hash of its own, which
// also serves as the screen after the previous key.
std::string Journal::replay_key(const Screen& screen) {
  const Entry* entry = next_answer();
  if (entry != nullptr && entry->kind == Kind::After) {
    if (!after_pending_ || !screen_is(*entry, screen))
      diverge("the screen differs from the recorded one after key " + std::to_string(keys_.size()));
    note_after(static_cast<std::uint32_t>(entry->number));
    entry = next_answer();
    if (entry != nullptr && entry->kind != Kind::NoKey) entry = nullptr;
  }
  if (entry == nullptr || (entry->kind != Kind::Key && entry->kind != Kind::NoKey))
    diverge(std::string("the program asked for a key where it had ") +
            (entry ? kind_name(entry->kind) : "ended"));
  if (entry->kind == Kind::NoKey) {
    // The first empty read after a key must bring that key's After entry, which would have been
    // noted above.
    if (after_pending_)
      diverge("the recorded screen after key " + std::to_string(keys_.size()) + " is missing");
    return {};
  }
  if (!screen_is(*entry, screen))
    diverge("the screen differs from the recorded one at key " + std::to_string(keys_.size() + 1));
  const auto hash = static_cast<std::uint32_t>(entry->number);
  // This hash belongs to the previous key, so it is noted before note_key() adds the new one.
  if (after_pending_) note_after(hash);
  note_key(static_cast<std::size_t>(entry - entries_.data()), hash);
  return entry->text;
}

std::int64_t Journal::replay_clock() {
  const Entry& entry = replay(Kind::Clock, journal::make_entry(Kind::Clock));
  // Entries hold the ticks since the read before, the first one counting from zero: numbers 1000
  // and then 2 give ticks 1000 and 1002. Each read therefore depends on all earlier ones having
  // been replayed in order.
  const std::int64_t tick = (clock_read_ ? last_tick_ : 0) + entry.number;
  last_tick_ = tick;
  last_clock_ = tick_start(tick) + entry.extra;
  clock_read_ = true;
  return last_clock_;
}

void Journal::finish_replay() {
  const std::size_t keys = keys_.size();
  if (purpose_ == Purpose::Report) {
    mode_ = Mode::Off;
    machine_->snapshot("end");
    machine_->log("end");
    finish_program(0);
  }
  if (clock_read_) machine_->backend().clock_at_least(last_clock_);
  // The old recording is continued only if the replay used all its entries. Otherwise, or if
  // continuing fails, a new one starts from the entries up to the target, which drops those an
  // undo went back over. This has to happen before entries_ is cleared.
  if (resumed_text_.empty() || target_ != entries_.size() || !go_on_recording())
    begin_recording(lines_of(entries_, target_));
  resumed_text_.clear();
  resumed_text_.shrink_to_fit();
  if (redo_stack_.empty()) unlink(redo_path_.c_str());
  if (purpose_ == Purpose::Undo || purpose_ == Purpose::Redo) {
    travel_.request = purpose_ == Purpose::Undo ? HostRequest::Undo : HostRequest::Redo;
    // The counts are unsigned, so the smaller is taken from the larger: from 12 keys to 9 gives
    // "Undo: 3 keys back".
    travel_.keys = travelled_ > keys ? travelled_ - keys : keys - travelled_;
    show_passing_notice(travel_notice(travel_));
  }
  entries_.clear();
  entries_.shrink_to_fit();
  // Indexed by purpose_, so the order must follow the Purpose enum. Report has no word here
  // because it ended the program above.
  static constexpr const char* kEvents[] = {"resume ", "undo ", "redo "};
  machine_->log(kEvents[static_cast<int>(purpose_)] + std::to_string(keys));
  machine_->flush_log();
}

// A report ends with status 3 and leaves the journal where it is, as finish_program() does not
// return. For the other purposes the journal is set aside and the program restarted.
void Journal::diverge(std::string_view what) {
  const Purpose purpose = purpose_;
  mode_ = Mode::Off;
  machine_->log("error journal " + std::string(what));
  if (purpose == Purpose::Report) finish_program(3);
  set_aside(what);
  restart("fresh");
}

}  // namespace platform
