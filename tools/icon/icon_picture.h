// The desktop icon's picture: three cards cut from the card sheet, fanned, then scaled down.
#pragma once

#include <cstdint>
#include <vector>

namespace icon {

// An RGBA picture, 8 bits a channel, rows top to bottom.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  Picture() = default;
  Picture(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
  std::uint8_t* at(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* at(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  }
};

// The side of the fanned picture, which is also the largest icon.
inline constexpr int kFullSize = 256;

// The three cards of the fan, back to front, as card sheet places.
std::vector<int> fan_places();

// Cuts the card at `place` out of a 320 x 200 card sheet with the one-pixel gap around it and
// enlarges it 5 across and 6 down with sharp pixels, which turns the PC's tall pixels square:
// 36 x 30 pixels become 180 x 180.
Picture cut_card(const Picture& sheet, int place);

// The cards of `places` laid back to front, each one step down and to the right of the one
// behind it, on a transparent square of kFullSize.
Picture fan(const Picture& sheet, const std::vector<int>& places);

// Scales a square picture down to `size` x `size`: each pixel is the average of the area it
// covers, weighted by alpha so that transparent pixels lend no colour to the edges.
Picture scale_down(const Picture& picture, int size);

}  // namespace icon
