// The PC character set's glyphs: 8 x 8 cells for the graphics screen, 8 x 16 for the text screen.
#pragma once

#include <cstdint>

namespace platform {

// Indexed by PC code, then row from the top; bit 7 of each row is the leftmost pixel.
extern const std::uint8_t kGlyphs8x8[256][8];
extern const std::uint8_t kGlyphs8x16[256][16];

}  // namespace platform
