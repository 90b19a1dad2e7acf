// Files of the current directory: the ordinary-file test, reading items, replacing a line.
#include "files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "machine.h"
#include "platform.h"
#include "temporary_file.h"

namespace platform {
namespace {

bool plain_name(std::string_view name) {
  return !name.empty() && name.size() <= kMaxFileNameLength && name != "." && name != ".." &&
         name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// A file we may not write is not replaced: the system's answer, and for a user who may write
// anything (root) the file's own mode, which says that nobody should.
bool may_replace(const std::string& target, const struct stat& old) {
  return access(target.c_str(), W_OK) == 0 && (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

mode_t new_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0644 & ~mask;
}

// Writes `content` to a temporary file and renames it over `target`, so that the file is never
// left half-written; the new file keeps the old one's mode and, where allowed, its owner.
bool replace_whole(const std::string& target, const std::string& content) {
  struct stat old;
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists && !may_replace(target, old)) return false;
  std::string temporary;
  const int descriptor = create_temporary_beside(target, temporary);
  if (descriptor < 0) return false;
  bool ok = fchmod(descriptor, exists ? old.st_mode & 07777 : new_file_mode()) == 0;
  // Only root may give a file to its owner again; anyone else's new file is their own.
  if (exists && (old.st_uid != geteuid() || old.st_gid != getegid()) &&
      fchown(descriptor, old.st_uid, old.st_gid) != 0) {
  }
  ok = ok &&
       ::write(descriptor, content.data(), content.size()) == static_cast<ssize_t>(content.size());
  return put_temporary_in_place(descriptor, temporary, target, ok);
}

// Plain system calls: a directory or an unreadable file must fail quietly (a file that is
// there but cannot be read is logged), and a pipe of that name must not block.
int open_for_reading(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0 && errno != ENOENT)
    Machine::get().log("error cannot read " + escape_for_log(path) + ": " + std::strerror(errno));
  return descriptor;
}

}  // namespace

std::optional<std::string> find_in_current_directory(std::string_view name) {
  if (!plain_name(name)) return std::nullopt;
  const std::string wanted(name);
  struct stat info;
  if (lstat(wanted.c_str(), &info) == 0) return wanted;
  DIR* directory = opendir(".");
  if (!directory) return std::nullopt;
  std::optional<std::string> found;
  while (const dirent* entry = readdir(directory)) {
    if (strcasecmp(entry->d_name, wanted.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  closedir(directory);
  return found;
}

bool is_ordinary_file_here(std::string_view name) {
  // Names beginning with a dot are this system's hidden files, and do not count.
  const std::optional<std::string> path = find_in_current_directory(name);
  if (!path || path->front() == '.') return false;
  struct stat info;
  return stat(path->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool is_readable_file_here(std::string_view name) {
  if (!is_ordinary_file_here(name)) return false;
  const int descriptor = open_for_reading(*find_in_current_directory(name));
  if (descriptor < 0) return false;
  close(descriptor);
  return true;
}

std::optional<std::vector<std::string>> read_items_here(std::string_view name, int max_items) {
  const std::optional<std::string> path = find_in_current_directory(name);
  if (!path) return std::nullopt;
  const int descriptor = open_for_reading(*path);
  if (descriptor < 0) return std::nullopt;
  ItemParser parser(max_items);
  char block[4096];
  std::size_t total = 0;
  ssize_t count = 0;
  while (!parser.done() && total < kLongestItemsText &&
         (count = ::read(descriptor, block, sizeof block)) > 0) {
    for (ssize_t i = 0; i < count && parser.take(block[i]); ++i) {
    }
    total += static_cast<std::size_t>(count);
  }
  close(descriptor);
  if (count < 0) return std::nullopt;
  const bool stopped_early = !parser.done() && total >= kLongestItemsText;
  parser.end();
  if (parser.cut())
    Machine::get().log("error " + escape_for_log(*path) + ": an item longer than " +
                       std::to_string(kLongestItem) + " bytes was cut");
  if (stopped_early)
    Machine::get().log("error " + escape_for_log(*path) + ": read no further than " +
                       std::to_string(kLongestItemsText) + " bytes");
  return parser.items();
}

bool write_text_line_here(std::string_view name, std::string_view line) {
  Machine& machine = Machine::get();
  if (!plain_name(name)) return false;
  const std::string target = find_in_current_directory(name).value_or(std::string(name));
  const std::string content = std::string(line) + "\r\n";
  machine.log("write " + escape_for_log(target) + " \"" + escape_for_log(content) + "\"");
  remove_leftover_temporaries(target);
  const bool ok = replace_whole(target, content);
  if (!ok) machine.log("error cannot write " + escape_for_log(target));
  return ok;
}

}  // namespace platform
