// The adapter's state as RGB: graphics colour numbers through the palette, text cells through
// the 8 x 16 font, with the text cursor drawn as a steady underline.
#include "render.h"

#include <array>

#include "colours.h"
#include "font/font.h"

namespace platform {
namespace {

// The cursor is the bottom two rows of its cell, as on the adapter's default cursor shape.
constexpr int kCursorFirstRow = 14;

void render_graphics(const Screen& screen, RgbPicture& picture) {
  std::array<std::uint32_t, 4> rgb{};
  for (int number = 0; number < 4; ++number) {
    rgb[number] = kDisplayColours[screen.display_colour(number)];
  }
  picture.width = kGraphicsWidth;
  picture.height = kGraphicsHeight;
  picture.pixels.resize(screen.graphics.size());
  for (std::size_t i = 0; i < screen.graphics.size(); ++i) {
    picture.pixels[i] = rgb[screen.graphics[i] & 3];
  }
  picture.border = rgb[0];
}

void render_cell(const TextCell& cell, bool with_cursor, std::uint32_t* top_left, int stride) {
  const std::uint32_t foreground = kDisplayColours[cell.attribute & 15];
  // Bit 7 shows a bright background: the picture never blinks, so snapshots stay stable.
  const std::uint32_t background = kDisplayColours[(cell.attribute >> 4) & 15];
  for (int row = 0; row < kTextCellHeight; ++row) {
    const unsigned bits =
        (with_cursor && row >= kCursorFirstRow) ? 0xFFu : kGlyphs8x16[cell.character][row];
    std::uint32_t* out = top_left + row * stride;
    for (int x = 0; x < 8; ++x) out[x] = (bits & (0x80u >> x)) ? foreground : background;
  }
}

void render_text(const Screen& screen, RgbPicture& picture) {
  picture.width = kTextPixelWidth;
  picture.height = kTextPixelHeight;
  picture.pixels.resize(static_cast<std::size_t>(kTextPixelWidth) * kTextPixelHeight);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const bool with_cursor = screen.cursor_visible && screen.cursor_row == row + 1 &&
                               screen.cursor_column == column + 1;
      std::uint32_t* top_left = picture.pixels.data() +
                                static_cast<std::size_t>(row) * kTextCellHeight * kTextPixelWidth +
                                column * 8;
      render_cell(screen.cells[row * kTextColumns + column], with_cursor, top_left,
                  kTextPixelWidth);
    }
  }
  picture.border = kDisplayColours[screen.border & 15];
}

}  // namespace

void render_rgb(const Screen& screen, RgbPicture& picture) {
  if (screen.mode == Mode::Graphics) {
    render_graphics(screen, picture);
  } else {
    render_text(screen, picture);
  }
}

}  // namespace platform
