// The desktop's keys as the PC's: characters, control keys, extended keys and the keypad.
#include "../key_mapping.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "../../font/cp437.h"

namespace platform {
namespace {

// One row of the table below. An empty `expected` means that key_for_keydown must give no key at
// all, which is not the same as a Key whose codes are both 0.
struct KeydownCase {
  const char* name;
  SDL_Keycode key;
  std::uint16_t modifiers;
  std::optional<Key> expected;
};

// A key that has a character of its own: the scan code stays 0, so chr(13) is Enter and chr(27)
// Esc.
Key chr(std::uint8_t code) {
  return Key{.character = code, .scan_code = 0};
}
// An extended key: character 0 says that the scan code is what counts. The function keys run on
// from 59, so F5 is 59 + 4 = 63 and F10 is 59 + 9 = 68.
Key ext(std::uint8_t scan_code) {
  return Key{.character = 0, .scan_code = scan_code};
}

// Keypad digits are tried with Num Lock off (KMOD_NONE), where they act as arrows and editing
// keys. Keypad Enter is tried with Num Lock on and must still give 13. Letters, digits and space
// must give nothing here, because they arrive as text through keys_for_text and would otherwise be
// typed twice.
TEST(KeyMapping, KeysThatTypeNothingGiveControlCharactersOrScanCodes) {
  const KeydownCase cases[] = {
      {"Enter", SDLK_RETURN, KMOD_NONE, chr(13)},
      {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, chr(13)},
      {"Esc", SDLK_ESCAPE, KMOD_NONE, chr(27)},
      {"Backspace", SDLK_BACKSPACE, KMOD_NONE, chr(8)},
      {"Tab", SDLK_TAB, KMOD_NONE, chr(9)},
      {"Shift+Tab", SDLK_TAB, KMOD_LSHIFT, ext(15)},
      {"up", SDLK_UP, KMOD_NONE, ext(72)},
      {"left", SDLK_LEFT, KMOD_NONE, ext(75)},
      {"right", SDLK_RIGHT, KMOD_NONE, ext(77)},
      {"down", SDLK_DOWN, KMOD_NONE, ext(80)},
      {"Home", SDLK_HOME, KMOD_NONE, ext(71)},
      {"End", SDLK_END, KMOD_NONE, ext(79)},
      {"PgUp", SDLK_PAGEUP, KMOD_NONE, ext(73)},
      {"PgDn", SDLK_PAGEDOWN, KMOD_NONE, ext(81)},
      {"Ins", SDLK_INSERT, KMOD_NONE, ext(82)},
      {"Del", SDLK_DELETE, KMOD_NONE, ext(83)},
      {"F1", SDLK_F1, KMOD_NONE, ext(59)},
      {"F5", SDLK_F5, KMOD_NONE, ext(63)},
      {"F10", SDLK_F10, KMOD_NONE, ext(68)},
      {"keypad 8 as up", SDLK_KP_8, KMOD_NONE, ext(72)},
      {"keypad 4 as left", SDLK_KP_4, KMOD_NONE, ext(75)},
      {"keypad 6 as right", SDLK_KP_6, KMOD_NONE, ext(77)},
      {"keypad 2 as down", SDLK_KP_2, KMOD_NONE, ext(80)},
      {"keypad 7 as Home", SDLK_KP_7, KMOD_NONE, ext(71)},
      {"keypad 1 as End", SDLK_KP_1, KMOD_NONE, ext(79)},
      {"keypad 9 as PgUp", SDLK_KP_9, KMOD_NONE, ext(73)},
      {"keypad 3 as PgDn", SDLK_KP_3, KMOD_NONE, ext(81)},
      {"keypad 0 as Ins", SDLK_KP_0, KMOD_NONE, ext(82)},
      {"keypad point as Del", SDLK_KP_PERIOD, KMOD_NONE, ext(83)},
      {"keypad 5 has no arrow", SDLK_KP_5, KMOD_NONE, std::nullopt},
      {"a letter comes as text", SDLK_a, KMOD_NONE, std::nullopt},
      {"a digit comes as text", SDLK_4, KMOD_NONE, std::nullopt},
      {"space comes as text", SDLK_SPACE, KMOD_NONE, std::nullopt},
      {"F11 switches the screen", SDLK_F11, KMOD_NONE, std::nullopt},
      {"Alt+Enter switches the screen", SDLK_RETURN, KMOD_LALT, std::nullopt},
      {"F12 has no PC key", SDLK_F12, KMOD_NONE, std::nullopt},
      {"Shift alone", SDLK_LSHIFT, KMOD_LSHIFT, std::nullopt},
  };
  for (const KeydownCase& c : cases) {
    const std::optional<Key> key = key_for_keydown(c.key, c.modifiers);
    // Checked before the codes and with ASSERT, as the lines below read through both optionals. A
    // mismatch ends the test, so the rows after it are not tried.
    ASSERT_EQ(key.has_value(), c.expected.has_value()) << c.name;
    // Both sides are empty here, as the row expects, and there are no codes to compare.
    if (!key) continue;
    EXPECT_EQ(key->character, c.expected->character) << c.name;
    EXPECT_EQ(key->scan_code, c.expected->scan_code) << c.name;
  }
}

// Either Alt key will do, and a lock state such as KMOD_NUM beside it must not matter, so the
// modifiers have to be tested as bits and not compared as a whole. Ctrl+Enter and Alt+F10 each
// have only half of a valid combination.
TEST(KeyMapping, OnlyF11AndAltEnterSwitchToFullScreen) {
  EXPECT_TRUE(is_fullscreen_toggle(SDLK_F11, KMOD_NONE));
  EXPECT_TRUE(is_fullscreen_toggle(SDLK_RETURN, KMOD_RALT));
  EXPECT_TRUE(is_fullscreen_toggle(SDLK_KP_ENTER, KMOD_LALT | KMOD_NUM));
  EXPECT_FALSE(is_fullscreen_toggle(SDLK_RETURN, KMOD_NONE));
  EXPECT_FALSE(is_fullscreen_toggle(SDLK_RETURN, KMOD_LCTRL));
  EXPECT_FALSE(is_fullscreen_toggle(SDLK_F10, KMOD_LALT));
}

// The host's keys, and the keys around them that stay the program's (or nobody's).
TEST(KeyMapping, HostKeysAreTheHostsAndOrdinaryKeysStayThePrograms) {
  const struct {
    const char* name;
    SDL_Keycode key;
    std::uint16_t modifiers;
    // Empty where host_key_for must leave the key alone.
    std::optional<Key> host;
  } cases[] = {
      {"Ctrl+Z", SDLK_z, KMOD_LCTRL, Key{.request = HostRequest::Undo}},
      {"Ctrl+Shift+Z", SDLK_z, KMOD_RCTRL | KMOD_LSHIFT, Key{.request = HostRequest::Redo}},
      {"Ctrl+Y", SDLK_y, KMOD_LCTRL, Key{.request = HostRequest::Redo}},
      {"F1", SDLK_F1, KMOD_NONE, Key{.request = HostRequest::Help}},
      {"Shift+F1", SDLK_F1, KMOD_LSHIFT, Key{.request = HostRequest::Help}},
      {"Ctrl+H", SDLK_h, KMOD_LCTRL, Key{.host_key = HostKey::Hint}},
      {"Ctrl+Shift+H", SDLK_h, KMOD_LCTRL | KMOD_RSHIFT, Key{.host_key = HostKey::Hint}},
      {"Ctrl+B", SDLK_b, KMOD_RCTRL, Key{.host_key = HostKey::BackToWinnable}},
      {"Ctrl+V", SDLK_v, KMOD_LCTRL, Key{.host_key = HostKey::ToggleVerdict}},
      {"Ctrl+T", SDLK_t, KMOD_LCTRL | KMOD_NUM, Key{.host_key = HostKey::Statistics}},
      {"H alone types h", SDLK_h, KMOD_NONE, std::nullopt},
      {"Shift+B types B", SDLK_b, KMOD_LSHIFT, std::nullopt},
      {"Ctrl+Alt+H is the desktop's", SDLK_h, KMOD_LCTRL | KMOD_LALT, std::nullopt},
      {"Alt+Z is the desktop's", SDLK_z, KMOD_LALT, std::nullopt},
      {"Ctrl+A is nobody's", SDLK_a, KMOD_LCTRL, std::nullopt},
      {"Backspace stays the program's", SDLK_BACKSPACE, KMOD_LCTRL, std::nullopt},
      {"Ctrl+Enter stays the program's", SDLK_RETURN, KMOD_LCTRL, std::nullopt},
      {"F2 stays the program's", SDLK_F2, KMOD_NONE, std::nullopt},
      {"F10 stays the program's", SDLK_F10, KMOD_LCTRL, std::nullopt},
  };
  // F1 is Help here, yet key_for_keydown gives it scan code 59 in the test above. The function
  // that is asked first therefore decides what F1 does.
  for (const auto& c : cases) EXPECT_EQ(host_key_for(c.key, c.modifiers), c.host) << c.name;
  // What the program gets for the keys that are not the host's is what it always got.
  EXPECT_EQ(key_for_keydown(SDLK_BACKSPACE, KMOD_LCTRL), chr(8));
  // Ctrl makes no difference to Enter, which stays 13 as without it.
  EXPECT_EQ(key_for_keydown(SDLK_RETURN, KMOD_LCTRL), chr(13));
  EXPECT_EQ(key_for_keydown(SDLK_F2, KMOD_NONE), ext(60));
  // Ctrl+H is the host's, so the program gets nothing for it, not even character 8, the control
  // code that Backspace sends.
  EXPECT_EQ(key_for_keydown(SDLK_h, KMOD_LCTRL), std::nullopt);
}

// Reduces keys to their character codes, as ints so that a failed comparison prints numbers.
std::vector<int> codes(const std::vector<Key>& keys) {
  std::vector<int> result;
  for (const Key& key : keys) {
    // Typed text must never yield an extended key. This has to be EXPECT, because ASSERT returns
    // without a value and cannot be used in a function that returns one.
    EXPECT_EQ(key.scan_code, 0);
    result.push_back(key.character);
  }
  return result;
}

// The text is UTF-8: the bytes C3 A9 are U+00E9, é, which is 130 in the PC's character set. What
// has no PC character is left out without a substitute, and reading goes on after a malformed
// byte, so "\x80y" still gives 'y'. C1 81 would work out as 0x41, 'A', if its bits were simply put
// together, but an overlong form must be refused.
TEST(KeyMapping, TypedTextBecomesPcCharactersAndTheRestIsDropped) {
  const struct {
    // The euro row is split into two literals because a hex escape takes in each hex digit that
    // follows: written in one piece, the 'b' would become part of \xAC.
    const char* text;
    std::vector<int> expected;
  } cases[] = {
      {"aZ1 ~", {'a', 'Z', '1', ' ', '~'}},
      {"\xC3\xA9\xC2\xA3\xC3\xB1", {130, 156, 164}},      // é £ ñ
      {"\xE2\x99\xA5\xE2\x99\xA0", {3, 6}},               // ♥ ♠
      {"\xC3\x9F\xCE\xA9\xE2\x96\x91", {225, 234, 176}},  // ß Ω ░
      {"a\xE2\x82\xAC"
       "b",
       {'a', 'b'}},                      // € is not a PC character
      {"\xE6\x97\xA5\xE6\x9C\xAC", {}},  // 日本
      {"\xF0\x9F\x82\xA1", {}},          // a playing card emoji
      {"\t\r\x1B", {}},                  // these come from their own keys
      {"x\xC3", {'x'}},                  // cut-off sequence
      {"\x80y", {'y'}},                  // stray continuation byte
      {"\xC1\x81z", {'z'}},              // an overlong 'A' is no character
  };
  for (const auto& c : cases) {
    EXPECT_EQ(codes(keys_for_text(c.text)), c.expected) << c.text;
  }
}

// Going there and back works only if no two codes from 1 to 255 share a Unicode form; a duplicate
// in the table would make one of them fail. Code 0 is left out, since a character of 0 marks an
// extended key.
TEST(KeyMapping, EveryPcCharacterTypedAsItsUnicodeFormComesBackAsItself) {
  for (int code = 1; code < 256; ++code) {
    EXPECT_EQ(pc_character_for(kCp437ToUnicode[code]), code) << "code " << code;
  }
}

}  // namespace
}  // namespace platform
