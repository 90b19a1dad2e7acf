// Where a game's table lies on the screens, for the mouse: the screen's pixels, its character
// cells (8 x 8 pixels on the graphics screen, 8 x 16 on the text screen), and the key legend item
// by item (what the drawing writes, and the button over each item that types its key).
#pragma once

#include <string_view>

#include "plays.h"
#include "shell.h"

namespace shell {

// The graphics screen's pixels (320 x 200): a place drawn past its edge is cut off there.
inline constexpr Rect kGraphicsScreen{0, 0, 319, 199};
inline constexpr int kCellPixels = 8;
inline constexpr int kTextCellHeight = 2 * kCellPixels;

// The pixels of `length` character cells of the graphics screen from (row, column), both counted
// from 1.
constexpr Rect cell_rect(int row, int column, int length) {
  return {kCellPixels * (column - 1), kCellPixels * (row - 1),
          kCellPixels * (column - 1 + length) - 1, kCellPixels * row - 1};
}
// The same on the text screen.
constexpr Rect text_cell_rect(int row, int column, int length) {
  return {kCellPixels * (column - 1), kTextCellHeight * (row - 1),
          kCellPixels * (column - 1 + length) - 1, kTextCellHeight * row - 1};
}

// One item of the legend, written from (row, column): `lead`, then the key (an arrow's text from
// the start-up, or the letter that `label` starts with), then the rest of `label`.
struct LegendItem {
  int row, column;
  std::string_view lead;
  Text ShellState::*arrow;  // nullptr: `label` starts with the key's letter
  std::string_view label;
  std::string_view keys;  // what a click on it types; empty for a heading
};

inline Text legend_text(const ShellState& state, const LegendItem& item) {
  Text text(item.lead);
  if (item.arrow != nullptr) text += state.*item.arrow;
  return text += item.label;
}

// The button over the key and its words (an arrow's text is one character), without the lead.
inline Button legend_button(const LegendItem& item) {
  const int cells = (item.arrow == nullptr ? 0 : 1) + static_cast<int>(item.label.size());
  return {cell_rect(item.row, item.column + static_cast<int>(item.lead.size()), cells),
          Keys(item.keys)};
}

// The buttons of the items that have a key.
template <typename Items>
std::vector<Button> legend_buttons(const Items& items) {
  std::vector<Button> buttons;
  for (const LegendItem& item : items) {
    if (!item.keys.empty()) buttons.push_back(legend_button(item));
  }
  return buttons;
}

}  // namespace shell
