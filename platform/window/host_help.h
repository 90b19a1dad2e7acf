// The help the window shows for F1: the host's keys and the pointer's gestures, which the
// programs cannot list themselves.
#pragma once

namespace platform {

// Lines split at '\n'; the first says what the notice is.
inline constexpr const char* kHostHelp =
    "Keys of the window (the game never sees them):\n"
    "F1 this help   F11 or Alt+Enter full screen   F12 snapshot\n"
    "Ctrl+Z undo   Ctrl+Y redo   Ctrl+H hint   Ctrl+B back to winnable\n"
    "Ctrl+V verdict off/on   Ctrl+T statistics\n"
    "Mouse: click picks or plays, drag moves, double- or right-click\n"
    "sends a card home";
inline constexpr double kHostHelpSeconds = 15.0;

}  // namespace platform
