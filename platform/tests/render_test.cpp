// The adapter's state as the picture a person sees: palettes, text cells, the cursor, the border.
#include "render.h"

#include <gtest/gtest.h>

#include <memory>

#include "colours.h"
#include "font/font.h"
#include "screen.h"

namespace platform {
namespace {

TEST(DisplayColour, BackgroundPaletteAndRemapping) {
  const struct {
    int background, palette, remap;
    int expected[4];
  } cases[] = {
      {0, 0, -1, {0, 2, 4, 6}},   // green, red, brown
      {1, 1, -1, {1, 3, 5, 7}},   // cyan, magenta, light grey on blue
      {15, 1, 7, {15, 7, 5, 7}},  // colour 1 shown as light grey
      {2, 0, 7, {2, 7, 4, 6}},
  };
  for (const auto& c : cases) {
    Screen screen;
    screen.background = c.background;
    screen.palette = c.palette;
    screen.colour1_remap = c.remap;
    for (int number = 0; number < 4; ++number) {
      EXPECT_EQ(screen.display_colour(number), c.expected[number])
          << "background " << c.background << " palette " << c.palette << " remap " << c.remap
          << " colour " << number;
    }
  }
}

TEST(RenderRgb, GraphicsPixelsTakeTheirColoursWhenShownAndTheBorderIsTheBackground) {
  auto screen = std::make_unique<Screen>();
  screen->mode = Mode::Graphics;
  screen->background = 1;
  screen->palette = 0;
  screen->graphics[0] = 1;
  screen->graphics[319] = 2;
  screen->graphics[199 * 320] = 3;
  RgbPicture picture;
  render_rgb(*screen, picture);
  ASSERT_EQ(picture.width, 320);
  ASSERT_EQ(picture.height, 200);
  ASSERT_EQ(picture.pixels.size(), 320u * 200u);
  EXPECT_EQ(picture.pixels[0], 0x00AA00u);          // green
  EXPECT_EQ(picture.pixels[319], 0xAA0000u);        // red
  EXPECT_EQ(picture.pixels[199 * 320], 0xAA5500u);  // brown
  EXPECT_EQ(picture.pixels[1], 0x0000AAu);          // blue background
  EXPECT_EQ(picture.border, 0x0000AAu);

  // Changing the palette recolours what was drawn.
  screen->palette = 1;
  render_rgb(*screen, picture);
  EXPECT_EQ(picture.pixels[0], 0x00AAAAu);
  EXPECT_EQ(picture.pixels[199 * 320], 0xAAAAAAu);
}

class TextRender : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_ = std::make_unique<Screen>();
    screen_->mode = Mode::Text;
    screen_->cursor_visible = false;
  }
  std::uint32_t pixel(int x, int y) const { return picture_.pixels[y * picture_.width + x]; }
  // Checks the cell at (row, column) from 1 against the font's glyph in two colours.
  void expect_glyph(int row, int column, std::uint8_t character, std::uint32_t foreground,
                    std::uint32_t background) const {
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) {
        const bool set = kGlyphs8x16[character][y] & (0x80 >> x);
        ASSERT_EQ(pixel((column - 1) * 8 + x, (row - 1) * 16 + y), set ? foreground : background)
            << "character " << int{character} << " at " << x << "," << y;
      }
    }
  }
  std::unique_ptr<Screen> screen_;
  RgbPicture picture_;
};

TEST_F(TextRender, CellsShowTheirGlyphInForegroundOnBackground) {
  screen_->cells[0] = {'A', 0x1E};             // yellow on blue
  screen_->cells[25 * 80 - 1] = {0x03, 0x9F};  // bit 7: bright blue background, no blinking
  screen_->cells[2 * 80 + 5] = {0xDB, 0x04};   // full block in red
  screen_->border = 12;
  render_rgb(*screen_, picture_);
  ASSERT_EQ(picture_.width, 640);
  ASSERT_EQ(picture_.height, 400);
  expect_glyph(1, 1, 'A', 0xFFFF55, 0x0000AA);
  expect_glyph(25, 80, 0x03, 0xFFFFFF, 0x5555FF);
  expect_glyph(3, 6, 0xDB, 0xAA0000, 0x000000);
  expect_glyph(1, 2, ' ', 0xAAAAAA, 0x000000);
  EXPECT_EQ(picture_.border, 0xFF5555u);
}

TEST_F(TextRender, TheCursorIsASteadyUnderlineInTheCellsForeground) {
  screen_->cells[4 * 80 + 9] = {' ', 0x2E};  // yellow on green at row 5, column 10
  screen_->cursor_row = 5;
  screen_->cursor_column = 10;
  screen_->cursor_visible = true;
  render_rgb(*screen_, picture_);
  const int left = 9 * 8, top = 4 * 16;
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 14; ++y) ASSERT_EQ(pixel(left + x, top + y), 0x00AA00u) << x << "," << y;
    EXPECT_EQ(pixel(left + x, top + 14), 0xFFFF55u);
    EXPECT_EQ(pixel(left + x, top + 15), 0xFFFF55u);
  }
  EXPECT_EQ(pixel(left + 8, top + 15), 0x000000u);  // the next cell has none

  screen_->cursor_visible = false;
  render_rgb(*screen_, picture_);
  EXPECT_EQ(pixel(left, top + 15), 0x00AA00u);
}

}  // namespace
}  // namespace platform
