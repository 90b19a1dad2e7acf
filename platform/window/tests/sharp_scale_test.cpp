// The picture in the window: its 4:3 place and the sharp scaling into it.
#include "../sharp_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "../../render.h"
#include "../../screen.h"
#include "../picture_change.h"

namespace platform {
namespace {

TEST(Letterbox, TheLargestCentredFourByThreeRectangle) {
  const struct {
    int width, height;
    PixelRect expected;
  } cases[] = {
      {1280, 960, {0, 0, 1280, 960}},
      {1200, 700, {133, 0, 933, 700}},  // wide: bars left and right
      {800, 1000, {0, 200, 800, 600}},  // tall: bars above and below
      {1920, 1080, {240, 0, 1440, 1080}},
      {3, 3, {0, 0, 3, 2}},
      {0, 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(letterbox_4_3(c.width, c.height), c.expected) << c.width << "x" << c.height;
  }
}

TEST(Letterbox, PictureLeavesAnOverscanMarginOfTheBorderColour) {
  EXPECT_EQ(picture_area({0, 0, 1280, 960}), (PixelRect{40, 30, 1200, 900}));
  EXPECT_EQ(picture_area({133, 0, 933, 700}), (PixelRect{162, 21, 875, 658}));
  EXPECT_EQ(picture_area({0, 0, 20, 15}), (PixelRect{0, 0, 20, 15}));
}

TEST(SharpAxisTaps, WholeFactorsRepeatPixelsWithoutBlending) {
  for (const auto& [source, output] : {std::pair{320, 1280}, {640, 640}, {200, 600}}) {
    const std::vector<AxisTap> taps = sharp_axis_taps(source, output);
    ASSERT_EQ(taps.size(), static_cast<std::size_t>(output));
    const int factor = output / source;
    for (int i = 0; i < output; ++i) {
      EXPECT_EQ(taps[i].first, i / factor) << source << "->" << output << " at " << i;
      EXPECT_EQ(taps[i].weight, 0) << source << "->" << output << " at " << i;
    }
  }
}

TEST(SharpAxisTaps, OtherSizesBlendOnlyAtThePixelsEdges) {
  // 200 rows to 960: enlarged four times to 800, then by 1.2. Each source row covers 4.8
  // output rows; only those sampled within one enlarged row of its edge are blends, so most
  // stay pure (a plain linear stretch would blend nearly every row).
  const std::vector<AxisTap> taps = sharp_axis_taps(200, 960);
  std::vector<int> pure_rows(200, 0);
  int blended = 0;
  for (std::size_t i = 0; i < taps.size(); ++i) {
    const AxisTap& tap = taps[i];
    ASSERT_TRUE(tap.second == tap.first || tap.second == tap.first + 1) << i;
    ASSERT_GE(tap.weight, 0);
    ASSERT_LT(tap.weight, 256);
    if (i > 0) {
      ASSERT_GE(tap.first, taps[i - 1].first) << i;
    }
    if (tap.weight > 0) {
      ++blended;
    } else {
      ++pure_rows[tap.first];
    }
  }
  EXPECT_EQ(taps.front().first, 0);
  EXPECT_EQ(taps.back().first, 199);
  EXPECT_LE(blended, 2 * 199);
  for (int row = 0; row < 200; ++row) EXPECT_GE(pure_rows[row], 2) << "source row " << row;
}

TEST(SharpAxisTaps, AThreeHalvesStretchBlendsTheMiddlePixelEvenly) {
  const std::vector<AxisTap> taps = sharp_axis_taps(2, 3);
  ASSERT_EQ(taps.size(), 3u);
  EXPECT_EQ(taps[0].first, 0);
  EXPECT_EQ(taps[0].weight, 0);
  EXPECT_EQ(taps[1], (AxisTap{0, 1, 128}));
  EXPECT_EQ(taps[2].first, 1);
  EXPECT_EQ(taps[2].weight, 0);
}

// A target with room beyond its width, filled with a sentinel, to catch writes off the rows.
struct Target {
  static constexpr std::uint32_t kUntouched = 0xDEADBE;
  int width, height, stride;
  std::vector<std::uint32_t> pixels;
  Target(int w, int h) : width(w), height(h), stride(w + 3), pixels(stride * h, kUntouched) {}
  PixelTarget view() { return {pixels.data(), width, height, stride}; }
  std::uint32_t at(int x, int y) const { return pixels[y * stride + x]; }
};

RgbPicture picture(int width, int height, std::vector<std::uint32_t> pixels, std::uint32_t border) {
  return RgbPicture{width, height, std::move(pixels), border};
}

TEST(DrawLetterboxed, WholeFactorsGiveSharpBlocksAndTheBorderFillsTheBars) {
  // 4 x 3 picture into a 20 x 12 window: a 16 x 12 picture area, bars of 2 columns each side.
  const RgbPicture source = picture(4, 3,
                                    {0x000001, 0x000002, 0x000003, 0x000004,  //
                                     0x000005, 0x000006, 0x000007, 0x000008,  //
                                     0x000009, 0x00000A, 0x00000B, 0x00000C},
                                    0x123456);
  Target target(20, 12);
  draw_letterboxed(source, target.view());
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 20; ++x) {
      const std::uint32_t expected =
          (x < 2 || x >= 18) ? 0x123456 : source.pixels[(y / 4) * 4 + (x - 2) / 4];
      ASSERT_EQ(target.at(x, y), expected) << x << "," << y;
    }
    for (int x = 20; x < target.stride; ++x) ASSERT_EQ(target.at(x, y), Target::kUntouched);
  }
}

TEST(DrawLetterboxed, ABlendedPixelMixesEachChannel) {
  // Two pixels stretched to three: the middle one halfway between them.
  // A 3 x 3 window holds a picture area of 3 x 2 and one row of border below.
  const RgbPicture source = picture(2, 1, {0x00FF10, 0xFF0030}, 0x000000);
  Target target(3, 3);
  draw_letterboxed(source, target.view());
  for (int y = 0; y < 2; ++y) {
    EXPECT_EQ(target.at(0, y), 0x00FF10u);
    EXPECT_EQ(target.at(1, y), 0x7F7F20u);
    EXPECT_EQ(target.at(2, y), 0xFF0030u);
  }
  EXPECT_EQ(target.at(1, 2), 0x000000u);
}

TEST(DrawLetterboxed, ATallWindowGetsBarsAboveAndBelow) {
  const RgbPicture source = picture(1, 1, {0xFFFFFF}, 0x0000AA);
  Target target(4, 7);  // a 4 x 3 picture area from row 2 to row 4
  draw_letterboxed(source, target.view());
  for (int y = 0; y < 7; ++y) {
    const std::uint32_t expected = (y >= 2 && y <= 4) ? 0xFFFFFF : 0x0000AA;
    for (int x = 0; x < 4; ++x) EXPECT_EQ(target.at(x, y), expected) << x << "," << y;
  }
}

// A window redrawn only where the screen changed must look exactly like one drawn whole.
TEST(DrawLetterboxedPart, RedrawingTheChangedPartEqualsDrawingTheWhole) {
  const auto text_screen = [] {
    auto screen = std::make_unique<Screen>();
    for (std::size_t i = 0; i < screen->cells.size(); ++i)
      screen->cells[i] = {static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 13)};
    screen->cursor_row = 23, screen->cursor_column = 27;
    return screen;
  };
  const auto graphics_screen = [] {
    auto screen = std::make_unique<Screen>();
    screen->mode = Mode::Graphics;
    for (std::size_t i = 0; i < screen->graphics.size(); ++i)
      screen->graphics[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 7) & 3;
    return screen;
  };
  const struct {
    const char* what;
    bool graphics;
    void (*change)(Screen&);
    int window_width, window_height;  // 1280 x 960 and 933 x 700 blend, 640 x 480 does not
    std::optional<PixelRect> part;    // the part of the picture the change touches
  } cases[] = {
      {"the menu's clock", false,
       [](Screen& s) {
         for (int c = 71; c < 79; ++c) s.cells[c].character ^= 1;
       },
       1280, 960, PixelRect{568, 0, 64, 16}},
      {"a corner cell's colour", false, [](Screen& s) { s.cells[1999].attribute ^= 0x11; }, 933,
       700, PixelRect{632, 384, 8, 16}},
      {"the cursor moved", false, [](Screen& s) { s.cursor_column = 1; }, 1280, 960,
       PixelRect{0, 352, 216, 16}},
      {"the border", false, [](Screen& s) { s.border = 4; }, 1280, 960, PixelRect{0, 0, 640, 400}},
      {"nothing", false, [](Screen&) {}, 1280, 960, std::nullopt},
      {"graphics pixels", true,
       [](Screen& s) {
         s.graphics[50 * 320 + 100] ^= 1;
         s.graphics[52 * 320 + 106] ^= 2;
       },
       933, 700, PixelRect{100, 50, 7, 3}},
      {"a graphics line at a whole factor", true,
       [](Screen& s) {
         for (int x = 10; x < 310; ++x) s.graphics[199 * 320 + x] ^= 3;
       },
       640, 480, PixelRect{10, 199, 300, 1}},
      {"the palette", true, [](Screen& s) { s.palette ^= 1; }, 1280, 960,
       PixelRect{0, 0, 320, 200}},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<Screen> before = c.graphics ? graphics_screen() : text_screen();
    auto after = std::make_unique<Screen>(*before);
    c.change(*after);
    const std::optional<PixelRect> part = changed_part(*before, *after);
    EXPECT_EQ(part, c.part) << c.what;
    if (!part) continue;

    RgbPicture old_picture, new_picture;
    render_rgb(*before, old_picture);
    render_rgb(*after, new_picture);
    const std::size_t size = static_cast<std::size_t>(c.window_width) * c.window_height;
    std::vector<std::uint32_t> partly(size), whole(size);
    const PixelTarget part_target{partly.data(), c.window_width, c.window_height, c.window_width};
    const PixelTarget whole_target{whole.data(), c.window_width, c.window_height, c.window_width};
    draw_letterboxed(old_picture, part_target);
    if (new_picture.border == old_picture.border) {
      draw_letterboxed_part(new_picture, part_target, *part);
    } else {
      draw_letterboxed(new_picture, part_target);  // the bars change too: the window redraws all
    }
    draw_letterboxed(new_picture, whole_target);
    EXPECT_TRUE(partly == whole) << c.what;
  }
}

TEST(DrawLetterboxedPart, RedrawsOnlyWhatThePartTouches) {
  RgbPicture picture{640, 400, std::vector<std::uint32_t>(640 * 400, 0xAAAAAA), 0};
  std::vector<std::uint32_t> pixels(1280 * 960);
  const PixelRect drawn =
      draw_letterboxed_part(picture, {pixels.data(), 1280, 960, 1280}, {568, 0, 64, 16});
  // The picture area is 1200 x 900 from (40, 30): the clock's 64 x 16 pixels become about
  // 120 x 36, with a pixel of blending on each side.
  EXPECT_GE(drawn.x, 40 + 568 * 1200 / 640 - 2);
  EXPECT_LE(drawn.x + drawn.width, 40 + 632 * 1200 / 640 + 2);
  EXPECT_EQ(drawn.y, 30);
  EXPECT_LE(drawn.height, 16 * 900 / 400 + 2);
}

}  // namespace
}  // namespace platform
