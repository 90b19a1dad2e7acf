// Reads a file whole, up to a bound.
#include "bounded_file.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

BoundedFileStatus read_bounded_file(const char* path, std::size_t longest, std::string& text) {
  text.clear();
  const int descriptor = open(path, O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return BoundedFileStatus::Unreadable;
  BoundedFileStatus status = BoundedFileStatus::Ok;
  char block[65536];
  for (;;) {
    const ssize_t count = ::read(descriptor, block, sizeof block);
    if (count == 0) break;
    if (count < 0) {
      status = BoundedFileStatus::Unreadable;
      break;
    }
    if (text.size() + static_cast<std::size_t>(count) > longest) {
      status = BoundedFileStatus::TooLong;
      break;
    }
    text.append(block, static_cast<std::size_t>(count));
  }
  close(descriptor);
  if (status != BoundedFileStatus::Ok) {
    text.clear();
    text.shrink_to_fit();
  }
  return status;
}

}  // namespace platform
