// The help the window shows for F1: the host's keys and the pointer's gestures, which the
// programs cannot list themselves.
#pragma once

namespace platform {

// Lines split at '\n'; the first says what the notice is.
inline constexpr const char* kHostHelp =
    "Keys of the window (the game never sees them):\n"
    "F1 this help  F11 or Alt+Enter full screen  F12 snapshot\n"
    "Ctrl+Z undo  Ctrl+Y redo  Ctrl+H hint  Ctrl+B back to winnable\n"
    "Ctrl+V verdict off/on  Ctrl+T statistics\n"
    "Mouse: drag a card where it goes, click for its move,\n"
    "double- or right-click to send it home, click the hand to turn it";
inline constexpr double kHostHelpSeconds = 15.0;

}  // namespace platform
