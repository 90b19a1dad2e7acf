// The key legend a game writes on its table: its lines, written by the shell, and the buttons
// that a click on a line types.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "cardkit.h"
#include "plays.h"
#include "shell.h"

namespace shell {

// A line of the key legend: written from (row, column), after the start-up's arrow text when
// it has one; a click on it types `keys`.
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
// Each line as the cells of its text on the graphics screen, and its keys.
std::vector<Button> legend_buttons(std::span<const LegendLine> lines, const ShellState& state);

}  // namespace shell
