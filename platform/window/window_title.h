// The window's title: the name a program gives itself, else its file name.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The program's own title, if it has one: a program built by the collection's build carries it
// as the symbol `cardkit_window_title` (cmake/cardhall.cmake); others get the file name.
std::string window_title(std::string_view program_file);
// `own_title` when there is one, else the file name of `program_file` without its directory.
std::string window_title(std::string_view program_file, const char* own_title);

}  // namespace platform
