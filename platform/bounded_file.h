// Reading a file whole, but never more than a bounded length, so that an endless file such as
// /dev/zero or a sparse file as large as the disk is refused, not swallowed.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

enum class BoundedFileStatus { Ok, Unreadable, TooLong };

// Reads the file at `path` into `text` if it holds at most `longest` bytes; on failure `text`
// is left empty (and its memory given back). It never waits for a writer (a FIFO reads as
// empty). With `regular_only`, anything but a regular file (a link, a FIFO, a device) is
// Unreadable and not read at all.
BoundedFileStatus read_bounded_file(const char* path, std::size_t longest, std::string& text,
                                    bool regular_only = false);

}  // namespace platform
