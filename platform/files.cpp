// Files of the current directory: the ordinary-file test, reading items, replacing a line.
#include "files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "machine.h"
#include "platform.h"

namespace platform {
namespace {

bool plain_name(std::string_view name) {
  return !name.empty() && name.size() <= kMaxFileNameLength && name != "." && name != ".." &&
         name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

std::vector<std::string> parse_items(std::string_view text, int max_items) {
  std::vector<std::string> items;
  std::size_t at = 0;
  const auto skip = [&](auto predicate) {
    while (at < text.size() && predicate(text[at])) ++at;
  };
  while (static_cast<int>(items.size()) < max_items) {
    skip([](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (at >= text.size() || text[at] == '\x1a') break;
    std::string item;
    if (text[at] == '"') {
      const std::size_t close = text.find('"', at + 1);
      item = std::string(text.substr(
          at + 1, close == std::string_view::npos ? std::string_view::npos : close - at - 1));
      at = close == std::string_view::npos ? text.size() : close + 1;
      skip([](char c) { return c != ',' && c != '\r' && c != '\n'; });
    } else {
      const std::size_t end = text.find_first_of(",\r\n\x1a", at);
      item = std::string(
          text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
      at = end == std::string_view::npos ? text.size() : end;
      while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
    }
    if (at < text.size() && text[at] == ',') ++at;
    items.push_back(std::move(item));
  }
  return items;
}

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

bool is_ordinary_file(std::string_view name) {
  // Names beginning with a dot are this system's hidden files, and do not count.
  const std::optional<std::string> path = find_in_current_directory(name);
  if (!path || path->front() == '.') return false;
  struct stat info;
  return stat(path->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::vector<std::string>> read_items(std::string_view name, int max_items) {
  const std::optional<std::string> path = find_in_current_directory(name);
  if (!path) return std::nullopt;
  // Read with plain system calls: a directory or an unreadable file must fail quietly.
  const int descriptor = open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  std::string text;
  char block[4096];
  ssize_t count = 0;
  while ((count = ::read(descriptor, block, sizeof block)) > 0)
    text.append(block, static_cast<std::size_t>(count));
  close(descriptor);
  if (count < 0) return std::nullopt;
  return parse_items(text, max_items);
}

bool write_text_line(std::string_view name, std::string_view line) {
  Machine& machine = Machine::get();
  if (!plain_name(name)) return false;
  const std::string target = find_in_current_directory(name).value_or(std::string(name));
  const std::string content = std::string(line) + "\r\n";
  machine.log("write " + target + " \"" + escape_for_log(content) + "\"");
  // Written whole to a temporary file and renamed over the old one, so the file is never
  // left half-written.
  const std::string temporary = "." + target + ".tmp" + std::to_string(getpid());
  const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = descriptor >= 0;
  if (ok) {
    ok =
        ::write(descriptor, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    ok = fsync(descriptor) == 0 && ok;
    ok = close(descriptor) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) unlink(temporary.c_str());
  }
  if (!ok) machine.log("error cannot write " + target);
  return ok;
}

}  // namespace platform
