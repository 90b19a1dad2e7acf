// The key legend as a game writes it on its table and as the mouse sees it: text in the graphics
// screen's 8 x 8 character cells, each line a button that types its key.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "cardkit.h"
#include "plays.h"
#include "shell.h"

namespace shell {

inline constexpr int kCellPixels = 8;

// The pixels of `length` character cells from (row, column), both counted from 1.
constexpr Rect cell_rect(int row, int column, int length) {
  return {kCellPixels * (column - 1), kCellPixels * (row - 1),
          kCellPixels * (column - 1 + length) - 1, kCellPixels * row - 1};
}

// A line of a key legend written one line a row: from (row, column), after the start-up's arrow
// text when it has one; a click on it types `keys`.
struct LegendLine {
  enum class Arrow : std::uint8_t { None, Left, Right, Down, Up } arrow;
  int row, column;
  std::string_view text;
  std::string_view keys;
};

// The line as written.
Text legend_text(const LegendLine& line, const ShellState& state);
// Writes each line at its place, in order.
void write_legend(std::span<const LegendLine> lines, const ShellState& state);
// Each line as the cells of its text, and its keys.
std::vector<Button> legend_buttons(std::span<const LegendLine> lines, const ShellState& state);

}  // namespace shell
