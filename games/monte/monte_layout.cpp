// Monte Carlo's places, measured from the layout the drawing uses.
#include "monte_layout.h"

namespace monte {

shell::Place cell_place(int row, int column) {
  return {shell::PlaceKind::Cell, static_cast<std::int16_t>(kColumns * (row - 1) + column)};
}

std::vector<shell::PlaceRect> places() {
  std::vector<shell::PlaceRect> out;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      const int x = board_x(c), y = board_y(r);
      out.push_back({cell_place(r, c), {x, y, x + kCardRight, y + kCardBottom}});
    }
  }
  return out;
}

}  // namespace monte
