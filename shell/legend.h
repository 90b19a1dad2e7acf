// Text on the screens as the mouse sees it: the key legend's lines, a menu's lines, drawn in
// character cells (8 x 8 pixels on the graphics screen, 8 x 16 on the text screen), each line a
// button that types its key.
#pragma once

#include "plays.h"

namespace shell {

inline constexpr int kCellPixels = 8;
inline constexpr int kTextCellHeight = 2 * kCellPixels;

// The pixels of `length` character cells from (row, column), both counted from 1.
constexpr Rect cell_rect(int row, int column, int length) {
  return {kCellPixels * (column - 1), kCellPixels * (row - 1),
          kCellPixels * (column - 1 + length) - 1, kCellPixels * row - 1};
}
// The same on the text screen.
constexpr Rect text_cell_rect(int row, int column, int length) {
  return {kCellPixels * (column - 1), kTextCellHeight * (row - 1),
          kCellPixels * (column - 1 + length) - 1, kTextCellHeight * row - 1};
}

}  // namespace shell
