// The window's title: the name a program gives itself, else its file name.
#include "window_title.h"

// Defined by the program, not by the library: weak, so that a program without it still links
// and the pointer to it is null.
extern "C" [[gnu::weak]] const char* cardkit_window_title();

namespace platform {

std::string window_title(std::string_view program_file) {
  return window_title(program_file, cardkit_window_title ? cardkit_window_title() : nullptr);
}

std::string window_title(std::string_view program_file, const char* own_title) {
  if (own_title != nullptr && *own_title != '\0') return own_title;
  const std::size_t slash = program_file.find_last_of('/');
  return std::string(slash == std::string_view::npos ? program_file
                                                     : program_file.substr(slash + 1));
}

}  // namespace platform
