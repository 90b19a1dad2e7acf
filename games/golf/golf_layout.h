// Where Golf draws its table: the cards' places, the cursor and the key legend, for the drawing
// and for the places and buttons the mouse finds them by.
#pragma once

#include <array>
#include <vector>

#include "golf_rules.h"
#include "legend.h"
#include "plays.h"

namespace golf {

// The top-left corner of the card at (column, depth) of the tableau.
constexpr Integer column_x(int column) {
  return static_cast<Integer>(40 * column - 26);
}
constexpr Integer row_y(int depth) {
  return static_cast<Integer>(20 * depth - 5);
}
inline constexpr Integer kFoundationX = 134, kFoundationY = 142;
// A card covers x to x + 33, y to y + 27.
inline constexpr Integer kCardRight = 33, kCardBottom = 27;
inline constexpr Integer kCursorOffsetX = 13, kCursorY = 8;

inline constexpr std::array<shell::LegendItem, 5> kLegend = {{
    {18, 25, "", &shell::ShellState::arrow_left, " Move left", {"\0K", 2}},
    {19, 25, "", &shell::ShellState::arrow_right, " Move right", {"\0M", 2}},
    {20, 25, "", nullptr, "F Foundation", "f"},
    {21, 25, "", nullptr, "N Next card", "n"},
    {22, 25, "", nullptr, "Q Quit", "q"},
}};

// The seven columns, each from its first card's top to its bottom card's foot (the first card's
// place while it is empty), and the foundation. The hand is never drawn.
std::vector<shell::PlaceRect> places(const GolfTable& table);

}  // namespace golf
