// Golf's places, measured from the layout the drawing uses.
#include "golf_layout.h"

#include <algorithm>

namespace golf {

// Gives the mouse a rectangle for each column and the foundation, sized by the cards now in the
// pile: three cards in column 2 give x 54 to 87, y 15 to 82.
std::vector<shell::PlaceRect> places(const GolfTable& table) {
  std::vector<shell::PlaceRect> out;
  for (int c = 1; c <= kColumns; ++c) {
    const int x = column_x(c), last = std::max<int>(table.pile_count[c], 1);
    out.push_back({{shell::PlaceKind::Tableau, static_cast<std::int16_t>(c)},
                   {x, row_y(1), x + kCardRight, row_y(last) + kCardBottom}});
  }
  out.push_back(
      {{shell::PlaceKind::Foundation, 1},
       {kFoundationX, kFoundationY, kFoundationX + kCardRight, kFoundationY + kCardBottom}});
  return out;
}

}  // namespace golf
