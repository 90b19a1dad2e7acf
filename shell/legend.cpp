// The key legend's lines: written on the table, and measured as buttons from the same lines.
#include "legend.h"

namespace shell {

// The arrow's text comes from the start-up state, not from the line, so a line with an arrow is
// only complete once that state is set.
Text legend_text(const LegendLine& line, const ShellState& state) {
  Text text;
  switch (line.arrow) {
    case LegendLine::Arrow::None:
      break;
    case LegendLine::Arrow::Left:
      text = state.arrow_left;
      break;
    case LegendLine::Arrow::Right:
      text = state.arrow_right;
      break;
    case LegendLine::Arrow::Down:
      text = state.arrow_down;
      break;
    case LegendLine::Arrow::Up:
      text = state.arrow_up;
      break;
  }
  text += line.text;
  return text;
}

void write_legend(std::span<const LegendLine> lines, const ShellState& state) {
  for (const LegendLine& line : lines) {
    platform::locate(line.row, line.column);
    platform::write_text(legend_text(line, state));
  }
}

std::vector<Button> legend_buttons(std::span<const LegendLine> lines, const ShellState& state) {
  std::vector<Button> buttons;
  for (const LegendLine& line : lines) {
    // Measured on the finished text, arrow included, so that the button covers just the cells
    // write_legend fills: 4 characters from row 3, column 5 give pixels 32 to 63 across and 16 to
    // 23 down.
    const int length = static_cast<int>(legend_text(line, state).size());
    buttons.push_back({cell_rect(line.row, line.column, length), Keys(line.keys)});
  }
  return buttons;
}

}  // namespace shell
