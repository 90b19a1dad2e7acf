// Scales the picture into the window with sharp pixels: as if it were first enlarged by a whole
// factor with nearest-neighbour sampling and then smoothly (linearly) to its final size, so that
// only the pixels' edges are blended. The picture is letter-boxed to a 4:3 monitor shape.
#pragma once

#include <cstdint>
#include <vector>

#include "../render.h"

namespace platform {

// The largest 4:3 rectangle centred in a window of this size: the monitor's face.
PixelRect letterbox_4_3(int window_width, int window_height);
// The part of the monitor's face that shows the picture: a PC monitor shows the border
// (overscan) colour in a margin around it, here 1/32 of the face on each side.
PixelRect picture_area(const PixelRect& monitor);

// How one output pixel along an axis samples the source: pixel `first`, blended towards
// `second` by `weight` / 256.
struct AxisTap {
  int first = 0, second = 0;
  int weight = 0;
  bool operator==(const AxisTap&) const = default;
};

// The taps of `output_size` pixels scaled from `source_size` pixels.
std::vector<AxisTap> sharp_axis_taps(int source_size, int output_size);

// A window-sized 0xRRGGBB pixel buffer (row `stride` pixels apart) filled with the picture in
// its place on the 4:3 monitor face and the picture's border colour all around it.
struct PixelTarget {
  std::uint32_t* pixels = nullptr;
  int width = 0, height = 0, stride = 0;
};
void draw_letterboxed(const RgbPicture& picture, const PixelTarget& target);
// Only the target's rows [first_row, end_row) of what draw_letterboxed draws.
void draw_letterboxed_rows(const RgbPicture& picture, const PixelTarget& target, int first_row,
                           int end_row);
// Redraws only what `part` of the picture (its pixels) affects, exactly as draw_letterboxed
// would draw it, and returns that rectangle of the target (empty when nothing is affected).
PixelRect draw_letterboxed_part(const RgbPicture& picture, const PixelTarget& target,
                                const PixelRect& part);

}  // namespace platform
