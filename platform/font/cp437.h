// The PC character set (code page 437) as Unicode, for finding its glyphs in Unicode fonts.
#pragma once

namespace platform {

// The Unicode character shown for each PC code, with the graphic forms of codes 1..31 and 127.
// Code 0 shows as a blank and code 255 as a no-break space.
extern const char32_t kCp437ToUnicode[256];

}  // namespace platform
