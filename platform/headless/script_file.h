// Reading the headless machine's script files (keys, random numbers) whole, but never more
// than a bounded length, so that an endless file such as /dev/zero is refused, not swallowed.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Sixteen megabytes: millions of keys or random numbers, far more than any run needs.
inline constexpr std::size_t kLongestScript = std::size_t{16} << 20;

enum class ScriptFileStatus { Ok, Unreadable, TooLong };

// Reads the file at `path` into `text`; on failure `text` is left empty.
ScriptFileStatus read_script_file(const char* path, std::string& text);

}  // namespace platform
