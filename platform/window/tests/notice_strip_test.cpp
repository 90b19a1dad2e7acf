// The host's notice along the window's bottom edge: where it goes, how large, and what it covers.
#include "../notice_strip.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

struct Canvas {
  int width, height;
  std::vector<std::uint32_t> pixels;
  Canvas(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0) {}
  PixelTarget target() {
    return {.pixels = pixels.data(), .width = width, .height = height, .stride = width};
  }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

TEST(NoticeLayout, OneLineLiesInTheSpaceBelowThePictureAtTheLargestScaleThatFits) {
  const struct {
    const char* what;
    int width, height;
    std::string text;
    PixelRect band;
    int scale;
  } cases[] = {
      // 640 x 480: the picture ends at 465, 15 pixels of border below it; 10 pixels a line.
      {"the smallest usual window", 640, 480, "Undo: 3 keys back", {0, 467, 0, 10}, 1},
      // 1280 x 960: 30 pixels below, twice the letters.
      {"twice as large", 1280, 960, "Undo: 3 keys back", {0, 935, 0, 20}, 2},
      // A wide screen: the bars at the sides, 34 pixels below the picture.
      {"full screen", 1920, 1080, "This deal can be won", {0, 1053, 0, 20}, 2},
      // A window taller than 4:3 has a letterbox bar below: a larger space.
      {"tall", 640, 720, "Redo: 1 key forward", {0, 0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    const NoticeLayout layout = notice_layout(c.text, c.width, c.height);
    ASSERT_EQ(layout.lines, std::vector<std::string>{c.text}) << c.what;
    const int width = (static_cast<int>(c.text.size()) * 8 + 4) * layout.scale;
    EXPECT_EQ(layout.band.width, width) << c.what;
    EXPECT_EQ(layout.band.x, (c.width - width) / 2) << c.what;
    if (c.scale == 0) {
      // Below the picture: all of it, and in the lower half of the window.
      const PixelRect picture = picture_area(letterbox_4_3(c.width, c.height));
      EXPECT_GE(layout.band.y, picture.y + picture.height) << c.what;
      EXPECT_LE(layout.band.y + layout.band.height, c.height) << c.what;
      continue;
    }
    EXPECT_EQ(layout.scale, c.scale) << c.what;
    EXPECT_EQ(layout.band.y, c.band.y) << c.what;
    EXPECT_EQ(layout.band.height, c.band.height) << c.what;
  }
}

TEST(NoticeLayout, ALongLineShrinksToFitAndIsCutAtTheWindowsWidth) {
  // 60 characters at twice the size would be 968 pixels: a window 900 wide takes them at once.
  const std::string sixty(60, 'x');
  const NoticeLayout smaller = notice_layout(sixty, 900, 960);
  EXPECT_EQ(smaller.scale, 1);
  EXPECT_EQ(smaller.lines, std::vector<std::string>{sixty});
  // A window 320 wide (taller than 4:3, so that a line fits below the picture) holds 39
  // characters and the band's ends.
  const NoticeLayout cut = notice_layout(sixty, 320, 300);
  EXPECT_EQ(cut.scale, 1);
  EXPECT_EQ(cut.lines, std::vector<std::string>{std::string(39, 'x')});
  EXPECT_LE(cut.band.x + cut.band.width, 320);
  EXPECT_GE(cut.band.x, 0);
}

TEST(NoticeLayout, LinesGrowUpwardsFromTheBottomLineAndNothingIsNoNotice) {
  const NoticeLayout one = notice_layout("Keys", 640, 480);
  const NoticeLayout three = notice_layout("Keys\nF1 help\nCtrl+Z undo", 640, 480);
  EXPECT_EQ(three.lines, (std::vector<std::string>{"Keys", "F1 help", "Ctrl+Z undo"}));
  EXPECT_EQ(three.band.y + three.band.height, one.band.y + one.band.height);
  EXPECT_EQ(three.band.height, 3 * one.band.height);
  const NoticeLayout none = notice_layout("", 640, 480);
  EXPECT_EQ(none.band.width * none.band.height, 0);
  // 320 x 240 leaves 7 pixels below the picture: one line would cover the picture, so it is left
  // to the title; the help's lines still grow over it.
  const NoticeLayout cramped = notice_layout("This deal can be won", 320, 240);
  EXPECT_EQ(cramped.band.width * cramped.band.height, 0);
  const NoticeLayout help = notice_layout("Keys\nF1 help", 320, 240);
  EXPECT_GT(help.band.width * help.band.height, 0);
}

TEST(DrawNotice, PaintsTheBandAndTheGlyphsAndNothingElse) {
  Canvas canvas(640, 480);
  const NoticeLayout layout = notice_layout("I", 640, 480);
  draw_notice(layout, canvas.target());
  int band = 0, text = 0, outside = 0;
  const PixelRect& b = layout.band;
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x) {
      const bool inside = x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height;
      const std::uint32_t pixel = canvas.at(x, y);
      if (!inside) {
        outside += pixel != 0;
      } else {
        band += pixel == kNoticeBand;
        text += pixel == kNoticeText;
      }
    }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(text, 0);  // the I's stroke
  EXPECT_EQ(band + text, b.width * b.height);
}

}  // namespace
}  // namespace platform
