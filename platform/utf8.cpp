// Strict UTF-8 decoding and encoding.
#include "utf8.h"

namespace platform {

// Converts between UTF-8 bytes and code points. Decoding takes the number of continuation bytes
// from the lead byte and narrows the range of the first of them where needed, so a bad form is
// refused before its code is complete. A failure returns the bytes accepted so far as its length,
// at least 1, so a caller that adds the length always moves on.
Utf8Character decode_utf8(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {1, true, lead};
  int continuations = 0;
  char32_t code = 0;
  unsigned char lowest = 0x80, highest = 0xBF;  // of the next continuation byte
  // C0 and C1 are left out because they could only begin overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuations = 1;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuations = 2;
    code = lead & 0x0F;
    if (lead == 0xE0) lowest = 0xA0;   // overlong
    if (lead == 0xED) highest = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuations = 3;
    code = lead & 0x07;
    if (lead == 0xF0) lowest = 0x90;   // overlong
    if (lead == 0xF4) highest = 0x8F;  // beyond U+10FFFF
  } else {
    return {1, false, 0};
  }
  std::size_t length = 1;
  for (int i = 0; i < continuations; ++i) {
    if (at + length >= text.size()) return {length, false, 0};
    const auto byte = static_cast<unsigned char>(text[at + length]);
    if (byte < lowest || byte > highest) return {length, false, 0};
    // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    code = (code << 6) | (byte & 0x3F);
    ++length;
    // Only the first continuation byte has a narrowed range.
    lowest = 0x80;
    highest = 0xBF;
  }
  return {length, true, code};
}

// Surrogates are not refused here. Code 0x2500 is written as E2 94 80.
void append_utf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace platform
