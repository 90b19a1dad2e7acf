// The window's title: the name a program gives itself, else its file name.
#include "window_title.h"

#include "../font/cp437.h"
#include "../utf8.h"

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

std::string title_with_notice(std::string_view title, std::optional<int> deal,
                              std::string_view notice) {
  std::string text(title);
  if (deal) text += "  -  deal " + std::to_string(*deal);
  const std::string_view first_line = notice.substr(0, notice.find('\n'));
  if (!first_line.empty()) {
    text += "  -  ";
    for (const char c : first_line) {
      const auto code = static_cast<std::uint8_t>(c);
      if (code >= 32 && code < 127)
        text += c;
      else
        append_utf8(text, kCp437ToUnicode[code]);
    }
  }
  // The host's own keys, where a player looks for them: the programs cannot say so themselves.
  return text + "  (F1 help, Ctrl+Z undo)";
}

}  // namespace platform
