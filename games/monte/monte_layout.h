// Where Monte Carlo draws its table: the board's places, the cursor, the side panel and its key
// legend, for the drawing and for the places and buttons the mouse finds them by.
#pragma once

#include <array>
#include <vector>

#include "legend.h"
#include "monte_rules.h"
#include "plays.h"

namespace monte {

// The top-left corner of the board place (row, column).
constexpr Integer board_x(int column) {
  return static_cast<Integer>(40 * column - 30);
}
constexpr Integer board_y(int row) {
  return static_cast<Integer>(36 * row - 28);
}
// A card covers x to x + 33, y to y + 27.
inline constexpr Integer kCardRight = 33, kCardBottom = 27;
inline constexpr Integer kCursorOffsetX = 13, kCursorOffsetY = -7;  // the arrow sits in the gap

// The side panel.
inline constexpr int kPanelColumn = 28;
inline constexpr int kCountColumn = 35;
inline constexpr int kHandRow = 6, kBoardRow = 7, kScoreRow = 8;

inline constexpr std::array<shell::LegendItem, 7> kLegend = {{
    {14, kPanelColumn, "", &shell::ShellState::arrow_left, " Move left", {"\0K", 2}},
    {15, kPanelColumn, "", &shell::ShellState::arrow_right, " Move right", {"\0M", 2}},
    {16, kPanelColumn, "", &shell::ShellState::arrow_down, " Move down", {"\0P", 2}},
    {17, kPanelColumn, "", &shell::ShellState::arrow_up, " Move up", {"\0H", 2}},
    {19, kPanelColumn, "", nullptr, "X Mark card", "x"},
    {20, kPanelColumn, "", nullptr, "N Next cards", "n"},
    {21, kPanelColumn, "", nullptr, "Q Quit", "q"},
}};

// The board place (row, column) as a place: Cell 1 to 25 in reading order.
shell::Place cell_place(int row, int column);
// The 25 board places, each a card's rectangle, whether a card lies there or not. The hand is
// never drawn.
std::vector<shell::PlaceRect> places();

}  // namespace monte
