// From the desktop's keyboard events to the PC's keys: typed characters become one byte of the
// PC character set, the keys that type nothing become control characters or extended keys.
#pragma once

#include <SDL_keycode.h>

#include <optional>
#include <string_view>
#include <vector>

#include "../backend.h"

namespace platform {

// The PC's answer to a key press that types no text (Enter, arrows, F1 to F10, the keypad's
// arrows), or nullopt: printing keys arrive as typed text instead. A keypad key answers as an
// arrow here; when Num Lock is on it types a digit too, and the caller keeps the digit alone.
std::optional<Key> key_for_keydown(SDL_Keycode key, std::uint16_t modifiers);

// F11 and Alt+Enter switch between window and full screen; the program never sees them.
bool is_fullscreen_toggle(SDL_Keycode key, std::uint16_t modifiers);

// The host's keys, which the program never sees: Ctrl+Z takes back, Ctrl+Y and Ctrl+Shift+Z put
// back, F1 shows the host's keys; Ctrl+H asks for a hint, Ctrl+B goes back to the last position
// the deal could be won from, Ctrl+V turns the verdict off and on, Ctrl+T shows the statistics.
// nullopt for any other key (Ctrl with Alt is the desktop's).
std::optional<Key> host_key_for(SDL_Keycode key, std::uint16_t modifiers);

// Typed text (UTF-8) as PC characters; characters the PC character set lacks are dropped.
std::vector<Key> keys_for_text(std::string_view utf8);

// The PC character showing Unicode `code_point`, or 0 when there is none.
std::uint8_t pc_character_for(char32_t code_point);

}  // namespace platform
