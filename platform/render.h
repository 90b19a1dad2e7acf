// Turns the adapter's state into the picture a person sees, the same for every back end.
#pragma once

#include <cstdint>
#include <vector>

#include "screen.h"

namespace platform {

struct RgbPicture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
  std::uint32_t border = 0;           // colour shown around the picture
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

// Graphics mode gives 320 x 200, text mode 640 x 400 (8 x 16 glyphs).
void render_rgb(const Screen& screen, RgbPicture& picture);

// Renders again only the pixels of `part` (the whole text cells it touches in text mode), into
// a picture rendered from a screen of the same mode, colours and border: what a whole
// render_rgb would give there.
void render_rgb_part(const Screen& screen, RgbPicture& picture, const PixelRect& part);

}  // namespace platform
