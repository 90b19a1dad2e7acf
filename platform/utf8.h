// UTF-8, the one encoding of the machine's texts outside the PC: key scripts, typed text,
// events.log and the text dumps of snapshots.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

struct Utf8Character {
  std::size_t length;  // bytes taken: the character's, or those of an invalid sequence
  bool valid;
  char32_t code;  // when valid
};

// Decodes one character at `at` (< text.size()) strictly: no overlong forms, no surrogates,
// nothing past U+10FFFF. An invalid sequence is as long as the bytes that could still have
// begun a character (at least 1), so that what follows it is read again on its own.
Utf8Character decode_utf8(std::string_view text, std::size_t at);

// Appends `code` (at most U+10FFFF) in UTF-8.
void append_utf8(std::string& out, char32_t code);

}  // namespace platform
