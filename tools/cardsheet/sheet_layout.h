// Where the card sheet puts things: 54 places in 9 columns and 6 rows below a caption row.
#pragma once

namespace cardsheet {

inline constexpr int kColumns = 9;
inline constexpr int kRows = 6;
// One blank column and three blank rows between neighbours, so that every card shows whole.
inline constexpr int kStepX = 35;
inline constexpr int kStepY = 31;
inline constexpr int kLeft = 3;
inline constexpr int kTop = 8;  // text row 1 above the cards holds the caption

// The top-left pixel of place 0 to 53, counted row by row.
constexpr int place_x(int place) {
  return kLeft + kStepX * (place % kColumns);
}
constexpr int place_y(int place) {
  return kTop + kStepY * (place / kColumns);
}

// Cards in deck order: hearts ace to king, then diamonds, clubs and spades.
constexpr int card_place(int suit, int rank) {
  return 13 * (suit - 1) + (rank - 1);
}
// The last two places hold the card backs: the three-row bands, then the two-row bands.
inline constexpr int kBandBackPlace = 52;
inline constexpr int kSquareBackPlace = 53;

}  // namespace cardsheet
