// The window's title: the program's own name rather than its file name.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// "Golf - CARDHALL" for "GOLF.EXE", "CARDHALL" for the launcher, the file name otherwise.
std::string window_title(std::string_view program_file);

}  // namespace platform
