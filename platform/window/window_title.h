// The window's title: the name a program gives itself, else its file name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The program's own title, if it has one: a program built by the collection's build carries it
// as the symbol `cardkit_window_title` (cmake/cardhall.cmake); others get the file name.
std::string window_title(std::string_view program_file);
// `own_title` when there is one, else the file name of `program_file` without its directory.
std::string window_title(std::string_view program_file, const char* own_title);
// The title as the window shows it: the program's, the number of the deal on the table and the
// host's notice (its first line, the PC's characters in UTF-8), and where the host's keys are.
std::string title_with_notice(std::string_view title, std::optional<int> deal,
                              std::string_view notice);

}  // namespace platform
