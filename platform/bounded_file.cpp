// Reads a file whole, up to a bound.
#include "bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

// Reads blocks until the end of the file or the first failure, closes the descriptor on every path
// after a successful open, and leaves either the whole text or none.
BoundedFileStatus read_bounded_file(const char* path, std::size_t longest, std::string& text,
                                    bool regular_only) {
  text.clear();
  // Without O_NONBLOCK, opening a FIFO that has no writer would hang. O_NOFOLLOW makes the open
  // itself fail on a link.
  const int descriptor =
      open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | (regular_only ? O_NOFOLLOW : 0));
  if (descriptor < 0) return BoundedFileStatus::Unreadable;
  struct stat info;
  // The open descriptor is examined, not the path, so the file checked is the file read.
  if (regular_only && (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))) {
    close(descriptor);
    return BoundedFileStatus::Unreadable;
  }
  BoundedFileStatus status = BoundedFileStatus::Ok;
  char block[65536];
  for (;;) {
    const ssize_t count = ::read(descriptor, block, sizeof block);
    if (count == 0) break;
    if (count < 0) {
      status = BoundedFileStatus::Unreadable;
      break;
    }
    // Tested before appending, so the text never outgrows the bound; a file of exactly that length
    // still passes.
    if (text.size() + static_cast<std::size_t>(count) > longest) {
      status = BoundedFileStatus::TooLong;
      break;
    }
    text.append(block, static_cast<std::size_t>(count));
  }
  close(descriptor);
  if (status != BoundedFileStatus::Ok) {
    text.clear();
    // Clearing alone would keep the capacity.
    text.shrink_to_fit();
  }
  return status;
}

}  // namespace platform
