// Where a journal lives and how a program starts with one: the state directory, the files of a
// journal and of what redo can put back, setting a journal aside, starting the program again.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "../bounded_file.h"
#include "../machine.h"
#include "../temporary_file.h"
#include "journal.h"

namespace platform {
namespace {

using journal::Entry;
using journal::Kind;

enum class JournalFile { Missing, Read, Unreadable, TooLong };

// A journal, a redo file or a journal to replay, read whole if it is no longer than a journal
// can be trusted to be.
JournalFile read_journal_file(const std::string& path, std::string& text) {
  struct stat info;
  if (lstat(path.c_str(), &info) != 0 && errno == ENOENT) {
    text.clear();
    return JournalFile::Missing;
  }
  switch (read_bounded_file(path.c_str(), journal::kLongestJournal, text)) {
    case BoundedFileStatus::Ok:
      return JournalFile::Read;
    case BoundedFileStatus::Unreadable:
      return JournalFile::Unreadable;
    case BoundedFileStatus::TooLong:
      return JournalFile::TooLong;
  }
  return JournalFile::Unreadable;
}

const std::string kTooLong =
    "is longer than " + std::to_string(journal::kLongestJournal) + " bytes";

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
  if (!xdg.empty() && xdg.front() == '/') return xdg + "/cardhall";
  if (settings.home.empty()) return {};
  return settings.home + "/.local/state/cardhall";
}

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

std::uint64_t name_hash(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return hash;
}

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

}  // namespace

void Journal::start(Machine& machine, bool window) {
  machine_ = &machine;
  window_ = window;
  program_ = upper(machine.program_file());

  const Settings& settings = machine.settings();
  const std::string& report = settings.replay_file;
  if (!window && !report.empty()) {
    std::string text;
    const JournalFile read = read_journal_file(report, text);
    if (read == JournalFile::TooLong) {
      machine.log("error journal " + kTooLong + ": " + escape_for_log(report));
      return;
    }
    const std::string first_line = text.substr(0, text.find('\n'));
    journal::Parsed parsed = journal::parse(text, first_line);
    if (read != JournalFile::Read ||
        first_line.rfind(journal::header("", "").substr(0, 19), 0) != 0) {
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
    const std::size_t key = std::strtoull(how.c_str() + 5, nullptr, 10);
    std::string text;
    const JournalFile read = read_journal_file(redo_path_, text);
    const bool found = read == JournalFile::Read;
    if (read == JournalFile::TooLong) machine.log("error journal the redo file " + kTooLong);
    journal::Parsed parsed = journal::parse(text, header_);
    std::size_t keys = 0;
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
  unlink(redo_path_.c_str());
  if (how != "fresh") {
    std::string text;
    const JournalFile read = read_journal_file(journal_path_, text);
    const bool found = read == JournalFile::Read;
    journal::Parsed parsed = journal::parse(text, header_);
    text.clear();
    text.shrink_to_fit();
    if (read == JournalFile::TooLong) {
      set_aside(kTooLong);
    } else if (read == JournalFile::Unreadable) {
      set_aside("cannot be read");
    } else if (found && !parsed.header_matches) {
      set_aside("is not this program's");
    } else if (found && parsed.damaged) {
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

void Journal::begin_recording(std::string_view existing_lines) {
  mode_ = Mode::Off;
  const std::string content = header_ + "\n" + std::string(existing_lines);
  remove_leftover_temporaries(journal_path_);
  std::string temporary;
  const int out = create_temporary_beside(journal_path_, temporary);
  const bool written = out >= 0 && ::write(out, content.data(), content.size()) ==
                                       static_cast<ssize_t>(content.size());
  // A journal of no entries yet holds nothing to lose: its start does not wait for the disk, and
  // the first key's sync puts it there (name and all).
  const bool keep = !existing_lines.empty();
  const bool ok = out >= 0 && put_temporary_in_place(out, temporary, journal_path_, written, keep);
  name_unsynced_ = !keep;
  if (ok) descriptor_ = open(journal_path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
  if (!ok || descriptor_ < 0) {
    machine_->log("error journal cannot write " + escape_for_log(journal_path_));
    return;
  }
  written_ = content;
  lines_ = static_cast<std::size_t>(std::count(existing_lines.begin(), existing_lines.end(), '\n'));
  folder_ = journal::Folder();
  held_.clear();
  mode_ = Mode::Record;
}

void Journal::write_out() {
  if (held_.empty() || descriptor_ < 0) return;
  const bool ok =
      ::write(descriptor_, held_.data(), held_.size()) == static_cast<ssize_t>(held_.size());
  if (!ok) machine_->log("error journal cannot write " + escape_for_log(journal_path_));
  written_ += held_;
  held_.clear();
}

void Journal::discard() {
  if (mode_ == Mode::Off || journal_path_.empty()) return;
  flush();
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
  unlink(journal_path_.c_str());
  unlink(redo_path_.c_str());
}

void Journal::restore() {
  if (mode_ != Mode::Record || descriptor_ >= 0) return;
  const std::string lines = written_.substr(written_.find('\n') + 1);
  const std::size_t count = lines_;
  begin_recording(lines);
  lines_ = count;
}

void Journal::set_aside(std::string_view why) {
  // Kept beside the journals for a bug report; a later one of the same program replaces it.
  const std::string stale = journal_path_ + ".stale";
  const std::string source = purpose_ == Purpose::Resume ? journal_path_ : redo_path_;
  if (std::rename(source.c_str(), stale.c_str()) != 0) unlink(source.c_str());
  unlink(journal_path_.c_str());
  unlink(redo_path_.c_str());
  machine_->log("error journal set aside: " + std::string(why));
}

void Journal::restart(std::string_view how) {
  flush();
  std::string redo;
  for (const std::size_t key : redo_stack_) {
    if (!redo.empty()) redo += ',';
    redo += std::to_string(key);
  }
  hand_on_journal(std::string(how), redo);
  machine_->export_state_for_replace();
  machine_->backend().keep_picture_for_restart();
  const std::string name = machine_->program_file();
  char* const arguments[] = {const_cast<char*>(name.c_str()), nullptr};
  // The program's own file by its real name, so that the process keeps its name.
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length > 0) {
    path[length] = '\0';
    execv(path, arguments);
  }
  execv("/proc/self/exe", arguments);
  machine_->log("error journal cannot start the program again: " +
                std::string(std::strerror(errno)));
  finish_program(3);
}

}  // namespace platform
