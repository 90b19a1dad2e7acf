// Temporary files beside the file they replace: exclusive creation, the rename, the leftovers.
#include "temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// Replaces a file by way of a temporary one in the same directory. The caller gets a descriptor
// from create_temporary_beside, writes to it, and gives it up to put_temporary_in_place, which
// closes it and either renames or removes the file. The process number in the temporary name lets
// remove_leftover_temporaries tell later whether the writer still runs, so the code that builds
// the name and the code that parses it must agree.
constexpr std::size_t kTemporarySuffixLength = 6;

struct Place {
  std::string directory;  // "" for the current directory
  std::string name;
};

// The directory keeps its slash so that a name can be appended directly: "a/b" gives "a/" and "b",
// "/b" gives "/" and "b".
Place place_of(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  if (slash == std::string::npos) return {"", target};
  return {slash == 0 ? "/" : target.substr(0, slash + 1), target.substr(slash + 1)};
}

std::string temporary_prefix(const std::string& name) {
  return "." + name + ".tmp";
}

// Whether `entry` is a temporary file of ours for `name` whose writer is gone (or one of an
// older version of the program, named ".NAME.tmpPID").
bool abandoned_temporary(const char* entry, const std::string& name) {
  const std::string prefix = temporary_prefix(name);
  if (strncasecmp(entry, prefix.c_str(), prefix.size()) != 0) return false;
  const char* at = entry + prefix.size();
  const char* digits = at;
  while (*at >= '0' && *at <= '9') ++at;
  // At most nine digits are accepted, so the number fits a pid_t.
  if (at == digits || at - digits > 9) return false;
  if (*at != '\0' && !(*at == '-' && std::strlen(at + 1) == kTemporarySuffixLength)) return false;
  const pid_t writer = static_cast<pid_t>(std::strtol(digits, nullptr, 10));
  // Signal 0 only asks whether the process exists. A refusal for lack of permission means that it
  // does, so just ESRCH counts as gone. Our own number counts as abandoned too: the cleanup must
  // not run while this process is still writing a temporary file for the same target.
  return writer == getpid() || (kill(writer, 0) != 0 && errno == ESRCH);
}

}  // namespace

int create_temporary_beside(const std::string& target, std::string& temporary) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  const Place place = place_of(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char random[kTemporarySuffixLength];
    if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return -1;
    temporary = place.directory + temporary_prefix(place.name) + std::to_string(getpid()) + "-";
    for (const unsigned char byte : random) temporary += kLetters[byte % (sizeof kLetters - 1)];
    const int descriptor =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Only a name already taken is worth another try; other errors, such as a missing directory,
    // are returned at once.
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

bool put_temporary_in_place(int descriptor, const std::string& temporary, const std::string& target,
                            bool written, Durability durability) {
  const bool synced = durability == Durability::Synced;
  bool ok = written && (!synced || fsync(descriptor) == 0);
  // close stands first so that the descriptor is released even after a failed write or sync.
  ok = close(descriptor) == 0 && ok;
  // The rename follows the sync, so that under Durability::Synced the target's name never leads to
  // contents not yet on the disk.
  ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temporary.c_str());
    return false;
  }
  // The target is already replaced here, so a failed directory sync does not change the result.
  if (synced) sync_directory_of(target);
  return true;
}

void sync_directory_of(const std::string& target) {
  const Place place = place_of(target);
  const std::string directory_path = place.directory.empty() ? "." : place.directory;
  const int directory = open(directory_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    fsync(directory);
    close(directory);
  }
}

void remove_leftover_temporaries(const std::string& target) {
  const Place place = place_of(target);
  DIR* directory = opendir(place.directory.empty() ? "." : place.directory.c_str());
  if (!directory) return;
  while (const dirent* entry = readdir(directory)) {
    const std::string path = place.directory + entry->d_name;
    struct stat info;
    // lstat looks at a link itself, not at what it points to, so a link with a matching name is
    // removed and its destination left alone.
    if (abandoned_temporary(entry->d_name, place.name) && lstat(path.c_str(), &info) == 0 &&
        !S_ISDIR(info.st_mode))
      unlink(path.c_str());
  }
  closedir(directory);
}

}  // namespace platform
