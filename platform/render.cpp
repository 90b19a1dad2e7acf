// The adapter's state as RGB: graphics colour numbers through the palette, text cells through
// the 8 x 16 font, with the text cursor drawn as a steady underline.
#include "render.h"

#include <algorithm>
#include <array>

#include "colours.h"
#include "font/font.h"

namespace platform {
namespace {

// The cursor is the bottom two rows of its cell, as on the adapter's default cursor shape.
constexpr int kCursorFirstRow = 14;

std::array<std::uint32_t, 4> graphics_colours(const Screen& screen) {
  std::array<std::uint32_t, 4> rgb{};
  for (int number = 0; number < 4; ++number) {
    rgb[number] = kDisplayColours[screen.display_colour(number)];
  }
  return rgb;
}

void render_graphics_part(const Screen& screen, RgbPicture& picture, const PixelRect& part) {
  const std::array<std::uint32_t, 4> rgb = graphics_colours(screen);
  for (int y = part.y; y < part.y + part.height; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * kGraphicsWidth;
    for (std::size_t i = row + part.x; i < row + part.x + part.width; ++i) {
      picture.pixels[i] = rgb[screen.graphics[i] & 3];
    }
  }
}

void render_cell(const TextCell& cell, bool with_cursor, std::uint32_t* top_left, int stride) {
  const std::uint32_t foreground = kDisplayColours[cell.attribute & 15];
  // Bit 7 shows a bright background: the picture never blinks, so snapshots stay stable.
  const std::uint32_t background = kDisplayColours[(cell.attribute >> 4) & 15];
  for (int row = 0; row < kTextCellHeight; ++row) {
    const unsigned bits =
        (with_cursor && row >= kCursorFirstRow) ? 0xFFu : kGlyphs8x16[cell.character][row];
    std::uint32_t* out = top_left + row * stride;
    // Most rows of most cells are blank (a space, the gaps between a glyph's strokes).
    if (bits == 0) {
      std::fill(out, out + 8, background);
      continue;
    }
    for (int x = 0; x < 8; ++x) out[x] = (bits & (0x80u >> x)) ? foreground : background;
  }
}

// The cells of rows [first_row, last_row] and columns [first_column, last_column], from 0.
void render_cells(const Screen& screen, RgbPicture& picture, int first_row, int last_row,
                  int first_column, int last_column) {
  for (int row = first_row; row <= last_row; ++row) {
    for (int column = first_column; column <= last_column; ++column) {
      const bool with_cursor = screen.cursor_visible && screen.cursor_row == row + 1 &&
                               screen.cursor_column == column + 1;
      std::uint32_t* top_left = picture.pixels.data() +
                                static_cast<std::size_t>(row) * kTextCellHeight * kTextPixelWidth +
                                column * 8;
      render_cell(screen.cells[row * kTextColumns + column], with_cursor, top_left,
                  kTextPixelWidth);
    }
  }
}

}  // namespace

void render_rgb(const Screen& screen, RgbPicture& picture) {
  if (screen.mode == Mode::Graphics) {
    picture.width = kGraphicsWidth;
    picture.height = kGraphicsHeight;
    picture.pixels.resize(screen.graphics.size());
    render_graphics_part(screen, picture, {0, 0, kGraphicsWidth, kGraphicsHeight});
    picture.border = graphics_colours(screen)[0];
  } else {
    picture.width = kTextPixelWidth;
    picture.height = kTextPixelHeight;
    picture.pixels.resize(static_cast<std::size_t>(kTextPixelWidth) * kTextPixelHeight);
    render_cells(screen, picture, 0, kRows - 1, 0, kTextColumns - 1);
    picture.border = kDisplayColours[screen.border & 15];
  }
}

void render_rgb_part(const Screen& screen, RgbPicture& picture, const PixelRect& part) {
  const int left = std::max(part.x, 0), top = std::max(part.y, 0);
  const int right = std::min(part.x + part.width, picture.width);
  const int bottom = std::min(part.y + part.height, picture.height);
  if (left >= right || top >= bottom) return;
  if (screen.mode == Mode::Graphics) {
    render_graphics_part(screen, picture, {left, top, right - left, bottom - top});
  } else {
    render_cells(screen, picture, top / kTextCellHeight, (bottom - 1) / kTextCellHeight, left / 8,
                 (right - 1) / 8);
  }
}

}  // namespace platform
