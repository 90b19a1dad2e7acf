// Recording a program's answers, replaying them for a resume, an undo or a redo, and the files
// of the state directory that hold them.
#include "journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "../clock.h"
#include "../machine.h"

namespace platform {
namespace {

using journal::Entry;
using journal::Kind;

// Lines held back before they are written, unless a key comes first.
constexpr std::size_t kHeldBackBytes = 4096;

// An unopened file gives an empty text like an empty one; only `found` tells them apart.
std::string read_file(const std::string& path, bool& found) {
  std::ifstream in(path, std::ios::binary);
  found = static_cast<bool>(in);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Makes each level in turn: "/a/b" gives "/a", then "/a/b". Starting at 1 keeps the leading slash
// from being taken as an empty name. The closing stat is needed because EEXIST is also what mkdir
// reports when a plain file has the name.
bool make_directories(const std::string& path) {
  for (std::size_t at = 1; at <= path.size(); ++at) {
    if (at < path.size() && path[at] != '/') continue;
    const std::string part = path.substr(0, at);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The state directory: CARDKIT_STATE, or in a window the player's XDG state directory.
std::string state_directory(const Settings& settings, bool window) {
  if (!settings.state_dir.empty() || !window) return settings.state_dir;
  const std::string& xdg = settings.xdg_state_home;
  // A relative XDG path is passed over in favour of the home directory.
  if (!xdg.empty() && xdg.front() == '/') return xdg + "/cardhall";
  if (settings.home.empty()) return {};
  return settings.home + "/.local/state/cardhall";
}

// Changes ASCII letters only, whatever the locale, so a program started as "game" or "GAME" gets
// the same journal name.
std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return text;
}

std::string hex64(std::uint64_t value) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i, value >>= 4) out[static_cast<std::size_t>(i)] = kHex[value & 15];
  return out;
}

// This hash of the game directory is part of the journal's file name; another formula would leave
// existing journals unfound.
std::uint64_t name_hash(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return hash;
}

// Encodes the first `count` entries, which must not be more than there are.
std::string lines_of(const std::vector<Entry>& entries, std::size_t count) {
  std::string lines;
  for (std::size_t i = 0; i < count; ++i) {
    lines += journal::encode(entries[i]);
    lines += '\n';
  }
  return lines;
}

// Reads back the list that restart() writes: "12,9" gives 12 and 9, an empty text gives no
// numbers. The last number has no comma after it, so the text's size stands in for npos.
std::vector<std::size_t> numbers_of(std::string_view text) {
  std::vector<std::size_t> numbers;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(',', at), text.size());
    numbers.push_back(std::strtoull(std::string(text.substr(at, end - at)).c_str(), nullptr, 10));
    at = end + 1;
  }
  return numbers;
}

// Whether a recorded entry answers what the program asks now.
bool fits(const Entry& recorded, const Entry& request) {
  if (recorded.kind != request.kind) return false;
  // The compared fields are what the program asked with, not what it was answered. Kinds under
  // default, such as Clock and Random, ask nothing more than their kind, so a recorded entry of
  // that kind fits.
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
    default:
      return true;
  }
}

const char* kind_name(Kind kind) {
  switch (kind) {
    case Kind::Key:
    case Kind::NoKey:
    case Kind::After:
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

std::uint32_t screen_hash(const Screen& screen) {
  if (screen.mode == Mode::Graphics) {
    const int colours[] = {0, screen.background, screen.palette, screen.colour1_remap};
    return journal::hash_bytes(screen.graphics.data(), screen.graphics.size(),
                               journal::hash_bytes(colours, sizeof colours, 1));
  }
  // A hidden cursor counts as being at 0, 0, so moving it unseen does not make two screens differ.
  // The leading 1, against 0 for graphics, keeps the two modes apart.
  const int state[] = {1, screen.border, screen.cursor_visible ? 1 : 0,
                       screen.cursor_visible ? screen.cursor_row : 0,
                       screen.cursor_visible ? screen.cursor_column : 0};
  return journal::hash_bytes(screen.cells.data(), screen.cells.size() * sizeof(TextCell),
                             journal::hash_bytes(state, sizeof state, 2));
}

// Settles what this run does, in this order: replay a report, go to a key for an undo or redo,
// resume the journal, or record afresh. The returns before the lock is held leave the run without
// a journal of its own.
void Journal::start(Machine& machine, bool window) {
  machine_ = &machine;
  window_ = window;
  program_ = upper(machine.program_file());

  const Settings& settings = machine.settings();
  const std::string& report = settings.replay_file;
  if (!window && !report.empty()) {
    bool found = false;
    const std::string text = read_file(report, found);
    const std::string first_line = text.substr(0, text.find('\n'));
    // The report is parsed against its own first line, so its header need not be the one this
    // program would write here; only the first 19 characters are compared below.
    journal::Parsed parsed = journal::parse(text, first_line);
    if (!found || first_line.rfind(journal::header("", "").substr(0, 19), 0) != 0) {
      machine.log("error journal cannot be read: " + escape_for_log(report));
      return;
    }
    entries_ = std::move(parsed.entries);
    target_ = entries_.size();
    choose_check();
    mode_ = Mode::Replay;
    purpose_ = Purpose::Report;
    log_replay_ = true;
    return;
  }

  const std::string directory = state_directory(settings, window);
  if (directory.empty()) return;
  if (!make_directories(directory)) {
    machine.log("error journal cannot use the state directory " + escape_for_log(directory));
    return;
  }
  char here[PATH_MAX];
  if (getcwd(here, sizeof here) == nullptr) return;
  header_ = journal::header(program_, here);
  const std::string base = directory + "/" + program_ + "-" + hex64(name_hash(here));
  journal_path_ = base + ".journal";
  redo_path_ = base + ".redo";
  // One run of a program in a game directory has the journal; another one at the same time
  // runs without. A record lock, so that it ends with the process and no child inherits it.
  const std::string lock_path = base + ".lock";
  // The descriptor stays open in lock_ because closing it would give up the record lock. F_SETLK
  // does not wait, so a second run learns at once that the journal is taken. On a restart
  // O_CLOEXEC closes it, and the new program takes the lock again here.
  lock_ = open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  if (lock_ < 0 || fcntl(lock_, F_SETLK, &whole) != 0) {
    machine.log("error journal in use by another run of " + escape_for_log(program_) +
                " in this game directory");
    return;
  }

  const std::string how = settings.journal_goto.value_or("");
  const std::string& redo = settings.journal_redo;
  if (how.rfind("undo ", 0) == 0 || how.rfind("redo ", 0) == 0) {
    purpose_ = how[0] == 'u' ? Purpose::Undo : Purpose::Redo;
    redo_stack_ = numbers_of(redo);
    // Both "undo " and "redo " are five characters long, so the key's number starts at offset 5.
    const std::size_t key = std::strtoull(how.c_str() + 5, nullptr, 10);
    bool found = false;
    // Undo and redo both replay from the redo file, which request() made from the journal before
    // the first undo; the journal itself may already be cut shorter.
    journal::Parsed parsed = journal::parse(read_file(redo_path_, found), header_);
    std::size_t keys = 0;
    // Leaves target_ at the Key entry numbered `key`, counted from 0: "undo 2" stops before the
    // third key. If the file holds exactly `key` keys, the loop runs out and target_ is its end,
    // so the whole of it is replayed. With fewer keys the place does not exist and is refused
    // below.
    for (target_ = 0; target_ < parsed.entries.size(); ++target_) {
      if (parsed.entries[target_].kind == Kind::Key && keys++ == key) break;
    }
    if (found && parsed.header_matches && (keys > key || keys == key)) {
      entries_ = std::move(parsed.entries);
      choose_check();
      mode_ = Mode::Replay;
      return;
    }
    machine.log("error journal the keys to go back to are gone");
    unlink(redo_path_.c_str());
    redo_stack_.clear();
    begin_recording({});
    return;
  }
  // Past this point no undo or redo is under way, so an old redo file has no stack of key numbers
  // to go with it.
  unlink(redo_path_.c_str());
  // diverge() restarts with "fresh", which skips the journal so that a failed replay is not tried
  // again.
  if (how != "fresh") {
    bool found = false;
    journal::Parsed parsed = journal::parse(read_file(journal_path_, found), header_);
    if (found && !parsed.header_matches) {
      set_aside("is not this program's");
    } else if (found && parsed.damaged) {
      // The damage follows the last entry that could be read: with 7 good entries it is reported
      // at entry 8.
      set_aside("is damaged at entry " + std::to_string(parsed.entries.size() + 1));
    } else if (found && !parsed.entries.empty()) {
      entries_ = std::move(parsed.entries);
      target_ = entries_.size();
      choose_check();
      purpose_ = Purpose::Resume;
      mode_ = Mode::Replay;
      return;
    }
  }
  begin_recording({});
}

// ---- recording ------------------------------------------------------------------------------

void Journal::begin_recording(std::string_view existing_lines) {
  mode_ = Mode::Off;
  const std::string content = header_ + "\n" + std::string(existing_lines);
  const std::string temporary = journal_path_ + ".tmp";
  const int out = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool ok = out >= 0 &&
            ::write(out, content.data(), content.size()) == static_cast<ssize_t>(content.size());
  // close stands first in the condition so that it runs even after a failed write, and its own
  // failure counts too.
  if (out >= 0) ok = close(out) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), journal_path_.c_str()) == 0;
  if (ok) descriptor_ = open(journal_path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (!ok || descriptor_ < 0) {
    unlink(temporary.c_str());
    machine_->log("error journal cannot write " + escape_for_log(journal_path_));
    return;
  }
  // A copy of the journal in memory, from which restore() can write the file again after discard()
  // has deleted it.
  written_ = content;
  // Counts entries without the header line, so lines_ - 1 is the index of the last one.
  lines_ = static_cast<std::size_t>(std::count(existing_lines.begin(), existing_lines.end(), '\n'));
  folder_ = journal::Folder();
  held_.clear();
  mode_ = Mode::Record;
}

void Journal::record(Entry entry) {
  if (mode_ != Mode::Record) return;
  // held_ may still hold lines counted earlier, so only newlines added from here on are counted.
  // The folder decides how many lines an entry becomes.
  const std::size_t before = held_.size();
  folder_.take(entry, held_);
  lines_ += static_cast<std::size_t>(
      std::count(held_.begin() + static_cast<std::ptrdiff_t>(before), held_.end(), '\n'));
  if (held_.size() >= kHeldBackBytes) write_out();
}

void Journal::write_out() {
  if (held_.empty() || descriptor_ < 0) return;
  const bool ok =
      ::write(descriptor_, held_.data(), held_.size()) == static_cast<ssize_t>(held_.size());
  if (!ok) machine_->log("error journal cannot write " + escape_for_log(journal_path_));
  written_ += held_;
  held_.clear();
}

void Journal::record_key(std::string_view answer, const Screen& screen) {
  if (mode_ != Mode::Record) return;
  if (answer.empty()) {
    // The first poll that finds no key after a key records the screen as that key's effect. Later
    // empty polls record NoKey alone, until another key comes.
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
  // When keys follow without an empty poll between them, the screen before this key also serves as
  // the screen after the last one.
  if (after_pending_) note_after(hash);
  record(journal::make_entry(Kind::Key, hash, 0, std::string(answer)));
  // lines_ already counts the key's own line, so the fifth line is entry 4. This needs the folder
  // to have put the key's line out at once.
  note_key(lines_ - 1, hash);
  write_out();
  // A key is kept even through a power cut, at a cost a player's typing never notices.
  if (window_ && descriptor_ >= 0) fdatasync(descriptor_);
}

// Stores a reading as the ticks since the one before and the microseconds into its tick; the first
// reading has its full tick. Readings in ticks 100 and 103 are stored as 100 and 3, which
// replay_clock() adds up again.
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
  // The first screen noted after a key stays; a later one does not replace it.
  if (!keys_.empty() && !keys_.back().after) keys_.back().after = hash;
  after_pending_ = false;
}

void Journal::flush() {
  if (mode_ != Mode::Record) return;
  folder_.finish(held_);
  write_out();
}

void Journal::discard() {
  if (mode_ == Mode::Off || journal_path_.empty()) return;
  // Flushed before the file goes, so that written_ has every line restore() will need.
  flush();
  if (descriptor_ >= 0) close(descriptor_);
  // The mode stays Record with no descriptor: this is the state restore() looks for, and until
  // then write_out() keeps its lines in held_.
  descriptor_ = -1;
  unlink(journal_path_.c_str());
  unlink(redo_path_.c_str());
}

void Journal::restore() {
  if (mode_ != Mode::Record || descriptor_ >= 0) return;
  // The header line is cut off because begin_recording() puts it in front again.
  const std::string lines = written_.substr(written_.find('\n') + 1);
  const std::size_t count = lines_;
  begin_recording(lines);
  lines_ = count;
}

// ---- replaying ------------------------------------------------------------------------------

bool Journal::at_target() const {
  // While repeats_left_ is 0 or more, a repeated run is still being handed out, so the replay is
  // not over even if at_ has reached the target.
  return at_ >= target_ && repeats_left_ < 0;
}

// Hands out entries one by one, unrolling repeats. A Repeat's `extra` is how many entries to go
// back and its `number` how many more rounds to give: a Clock followed by a Repeat with extra 1
// and number 2 gives three Clocks. One counter, -1 when idle, serves every Repeat, so a repeated
// run must not contain another.
const Entry* Journal::next_entry() {
  for (;;) {
    if (at_ >= entries_.size()) return nullptr;
    const Entry& entry = entries_[at_];
    if (entry.kind != Kind::Repeat) {
      ++at_;
      // A run whose last repetition has been handed out is behind the replay.
      if (at_ < entries_.size() && entries_[at_].kind == Kind::Repeat && repeats_left_ == 0) {
        // Stepping over the Repeat now, and not at the next request, lets at_target() turn true as
        // soon as the last answer is out.
        repeats_left_ = -1;
        ++at_;
      }
      return &entry;
    }
    if (repeats_left_ < 0) repeats_left_ = entry.number;
    // Also steps over a Repeat whose number is 0.
    if (repeats_left_ == 0) {
      repeats_left_ = -1;
      ++at_;
      continue;
    }
    --repeats_left_;
    at_ -= static_cast<std::size_t>(entry.extra);
  }
}

const Entry& Journal::replay(Kind kind, const Entry& request) {
  Entry wanted = request;
  wanted.kind = kind;
  const Entry* recorded = next_entry();
  // Relies on diverge() not returning: it ends the program or starts it again, so the null entry
  // is not read below. The reference given back points into entries_ and lasts until
  // finish_replay() clears them.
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
  // The size is the index of no entry, so nothing is checked if no screen was recorded before the
  // target. For Key, Clock, After, Clock with target 4, the loop stops at 2.
  check_at_ = entries_.size();
  for (std::size_t i = std::min(target_, entries_.size()); i-- > 0;) {
    if (entries_[i].kind == Kind::Key || entries_[i].kind == Kind::After) {
      check_at_ = i;
      return;
    }
  }
}

bool Journal::screen_is(const Entry& entry, const Screen& screen) const {
  // The entry must be an element of entries_ itself, as its index comes from its address; a copy
  // would give a meaningless one.
  return static_cast<std::size_t>(&entry - entries_.data()) != check_at_ ||
         screen_hash(screen) == static_cast<std::uint32_t>(entry.number);
}

// Follows record_key() step for step, building the same key marks, so that after a replay
// undo_target() can go back over replayed keys as over new ones. An empty answer means no key.
std::string Journal::replay_key(const Screen& screen) {
  const Entry* entry = next_entry();
  if (entry != nullptr && entry->kind == Kind::After) {
    if (!after_pending_ || !screen_is(*entry, screen))
      diverge("the screen differs from the recorded one after key " + std::to_string(keys_.size()));
    note_after(static_cast<std::uint32_t>(entry->number));
    entry = next_entry();
    // record_key() writes After and NoKey as a pair, so anything else behind an After is treated
    // as a mismatch.
    if (entry != nullptr && entry->kind != Kind::NoKey) entry = nullptr;
  }
  if (entry == nullptr || (entry->kind != Kind::Key && entry->kind != Kind::NoKey))
    diverge(std::string("the program asked for a key where it had ") +
            (entry ? kind_name(entry->kind) : "ended"));
  if (entry->kind == Kind::NoKey) {
    // The first NoKey after a key has an After in front of it when recorded; without one, the
    // journal does not match the program's course.
    if (after_pending_)
      diverge("the recorded screen after key " + std::to_string(keys_.size()) + " is missing");
    return {};
  }
  if (!screen_is(*entry, screen))
    diverge("the screen differs from the recorded one at key " + std::to_string(keys_.size() + 1));
  const auto hash = static_cast<std::uint32_t>(entry->number);
  if (after_pending_) note_after(hash);
  note_key(static_cast<std::size_t>(entry - entries_.data()), hash);
  return entry->text;
}

std::int64_t Journal::replay_clock() {
  const Entry& entry = replay(Kind::Clock, journal::make_entry(Kind::Clock));
  const std::int64_t tick = (clock_read_ ? last_tick_ : 0) + entry.number;
  last_tick_ = tick;
  last_clock_ = tick_start(tick) + entry.extra;
  clock_read_ = true;
  return last_clock_;
}

void Journal::finish_replay() {
  const std::size_t keys = keys_.size();
  if (purpose_ == Purpose::Report) {
    // With the mode Off, the closing snapshot and log line are not part of the replay.
    mode_ = Mode::Off;
    machine_->snapshot("end");
    machine_->log("end");
    finish_program(0);
  }
  // The entry an undo or redo stops before holds the screen seen when that key was read, so the
  // state reached can be checked without handing the key out.
  if (target_ < entries_.size() && entries_[target_].kind == Kind::Key &&
      screen_hash(machine_->screen) != static_cast<std::uint32_t>(entries_[target_].number))
    diverge("the screen differs from the recorded one at key " + std::to_string(keys + 1));
  // The program has already seen this time in the replay; the backend's clock must go on from
  // there, not from an earlier one.
  if (clock_read_) machine_->backend().clock_at_least(last_clock_);
  // Rewrites the journal with just the replayed entries, so after an undo the keys taken back are
  // left only in the redo file. It must come before entries_ is cleared.
  begin_recording(lines_of(entries_, target_));
  // Once no key number is left to redo, nothing refers to the redo file any more.
  if (redo_stack_.empty()) unlink(redo_path_.c_str());
  entries_.clear();
  entries_.shrink_to_fit();
  static constexpr const char* kEvents[] = {"resume ", "undo ", "redo "};
  // purpose_ is the index into kEvents, so the enum must keep the order resume, undo, redo. A
  // report has ended above and does not get here.
  machine_->log(kEvents[static_cast<int>(purpose_)] + std::to_string(keys));
  machine_->flush_log();
}

void Journal::diverge(std::string_view what) {
  const Purpose purpose = purpose_;
  // With the mode Off, the flush in restart() writes nothing to a journal that is being given up.
  mode_ = Mode::Off;
  machine_->log("error journal " + std::string(what));
  if (purpose == Purpose::Report) finish_program(3);
  set_aside(what);
  restart("fresh");
}

void Journal::set_aside(std::string_view why) {
  // Kept beside the journals for a bug report; a later one of the same program replaces it.
  const std::string stale = journal_path_ + ".stale";
  // An undo or redo was replaying the redo file, so that is the one to keep. If it cannot be
  // renamed it is deleted, so that the next start does not stumble over it again.
  const std::string source = purpose_ == Purpose::Resume ? journal_path_ : redo_path_;
  if (std::rename(source.c_str(), stale.c_str()) != 0) unlink(source.c_str());
  unlink(journal_path_.c_str());
  unlink(redo_path_.c_str());
  machine_->log("error journal set aside: " + std::string(why));
}

// ---- undo and redo --------------------------------------------------------------------------

std::optional<std::size_t> Journal::undo_target(const Screen& screen) {
  // The last key may have no later screen yet, so the present one is taken as its effect.
  if (after_pending_) note_after(screen_hash(screen));
  // The last key whose effect is still there: the screen after it is not the one before it.
  for (std::size_t key = keys_.size(); key-- > 0;) {
    // Keys that changed nothing are passed over: if key 0 turned screen A into B and key 1 left B
    // as it was, the undo goes back to before key 0.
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
      // Lines still held back must be in the file before it becomes the redo file. Only the first
      // undo in a row does this; later ones leave that longest recording alone.
      flush();
      if (std::rename(journal_path_.c_str(), redo_path_.c_str()) != 0) {
        machine_->log("error journal cannot keep the keys for redo");
        return;
      }
    }
    // Remembers how many keys there were, as the place for a redo to return to. With 5 keys,
    // undoing the last pushes 5 and restarts with "undo 4"; a second undo pushes 4, and a redo
    // then takes 4 off and replays four keys.
    redo_stack_.push_back(keys_.size());
    restart("undo " + std::to_string(*key));
  }
  if (redo_stack_.empty()) return;
  const std::size_t key = redo_stack_.back();
  redo_stack_.pop_back();
  restart("redo " + std::to_string(key));
}

void Journal::restart(std::string_view how) {
  flush();
  std::string redo;
  for (const std::size_t key : redo_stack_) {
    if (!redo.empty()) redo += ',';
    redo += std::to_string(key);
  }
  // The stack goes along as a list such as "5,4", oldest first, so that the last number is again
  // the next to redo.
  hand_on_journal(std::string(how), redo);
  machine_->export_state_for_replace();
  machine_->backend().keep_picture_for_restart();
  const std::string name = machine_->program_file();
  char* const arguments[] = {const_cast<char*>(name.c_str()), nullptr};
  // The program's own file by its real name, so that the process keeps its name.
  char path[PATH_MAX];
  // readlink writes no closing zero, so one byte is kept free for it.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length > 0) {
    path[length] = '\0';
    execv(path, arguments);
  }
  // Reached only if the path could not be read or started, for execv returns only on failure. The
  // link still leads to the running program when its file has been replaced or deleted.
  execv("/proc/self/exe", arguments);
  machine_->log("error journal cannot start the program again: " +
                std::string(std::strerror(errno)));
  finish_program(3);
}

}  // namespace platform
