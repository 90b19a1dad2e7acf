// Finds the part of the picture that changed between two screens: the graphics pixels or the
// text cells that differ, and the text cursor where it was and where it is.
#include "picture_change.h"

#include <algorithm>

namespace platform {
namespace {

// A growing rectangle, in pixels.
struct Bounds {
  // Starts empty: the first add replaces all four values. The right and bottom edges are
  // inclusive, so -1 means nothing was added, which rect() reports as nullopt.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  void add(int x, int y, int width, int height) {
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x + width - 1);
    bottom = std::max(bottom, y + height - 1);
  }
  std::optional<PixelRect> rect() const {
    if (right < 0) return std::nullopt;
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
  }
};

// The cursor's row and column count from 1: row 2, column 3 is the cell at x = 16, y =
// kTextCellHeight. A hidden cursor, or one outside the text, adds nothing.
void add_cursor(const Screen& screen, Bounds& bounds) {
  if (!screen.cursor_visible || screen.cursor_row < 1 || screen.cursor_row > kRows ||
      screen.cursor_column < 1 || screen.cursor_column > kTextColumns)
    return;
  bounds.add((screen.cursor_column - 1) * 8, (screen.cursor_row - 1) * kTextCellHeight, 8,
             kTextCellHeight);
}

}  // namespace

std::optional<PixelRect> changed_part(const Screen& before, const Screen& after) {
  if (after.mode == Mode::Graphics) {
    const PixelRect whole{0, 0, kGraphicsWidth, kGraphicsHeight};
    // A change of colours can alter pixels whose stored values stay equal, so comparing the values
    // below would miss it.
    if (before.mode != after.mode || before.background != after.background ||
        before.palette != after.palette || before.colour1_remap != after.colour1_remap)
      return whole;
    Bounds bounds;
    for (int y = 0; y < kGraphicsHeight; ++y) {
      const auto* old_row = before.graphics.data() + y * kGraphicsWidth;
      const auto* new_row = after.graphics.data() + y * kGraphicsWidth;
      const auto [old_at, new_at] = std::mismatch(old_row, old_row + kGraphicsWidth, new_row);
      if (old_at == old_row + kGraphicsWidth) continue;
      // Needs no lower limit: the row is known to differ at old_at, so the search from the right
      // stops there at the latest. Differences at x = 10 and x = 14 give left 10 and a width of 5.
      int right = kGraphicsWidth - 1;
      while (old_row[right] == new_row[right]) --right;
      const int left = static_cast<int>(old_at - old_row);
      bounds.add(left, y, right - left + 1, 1);
    }
    return bounds.rect();
  }
  const PixelRect whole{0, 0, kTextPixelWidth, kTextPixelHeight};
  if (before.mode != after.mode || before.border != after.border) return whole;
  Bounds bounds;
  // Cells are stored row by row: with 80 columns, cell 163 is column 3 of row 2 (both from 0), so
  // its x is 24 and its y is 2 * kTextCellHeight.
  for (int cell = 0; cell < kTextColumns * kRows; ++cell) {
    if (before.cells[cell] == after.cells[cell]) continue;
    bounds.add(cell % kTextColumns * 8, cell / kTextColumns * kTextCellHeight, 8, kTextCellHeight);
  }
  if (before.cursor_visible != after.cursor_visible || before.cursor_row != after.cursor_row ||
      before.cursor_column != after.cursor_column) {
    // Both places are needed, the old one to wipe the cursor and the new one to draw it. Moving a
    // hidden cursor adds neither, so it alone causes no redraw.
    add_cursor(before, bounds);
    add_cursor(after, bounds);
  }
  return bounds.rect();
}

}  // namespace platform
