// The host's own files in the state directory (the statistics): rewritten whole under a lock on
// the directory itself, so that no lock file is left behind and two programs never lose each
// other's change; never written while a journal replays, so that a resume or an undo counts
// nothing twice.
#include "host_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "bounded_file.h"
#include "machine.h"
#include "platform.h"
#include "settings.h"
#include "temporary_file.h"

namespace platform {
namespace {

// Reads and rewrites small files whole, and answers a few questions about the present run. A
// rewrite locks the directory, reads the old text, hands it to the caller's edit and puts the
// result in place through a temporary file. The functions given a directory work without a
// machine; the wrappers around them take the directory from the Machine and refuse a name that is
// empty, "." or "..", or holds a slash, so a name cannot lead out of that directory.
bool plain_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// Holds an exclusive lock on the directory for the life of the object.
class DirectoryLock {
 public:
  explicit DirectoryLock(const std::string& directory)
      : descriptor_(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // LOCK_EX waits for another holder to let go. If locking fails, the descriptor becomes -1, so
    // held() needs only one test for both kinds of failure.
    if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX) != 0) {
      close(descriptor_);
      descriptor_ = -1;
    }
  }
  ~DirectoryLock() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  bool held() const { return descriptor_ >= 0; }

 private:
  int descriptor_;
};

std::string unread_reason(BoundedFileStatus status) {
  if (status != BoundedFileStatus::TooLong) return "cannot be read";
  return std::string("is longer than ").append(std::to_string(kLongestHostFile)).append(" bytes");
}

// The state directory of this run ("" for none).
std::string host_file_directory(Machine& machine) {
  return state_directory(machine.settings(), !machine.headless());
}

// A short write counts as a failure, and put_temporary_in_place is told of it through `written`.
bool write_whole(const std::string& path, std::string_view text) {
  remove_leftover_temporaries(path);
  std::string temporary;
  const int out = create_temporary_beside(path, temporary);
  if (out < 0) return false;
  const bool written = ::write(out, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return put_temporary_in_place(out, temporary, path, written);
}

}  // namespace

LockedRewrite rewrite_locked_file(const std::string& directory, std::string_view name,
                                  const std::function<HostFileEdit(std::string_view text)>& edit,
                                  const std::function<void(std::string_view)>& log) {
  const std::string shown(name);
  // The result is not looked at: an existing directory is the usual case, and one that could not
  // be made shows when the lock fails to open it.
  mkdir(directory.c_str(), 0700);
  // Taken before the file is read and held until return, so no other holder of the lock can change
  // the file between the read and the write.
  const DirectoryLock lock(directory);
  if (!lock.held()) {
    log("error " + shown + " cannot lock " + escape_for_log(directory));
    return LockedRewrite::Failed;
  }
  const std::string path = directory + "/" + shown;
  std::string text;
  struct stat info;
  // lstat looks at a link itself, not its target, which the S_ISREG test below depends on. When it
  // fails, as for a missing file, edit gets an empty text.
  if (lstat(path.c_str(), &info) == 0) {
    const BoundedFileStatus status = read_bounded_file(path.c_str(), kLongestHostFile, text, true);
    if (status != BoundedFileStatus::Ok) {
      const std::string why = unread_reason(status);
      // A directory or a link in its place is left alone: nothing is written over it.
      if (!S_ISREG(info.st_mode)) {
        log("error " + shown + " " + why);
        return LockedRewrite::Failed;
      }
      text.clear();
      log("error " + shown + " set aside: " + why);
      rename(path.c_str(), (path + ".stale").c_str());
    }
  }
  HostFileEdit change = edit(text);
  if (!change.damage.empty()) {
    log("error " + shown + " set aside: " + change.damage);
    // Here the rename must succeed, or the write below would replace the only copy of the damaged
    // text.
    if (rename(path.c_str(), (path + ".stale").c_str()) != 0) return LockedRewrite::Failed;
    // The edit runs a second time, now from nothing, so it must bear being called twice in one
    // rewrite.
    change = edit("");
  }
  if (!change.text) return LockedRewrite::Unchanged;
  if (!write_whole(path, *change.text)) {
    log("error " + shown + " cannot write: " + std::strerror(errno));
    return LockedRewrite::Failed;
  }
  return LockedRewrite::Written;
}

std::optional<std::string> read_host_file_in(const std::string& directory, std::string_view name,
                                             std::string& fault) {
  const std::string path = directory + "/" + std::string(name);
  struct stat info;
  if (lstat(path.c_str(), &info) != 0) {
    // A file not yet written reads as an empty text, not as a failure; `fault` is set only where
    // nothing is returned.
    if (errno == ENOENT) return std::string();
    fault = "cannot be read";
    return {};
  }
  std::string text;
  const BoundedFileStatus status = read_bounded_file(path.c_str(), kLongestHostFile, text, true);
  if (status == BoundedFileStatus::Ok) return text;
  fault = unread_reason(status);
  return {};
}

std::optional<std::string> read_host_file(std::string_view name) {
  const std::string directory = host_file_directory(Machine::get());
  if (directory.empty() || !plain_name(name)) return {};
  std::string fault;
  return read_host_file_in(directory, name, fault);
}

bool update_host_file(std::string_view name,
                      const std::function<HostFileEdit(std::string_view text)>& edit) {
  Machine& machine = Machine::get();
  if (machine.journal().replaying() || !plain_name(name)) return false;
  const std::string directory = host_file_directory(machine);
  if (directory.empty()) return false;
  // An Unchanged result gives false as well, so false does not by itself mean that something
  // failed.
  return rewrite_locked_file(directory, name, edit, [&](std::string_view line) {
           machine.log(line);
         }) == LockedRewrite::Written;
}

void host_event(std::string_view line) {
  Machine& machine = Machine::get();
  if (!machine.journal().replaying()) machine.log(line);
}

std::string program_file_name() {
  return Machine::get().program_file();
}

std::string game_directory_token() {
  char here[4096];
  const char* path = getcwd(here, sizeof here) != nullptr ? here : "";
  std::uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a
  for (const char* c = path; *c != '\0'; ++c)
    hash = (hash ^ static_cast<unsigned char>(*c)) * 0x100000001b3ULL;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token(16, '0');
  // Fills from the right, four bits a digit: a hash ending in 2f puts 'f' at index 15 and '2' at
  // index 14. Leading zeros stay, so the token has 16 characters.
  for (int i = 15; i >= 0; --i, hash >>= 4) token[static_cast<std::size_t>(i)] = kHex[hash & 15];
  return token;
}

bool arrived_by_undo() {
  return Machine::get().journal().travelled().request == HostRequest::Undo;
}

}  // namespace platform
