// The key legend's lines as the mouse sees them: text drawn in the graphics screen's 8 x 8
// character cells, each line a button that types its key.
#pragma once

#include "plays.h"

namespace shell {

inline constexpr int kCellPixels = 8;

// The pixels of `length` character cells from (row, column), both counted from 1.
constexpr Rect cell_rect(int row, int column, int length) {
  return {kCellPixels * (column - 1), kCellPixels * (row - 1),
          kCellPixels * (column - 1 + length) - 1, kCellPixels * row - 1};
}

}  // namespace shell
