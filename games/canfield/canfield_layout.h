// Where Canfield draws its table: the piles, the foundations, the cursor row and the key legend,
// for the drawing and for the places and buttons the mouse finds them by.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "canfield_rules.h"
#include "legend.h"
#include "plays.h"

namespace canfield {

// The left edge of pile p's cards (the hand 1 to the foundations' column 8).
constexpr Integer pile_x(int pile) {
  return static_cast<Integer>(40 * pile - 36);
}
// The hand, wastepile, reserve and each tableau pile's first card.
inline constexpr Integer kPileY = 11;
// A tableau card at depth k is drawn at 11k, and a run longer than the frame has rows for with
// its later cards on the last row, so the card that takes the next one always shows whole.
inline constexpr int kDepthRows = 13;
constexpr Integer depth_y(int depth) {
  return static_cast<Integer>(11 * std::min(depth, kDepthRows));
}
// The foundations stand one above the other in column 8, suit 1 at the top.
constexpr Integer foundation_y(int suit) {
  return static_cast<Integer>(33 * suit + 14);
}
// A card covers x to x + 33, y to y + 27.
inline constexpr Integer kCardRight = 33, kCardBottom = 27;

inline constexpr std::array<shell::LegendItem, 7> kLegend = {{
    {11, 2, "", &shell::ShellState::arrow_left, " Move left  ", {"\0K", 2}},
    {12, 2, "", &shell::ShellState::arrow_right, " Move right ", {"\0M", 2}},
    {13, 2, "", &shell::ShellState::arrow_up, " Pick up    ", {"\0H", 2}},
    {14, 2, "", &shell::ShellState::arrow_down, " Put down   ", {"\0P", 2}},
    {15, 2, "", nullptr, "N Next card  ", "n"},
    {16, 2, "", nullptr, "F Foundations", "f"},
    {17, 2, "", nullptr, "Q Quit       ", "q"},
}};

// The hand, the wastepile and the reserve, each a card's rectangle; the tableau piles from their
// first card's top to their last card's foot (the first card's place while one is empty or
// picked up); and the four foundations.
std::vector<shell::PlaceRect> places(const CanfieldTable& table);

}  // namespace canfield
