// Reading the headless machine's script files (keys, random numbers) whole, but never more
// than a bounded length, so that an endless file such as /dev/zero is refused, not swallowed.
#pragma once

#include <cstddef>
#include <string>

#include "../bounded_file.h"

namespace platform {

// Sixteen megabytes: millions of keys or random numbers, far more than any run needs.
inline constexpr std::size_t kLongestScript = std::size_t{16} << 20;

using ScriptFileStatus = BoundedFileStatus;

// Reads the file at `path` into `text`; on failure `text` is left empty.
inline ScriptFileStatus read_script_file(const char* path, std::string& text) {
  return read_bounded_file(path, kLongestScript, text);
}

}  // namespace platform
