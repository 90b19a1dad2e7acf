// Reads a script file of the headless machine whole, up to its bound.
#include "script_file.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

// Gathers a file in blocks of up to 65536 bytes until a read returns 0, checking the total before
// each append, so exactly kLongestScript bytes still pass and one more is TooLong. Failures leave
// the loop by break, so the descriptor is closed and the partial text dropped.
ScriptFileStatus read_script_file(const char* path, std::string& text) {
  text.clear();
  const int descriptor = open(path, O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return ScriptFileStatus::Unreadable;
  ScriptFileStatus status = ScriptFileStatus::Ok;
  char block[65536];
  for (;;) {
    const ssize_t count = ::read(descriptor, block, sizeof block);
    if (count == 0) break;
    if (count < 0) {
      status = ScriptFileStatus::Unreadable;
      break;
    }
    if (text.size() + static_cast<std::size_t>(count) > kLongestScript) {
      status = ScriptFileStatus::TooLong;
      break;
    }
    text.append(block, static_cast<std::size_t>(count));
  }
  close(descriptor);
  if (status != ScriptFileStatus::Ok) {
    text.clear();
    text.shrink_to_fit();
  }
  return status;
}

}  // namespace platform
