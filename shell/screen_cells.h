// The character cells of the two screens in the emulated screen's pixels: where a written text
// lies, for the rectangle that a click on it hits.
#pragma once

#include "plays.h"

namespace shell {

// The graphics screen has 40 x 25 cells of 8 x 8 pixels, the text screen 80 x 25 of 8 x 16.
inline constexpr int kGraphicsCellWidth = 8, kGraphicsCellHeight = 8;
inline constexpr int kTextCellWidth = 8, kTextCellHeight = 16;

// The cells of `length` characters written from (row, column), both counted from 1.
constexpr Rect graphics_cells(int row, int column, int length) {
  return {kGraphicsCellWidth * (column - 1), kGraphicsCellHeight * (row - 1),
          kGraphicsCellWidth * (column - 1 + length) - 1, kGraphicsCellHeight * row - 1};
}
constexpr Rect text_cells(int row, int column, int length) {
  return {kTextCellWidth * (column - 1), kTextCellHeight * (row - 1),
          kTextCellWidth * (column - 1 + length) - 1, kTextCellHeight * row - 1};
}

}  // namespace shell
