// From the desktop's keyboard events to the PC's keys.
#include "key_mapping.h"

#include "../font/cp437.h"
#include "../utf8.h"

namespace platform {
namespace {

// Translates SDL key codes and typed text into Key values. key_for_keydown answers for keys that
// type no text, keys_for_text for typed characters, and host_key_for for the window's own requests
// and comforts. The functions keep no state, so the caller decides which of them to ask first and
// which answer counts.
Key character(std::uint8_t code) {
  return Key{.character = code, .scan_code = 0};
}
// The zero character marks a key that is known by its scan code alone.
Key extended(std::uint8_t scan_code) {
  return Key{.character = 0, .scan_code = scan_code};
}

// The editing block and the keypad share the PC's scan codes.
std::optional<std::uint8_t> navigation_scan_code(SDL_Keycode key) {
  switch (key) {
    case SDLK_HOME:
      return 71;
    case SDLK_UP:
      return 72;
    case SDLK_PAGEUP:
      return 73;
    case SDLK_LEFT:
      return 75;
    case SDLK_RIGHT:
      return 77;
    case SDLK_END:
      return 79;
    case SDLK_DOWN:
      return 80;
    case SDLK_PAGEDOWN:
      return 81;
    case SDLK_INSERT:
      return 82;
    case SDLK_DELETE:
      return 83;
    default:
      return std::nullopt;
  }
}

// The keypad as a second set of arrows, as with Num Lock off. With Num Lock on the same keys
// type digits, and the text they type replaces this answer.
std::optional<std::uint8_t> keypad_scan_code(SDL_Keycode key) {
  switch (key) {
    case SDLK_KP_7:
      return 71;
    case SDLK_KP_8:
      return 72;
    case SDLK_KP_9:
      return 73;
    case SDLK_KP_4:
      return 75;
    case SDLK_KP_6:
      return 77;
    case SDLK_KP_1:
      return 79;
    case SDLK_KP_2:
      return 80;
    case SDLK_KP_3:
      return 81;
    case SDLK_KP_0:
      return 82;
    case SDLK_KP_PERIOD:
      return 83;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<Key> key_for_keydown(SDL_Keycode key, std::uint16_t modifiers) {
  // Must come before the switch, where Alt+Enter would otherwise be taken for a plain Enter.
  if (is_fullscreen_toggle(key, modifiers)) return std::nullopt;
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return character(13);
    case SDLK_ESCAPE:
      return character(27);
    case SDLK_BACKSPACE:
      return character(8);
    case SDLK_TAB:
      // Shift+Tab has no character of its own and is told by scan code 15.
      return (modifiers & KMOD_SHIFT) ? extended(15) : character(9);
    default:
      break;
  }
  if (key >= SDLK_F1 && key <= SDLK_F10) {
    // SDL numbers F1 to F10 in a row, as the scan codes are: F5 gives 59 + 4 = 63.
    return extended(static_cast<std::uint8_t>(59 + (key - SDLK_F1)));
  }
  if (auto scan_code = navigation_scan_code(key)) return extended(*scan_code);
  if (auto scan_code = keypad_scan_code(key)) return extended(*scan_code);
  // Letters, digits and signs end here without a key; they arrive as text through keys_for_text.
  return std::nullopt;
}

std::optional<Key> host_key_for(SDL_Keycode key, std::uint16_t modifiers) {
  const auto request = [](HostRequest asked) { return Key{.request = asked}; };
  const auto comfort = [](HostKey asked) { return Key{.host_key = asked}; };
  // Holds with any modifiers. key_for_keydown also has an answer for F1, scan code 59, so for the
  // help to win this function must be asked first.
  if (key == SDLK_F1) return request(HostRequest::Help);
  // Ctrl is required and Alt rules the key out, so Ctrl+Alt+Z is no undo.
  if (!(modifiers & KMOD_CTRL) || (modifiers & KMOD_ALT)) return std::nullopt;
  switch (key) {
    case SDLK_z:
      // Ctrl+Shift+Z is a second way to ask for what Ctrl+Y does.
      return request((modifiers & KMOD_SHIFT) ? HostRequest::Redo : HostRequest::Undo);
    case SDLK_y:
      return request(HostRequest::Redo);
    case SDLK_h:
      return comfort(HostKey::Hint);
    case SDLK_b:
      return comfort(HostKey::BackToWinnable);
    case SDLK_v:
      return comfort(HostKey::ToggleVerdict);
    case SDLK_t:
      return comfort(HostKey::Statistics);
    default:
      return std::nullopt;
  }
}

bool is_fullscreen_toggle(SDL_Keycode key, std::uint16_t modifiers) {
  if (key == SDLK_F11) return true;
  return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT);
}

// Returns the PC's code for a Unicode character, or 0 if it has none. Printable ASCII is the same
// in both sets, so only the rest is searched in the table.
std::uint8_t pc_character_for(char32_t code_point) {
  if (code_point >= 0x20 && code_point < 0x7F) return static_cast<std::uint8_t>(code_point);
  if (code_point < 0x20) return 0;  // control characters come from their own keys
  // Starts at 1 because 0 is the answer for "none". Codes below 0x20 are searched too, since the
  // PC has pictures there: the down arrow is 0x19.
  for (int code = 1; code < 256; ++code) {
    if (code >= 0x20 && code < 0x7F) continue;
    if (static_cast<char32_t>(kCp437ToUnicode[code]) == code_point) {
      return static_cast<std::uint8_t>(code);
    }
  }
  return 0;
}

std::vector<Key> keys_for_text(std::string_view utf8) {
  std::vector<Key> keys;
  for (std::size_t pos = 0; pos < utf8.size();) {
    // Anything that is not a character of the PC is dropped, invalid sequences too.
    const Utf8Character decoded = decode_utf8(utf8, pos);
    // Advances before the validity check, so an invalid sequence is stepped over and cannot hold
    // up the loop.
    pos += decoded.length;
    if (!decoded.valid) continue;
    if (const std::uint8_t code = pc_character_for(decoded.code)) keys.push_back(character(code));
  }
  return keys;
}

}  // namespace platform
