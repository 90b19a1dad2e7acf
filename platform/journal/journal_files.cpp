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

enum class JournalFile { Missing, Read, Unreadable, TooLong, NotRegular };

// A journal, a redo file or a journal to replay, read whole if it is no longer than a journal
// can be trusted to be. The state directory's own files must be regular files, not links.
JournalFile read_journal_file(const std::string& path, std::string& text, bool own_file = true) {
  struct stat info;
  text.clear();
  if (lstat(path.c_str(), &info) != 0 && errno == ENOENT) return JournalFile::Missing;
  if (own_file && !S_ISREG(info.st_mode)) return JournalFile::NotRegular;
  switch (read_bounded_file(path.c_str(), journal::kLongestJournal, text, own_file)) {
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

// Writes `text` as the whole file `path`, through a temporary file put on the disk and renamed
// over it: at every moment the file is the old one or the new one.
bool write_whole_file(const std::string& path, std::string_view text,
                      Durability durability = Durability::Synced) {
  remove_leftover_temporaries(path);
  std::string temporary;
  const int out = create_temporary_beside(path, temporary);
  if (out < 0) return false;
  const bool written = ::write(out, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return put_temporary_in_place(out, temporary, path, written, durability);
}

std::string reason_of(int error) {
  return std::strerror(error);
}

}  // namespace

// One run of a program in a game directory has the journal; another one at the same time runs
// without. The lock belongs to the open lock file, so it ends with the process, goes with the
// descriptor across the program's own restart (undo, redo), and no other program inherits it.
bool Journal::take_lock(const std::optional<std::string>& handed_on) {
  if (handed_on) {
    const int handed = static_cast<int>(std::strtol(handed_on->c_str(), nullptr, 10));
    struct stat held, named;
    if (handed > 2 && fstat(handed, &held) == 0 && lstat(lock_path_.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
      fcntl(handed, F_SETFD, FD_CLOEXEC);
      lock_ = handed;
      return true;
    }
    if (handed > 2) close(handed);
  }
  // The lock file may be removed by a run that ends while this one opens it: the lock must be
  // on the file that still has the name.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int lock =
        open(lock_path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    struct stat info;
    if (lock < 0 && errno != ELOOP && errno != EISDIR) {
      machine_->log("error journal cannot open its lock file " + escape_for_log(lock_path_) + ": " +
                    reason_of(errno));
      return false;
    }
    if (lock < 0 || fstat(lock, &info) != 0 || !S_ISREG(info.st_mode)) {
      if (lock >= 0) close(lock);
      machine_->log("error journal the lock file " + escape_for_log(lock_path_) +
                    " is not a regular file");
      return false;
    }
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (fcntl(lock, F_OFD_SETLK, &whole) != 0) {
      const int error = errno;
      close(lock);
      if (error == EAGAIN || error == EACCES) {
        machine_->log("error journal in use by another run of " + escape_for_log(program_) +
                      " in this game directory");
      } else {
        machine_->log("error journal cannot lock " + escape_for_log(lock_path_) + ": " +
                      reason_of(error));
      }
      return false;
    }
    struct stat named;
    if (lstat(lock_path_.c_str(), &named) == 0 && named.st_dev == info.st_dev &&
        named.st_ino == info.st_ino) {
      lock_ = lock;
      return true;
    }
    close(lock);
  }
  machine_->log("error journal cannot lock " + escape_for_log(lock_path_));
  return false;
}

void Journal::start(Machine& machine, bool window) {
  machine_ = &machine;
  window_ = window;
  program_ = upper(machine.program_file());

  const Settings& settings = machine.settings();
  const std::string& report = settings.replay_file;
  if (!window && !report.empty()) {
    std::string text;
    const JournalFile read = read_journal_file(report, text, false);
    if (read == JournalFile::TooLong) {
      machine.log("error journal " + kTooLong + ": " + escape_for_log(report));
      return;
    }
    const std::string first_line = text.substr(0, text.find('\n'));
    journal::Parsed parsed = journal::parse(text, first_line);
    if (read != JournalFile::Read || first_line.rfind(journal::kHeaderStart, 0) != 0) {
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
  lock_path_ = base + ".lock";
  if (!take_lock(settings.journal_lock)) return;

  // An undo or redo has written the journal to go on from before it started the program again;
  // any other start ends what redo could put back.
  const std::string how = settings.journal_goto.value_or("");
  if (how.rfind("undo ", 0) == 0 || how.rfind("redo ", 0) == 0) {
    purpose_ = how[0] == 'u' ? Purpose::Undo : Purpose::Redo;
    redo_stack_ = numbers_of(settings.journal_redo);
    // "undo KEYS FROM": it goes to KEYS keys from FROM.
    char* from = nullptr;
    std::strtoull(how.c_str() + 5, &from, 10);
    travelled_ = std::strtoull(from, nullptr, 10);
  } else {
    unlink(redo_path_.c_str());
  }
  if (how != "fresh") {
    std::string text;
    const JournalFile read = read_journal_file(journal_path_, text);
    // An empty file is a new journal that a power cut caught before its first line reached the
    // disk: nothing was lost, and nothing is set aside.
    const bool found = read == JournalFile::Read && !text.empty();
    journal::Parsed parsed = journal::parse(text, header_);
    const bool other_form = found && !parsed.header_matches &&
                            text.rfind(journal::kAnyHeaderStart, 0) == 0 &&
                            text.rfind(journal::kHeaderStart, 0) != 0;
    if (read == JournalFile::TooLong) {
      set_aside(kTooLong);
    } else if (read == JournalFile::Unreadable) {
      set_aside("cannot be read");
    } else if (read == JournalFile::NotRegular) {
      set_aside("is not a regular file");
    } else if (other_form) {
      set_aside("is of another form of the journal");
    } else if (found && !parsed.header_matches) {
      set_aside("is not this program's");
    } else if (found && parsed.damaged) {
      set_aside("is damaged at entry " + std::to_string(parsed.entries.size() + 1));
    } else if (found && (!parsed.entries.empty() || purpose_ != Purpose::Resume)) {
      // A whole journal goes on in its own file once replayed; one cut short is written anew.
      if (parsed.complete && parsed.lines == parsed.entries.size()) {
        text.resize(parsed.length);
        resumed_text_ = std::move(text);
        resumed_seal_ = parsed.seal;
      }
      entries_ = std::move(parsed.entries);
      target_ = entries_.size();
      choose_check();
      mode_ = Mode::Replay;
      return;
    }
  }
  purpose_ = Purpose::Resume;
  redo_stack_.clear();
  begin_recording({});
}

// Goes on recording in the journal that was just replayed whole, which is as it would be
// written anew.
bool Journal::go_on_recording() {
  remove_leftover_temporaries(journal_path_);
  struct stat info;
  descriptor_ = open(journal_path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
  if (descriptor_ >= 0 && (fstat(descriptor_, &info) != 0 || !S_ISREG(info.st_mode) ||
                           static_cast<std::size_t>(info.st_size) != resumed_text_.size())) {
    close(descriptor_);
    descriptor_ = -1;
  }
  if (descriptor_ < 0) return false;
  written_ = std::move(resumed_text_);
  resumed_text_.clear();
  on_disk_ = written_.size();
  seal_ = resumed_seal_;
  write_failed_ = false;
  lines_ = entries_.size();
  folder_ = journal::Folder();
  held_.clear();
  mode_ = Mode::Record;
  return true;
}

Journal::OpenedJournal Journal::create_journal(const std::string& path, std::string_view text,
                                               Durability durability) {
  if (!write_whole_file(path, text, durability)) return {-1, errno};
  const int descriptor = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
  return {descriptor, descriptor < 0 ? errno : 0};
}

void Journal::begin_recording(std::string_view existing_lines) {
  mode_ = Mode::Off;
  journal::Seal seal(header_);
  std::string content = header_ + "\n";
  seal.add(existing_lines, content);
  seal_ = seal;
  written_ = std::move(content);
  on_disk_ = written_.size();
  write_failed_ = false;
  lines_ = static_cast<std::size_t>(std::count(existing_lines.begin(), existing_lines.end(), '\n'));
  folder_ = journal::Folder();
  held_.clear();
  mode_ = Mode::Record;
  // A journal of no line yet holds nothing a power cut could lose: the program's start does not
  // wait for the disk, and the first line that is synced takes the file and its name there.
  const Durability durability = lines_ == 0 ? Durability::Later : Durability::Synced;
  opened(create_journal(journal_path_, written_, durability));
  made_unsynced_ = descriptor_ >= 0 && durability == Durability::Later;
}

void Journal::opened(const OpenedJournal& journal) {
  descriptor_ = journal.descriptor;
  if (descriptor_ >= 0) return;
  mode_ = Mode::Off;
  held_.clear();
  machine_->log("error journal cannot write " + escape_for_log(journal_path_) + ": " +
                reason_of(journal.error));
}

void Journal::write_out() {
  if (descriptor_ < 0) return;
  if (!held_.empty()) {
    seal_.add(held_, written_);
    held_.clear();
  }
  if (on_disk_ == written_.size()) return;
  const std::size_t size = written_.size() - on_disk_;
  const ssize_t count = ::write(descriptor_, written_.data() + on_disk_, size);
  if (count == static_cast<ssize_t>(size)) {
    on_disk_ = written_.size();
    if (write_failed_) machine_->log("journal writes again");
    write_failed_ = false;
    return;
  }
  // A part of a line would be damage: take back what went in, and try again at the next key.
  if (count > 0 && ftruncate(descriptor_, static_cast<off_t>(on_disk_)) != 0) {
    close(descriptor_);
    descriptor_ = -1;
  }
  if (!write_failed_)
    machine_->log("error journal cannot write " + escape_for_log(journal_path_) + ": " +
                  reason_of(count < 0 ? errno : ENOSPC));
  write_failed_ = true;
}

void Journal::discard() {
  if (mode_ == Mode::Off || journal_path_.empty()) return;
  unsynced_ = false;  // the file goes: nothing in it needs the disk
  flush();
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
  unlink(journal_path_.c_str());
  unlink(redo_path_.c_str());
  let_go_of_lock();
}

void Journal::restore() {
  if (mode_ != Mode::Record || descriptor_ >= 0) return;
  if (lock_ >= 0) close(lock_);
  lock_ = -1;
  if (!take_lock(std::nullopt)) {
    mode_ = Mode::Off;
    return;
  }
  const std::string lines = written_.substr(written_.find('\n') + 1);
  std::string plain;
  journal::Seal check(header_);
  for (std::size_t at = 0; at < lines.size();) {
    const std::size_t end = lines.find('\n', at);
    plain += check.open(lines.substr(at, end - at)).value_or("");
    plain += '\n';
    at = end + 1;
  }
  const std::size_t count = lines_;
  begin_recording(plain);
  lines_ = count;
}

void Journal::end() {
  flush();
  let_go_of_lock();
}

void Journal::let_go_of_lock() {
  // Removed while still held, so that a run that opens it meanwhile finds it gone, and takes
  // the new one instead.
  if (lock_ < 0) return;
  unlink(lock_path_.c_str());
  close(lock_);
  lock_ = -1;
}

void Journal::set_aside(std::string_view why) {
  // Kept beside the journals for a bug report; a later one of the same program replaces it.
  const std::string stale = journal_path_ + ".stale";
  if (std::rename(journal_path_.c_str(), stale.c_str()) != 0) unlink(journal_path_.c_str());
  unlink(redo_path_.c_str());
  machine_->log("error journal set aside: " + std::string(why));
}

bool Journal::write_file(const std::string& path, std::string_view text) {
  if (write_whole_file(path, text)) return true;
  machine_->log("error journal cannot write " + escape_for_log(path) + ": " + reason_of(errno));
  return false;
}

void Journal::redo() {
  if (redo_stack_.empty()) return;
  const std::size_t key = redo_stack_.back();
  std::string text;
  const JournalFile read = read_journal_file(redo_path_, text);
  const journal::Parsed parsed = journal::parse(text, header_);
  std::size_t line = 0, keys = 0;
  for (; line < parsed.entries.size(); ++line) {
    if (parsed.entries[line].kind == Kind::Key && keys++ == key) break;
  }
  if (read != JournalFile::Read || !parsed.header_matches || keys < key) {
    if (read == JournalFile::TooLong) machine_->log("error journal the redo file " + kTooLong);
    machine_->log("error journal the keys to go back to are gone");
    unlink(redo_path_.c_str());
    redo_stack_.clear();
    return;
  }
  // A gesture's group line just before that key belongs to it.
  while (line > 0 && parsed.entries[line - 1].kind == Kind::Group) --line;
  const std::size_t end =
      line < parsed.entries.size() ? journal::line_offset(text, line) : parsed.length;
  flush();
  if (!write_file(journal_path_, std::string_view(text).substr(0, end))) {
    refuse(HostRequest::Redo);
    return;
  }
  redo_stack_.pop_back();
  restart("redo " + std::to_string(key) + " " + std::to_string(keys_.size()));
}

void Journal::restart(std::string_view how) {
  std::string redo;
  for (const std::size_t key : redo_stack_) {
    if (!redo.empty()) redo += ',';
    redo += std::to_string(key);
  }
  // The lock goes with the program into its new start.
  if (lock_ >= 0) fcntl(lock_, F_SETFD, 0);
  hand_on_journal(std::string(how), redo, lock_);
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
