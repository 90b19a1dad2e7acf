// The window's picture, rendered again only where the screen changed, is always the picture a
// whole render gives.
#include "../rendered_picture.h"

#include <gtest/gtest.h>

#include <memory>

#include "../../render.h"
#include "../../screen.h"

namespace platform {
namespace {

// Carries one RenderedPicture through a chain of screen changes, comparing it with a fresh
// render_rgb after each, then tests render_rgb_part alone by looking for pixels it should have
// left untouched. Both tests start from this patterned text screen, where neighbouring cells
// differ in character and attribute, so a cell drawn in the wrong place shows. The steps share one
// screen and their order matters: each builds on what the earlier ones left.
std::unique_ptr<Screen> busy_text_screen() {
  auto screen = std::make_unique<Screen>();
  for (std::size_t i = 0; i < screen->cells.size(); ++i)
    screen->cells[i] = {static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 13)};
  screen->cursor_row = 23, screen->cursor_column = 27;
  return screen;
}

TEST(RenderedPicture, EachChangeGivesWhatAWholeRenderGives) {
  // Applied one after the other to the same screen, each shown in turn.
  const struct {
    const char* what;
    void (*change)(Screen&);
  } steps[] = {
      {"the menu's clock",
       [](Screen& s) {
         for (int c = 71; c < 79; ++c) s.cells[c].character ^= 1;
       }},
      {"the last cell",
       [](Screen& s) {
         s.cells[kTextColumns * kRows - 1] = {'X', 0x4F};
       }},
      {"the first cell's colours only", [](Screen& s) { s.cells[0].attribute ^= 0x77; }},
      {"the cursor moved", [](Screen& s) { s.cursor_row = 1, s.cursor_column = 80; }},
      {"the cursor hidden", [](Screen& s) { s.cursor_visible = false; }},
      {"nothing", [](Screen&) {}},
      {"the border", [](Screen& s) { s.border = 4; }},
      {"to graphics",
       [](Screen& s) {
         s.mode = Mode::Graphics;
         // Two bits of a scrambled index give scattered colours, kept within 0 to 3 by the mask.
         for (std::size_t i = 0; i < s.graphics.size(); ++i)
           s.graphics[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 7) & 3;
       }},
      {"a few graphics pixels",
       [](Screen& s) {
         // XOR with 1 to 3 is sure to change a pixel yet keeps it within 0 to 3. The first and
         // last pixels are opposite corners of the picture.
         s.graphics[0] ^= 1;
         s.graphics[50 * kGraphicsWidth + 100] ^= 2;
         s.graphics[kGraphicsWidth * kGraphicsHeight - 1] ^= 3;
       }},
      {"the palette", [](Screen& s) { s.palette ^= 1; }},
      {"the background", [](Screen& s) { s.background = 9; }},
      {"colour 1 re-mapped", [](Screen& s) { s.colour1_remap = 7; }},
      {"back to text", [](Screen& s) { s.mode = Mode::Text; }},
      {"a text row",
       [](Screen& s) {
         for (int c = 0; c < kTextColumns; ++c) s.cells[12 * kTextColumns + c] = {'=', 0x1E};
       }},
  };
  // Made once, outside the loop: a new one for each step would have no earlier picture to update,
  // and partial rendering would go untested.
  RenderedPicture pictures;
  const std::unique_ptr<Screen> screen = busy_text_screen();
  for (const auto& step : steps) {
    step.change(*screen);
    const RgbPicture& kept = pictures.of(*screen);
    RgbPicture whole;
    render_rgb(*screen, whole);
    ASSERT_EQ(kept.width, whole.width) << step.what;
    ASSERT_EQ(kept.height, whole.height) << step.what;
    EXPECT_EQ(kept.border, whole.border) << step.what;
    EXPECT_TRUE(kept.pixels == whole.pixels) << step.what;
  }
}

TEST(RenderRgbPart, RendersOnlyTheCellsThePartTouches) {
  const std::unique_ptr<Screen> before = busy_text_screen();
  RgbPicture picture;
  render_rgb(*before, picture);
  // Copied first, because render_rgb_part draws into the picture in place.
  const RgbPicture old_picture = picture;
  auto after = std::make_unique<Screen>(*before);
  // Changes all the cells, so that rendering more than the part asked for shows up as new pixels
  // outside it.
  for (TextCell& cell : after->cells) cell = {'#', 0x2E};
  // Pixels (9, 17) to (10, 18): the cell of row 2, column 2 only, whole.
  render_rgb_part(*after, picture, {9, 17, 2, 2});
  RgbPicture new_picture;
  render_rgb(*after, new_picture);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Cells are 8 by 16 pixels: x 9 to 10 lies within 8 to 15, and y 17 to 18 within 16 to 31.
      const bool inside = x >= 8 && x < 16 && y >= 16 && y < 32;
      const std::size_t at = static_cast<std::size_t>(y) * picture.width + x;
      ASSERT_EQ(picture.pixels[at], inside ? new_picture.pixels[at] : old_picture.pixels[at])
          << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace platform
