// A whole picture drawn in bands side by side is the picture drawn in one go, to the pixel.
#include "../banded_draw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
namespace {

// A picture whose neighbouring pixels differ, so that every output pixel's blend shows.
RgbPicture patterned(int width, int height) {
  RgbPicture picture{width, height, std::vector<std::uint32_t>(std::size_t(width) * height),
                     0x0000AA};
  std::uint32_t value = 12345;
  for (std::uint32_t& pixel : picture.pixels) {
    value = value * 1103515245u + 12345u;
    pixel = (value >> 8) & 0xFFFFFF;
  }
  return picture;
}

// What a new surface holds before it is drawn: anything (a pixel left so is a fault).
constexpr std::uint32_t kUntouched = 0xDEADBEEF;

TEST(BandedDraw, EqualsTheWholeDrawnAtOnceForEverySizeAndNumberOfBands) {
  const struct { int source_width, source_height; } sources[] = {{640, 400}, {320, 200}};
  const struct {
    int width, height;
  } windows[] = {{1280, 960}, {933, 700}, {800, 1000}, {321, 241}, {7, 5}, {1, 1}};
  for (const auto& source : sources) {
    const RgbPicture picture = patterned(source.source_width, source.source_height);
    for (const auto& window : windows) {
      const std::size_t size = std::size_t(window.width) * window.height;
      std::vector<std::uint32_t> whole(size, kUntouched);
      draw_letterboxed(picture, {whole.data(), window.width, window.height, window.width});
      for (const int bands : {1, 2, 3, 4, 7, 2000}) {
        std::vector<std::uint32_t> banded(size, kUntouched);
        draw_letterboxed_in_bands(
            picture, {banded.data(), window.width, window.height, window.width}, bands);
        EXPECT_TRUE(banded == whole) << source.source_width << " to " << window.width << "x"
                                     << window.height << " in " << bands << " bands";
      }
    }
  }
}

TEST(BandedDraw, ABandOfRowsDrawsThoseRowsAndNoOthers) {
  const RgbPicture picture = patterned(640, 400);
  std::vector<std::uint32_t> whole(1280 * 960, kUntouched);
  draw_letterboxed(picture, {whole.data(), 1280, 960, 1280});
  // Rows in the top border, across its edge into the picture, inside it, past the bottom.
  const struct {
    int first, end;
  } bands[] = {{0, 10}, {25, 35}, {400, 401}, {950, 2000}, {-5, 3}, {500, 500}};
  for (const auto& band : bands) {
    std::vector<std::uint32_t> rows(1280 * 960, kUntouched);
    draw_letterboxed_rows(picture, {rows.data(), 1280, 960, 1280}, band.first, band.end);
    for (int y = 0; y < 960; ++y) {
      const bool inside = y >= band.first && y < band.end;
      for (int x = 0; x < 1280; x += 7) {
        const std::size_t at = std::size_t(y) * 1280 + x;
        ASSERT_EQ(rows[at], inside ? whole[at] : kUntouched)
            << "row " << y << " of the band " << band.first << " to " << band.end;
      }
    }
  }
}

TEST(BandedDraw, TakesAtLeastOneBandAndAtMostFour) {
  const int bands = bands_for_new_surface();
  EXPECT_GE(bands, 1);
  EXPECT_LE(bands, 4);
}

}  // namespace
}  // namespace platform
