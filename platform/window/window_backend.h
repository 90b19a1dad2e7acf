// The window back end: the emulated PC's screen in a desktop window, with its keyboard, clock
// and tone generator.
#pragma once

#include <memory>
#include <string>

#include "../backend.h"

namespace platform {

// Opens the window for `program_file` (e.g. "GOLF.EXE"). Without a display it writes a line on
// stderr saying how to get one and ends the program with status 1. A window that opens `unseen`
// (a replay comes first) appears with its first picture.
std::unique_ptr<Backend> make_window_backend(const std::string& program_file, bool unseen);

}  // namespace platform
