// Canfield's places, measured from the layout the drawing uses.
#include "canfield_layout.h"

#include "canfield_plays.h"

namespace canfield {

// Builds the rectangles from the same position functions as the drawing, so that a place is found
// where its cards show.
std::vector<shell::PlaceRect> places(const CanfieldTable& table) {
  std::vector<shell::PlaceRect> out;
  for (Integer p = kHand; p <= kLastTableau; ++p) {
    const int x = pile_x(p);
    // An empty pile counts as one card, rows 11 to 38; five cards reach from 11 to 55 + 27 = 82.
    const int last = is_tableau(p) ? std::max<int>(table.pile_count[p], 1) : 1;
    out.push_back({place_of(p), {x, kPileY, x + kCardRight, depth_y(last) + kCardBottom}});
  }
  const int x = pile_x(kFoundationColumn);
  for (Integer s = 1; s <= kSuits; ++s) {
    out.push_back({{shell::PlaceKind::Foundation, s},
                   {x, foundation_y(s), x + kCardRight, foundation_y(s) + kCardBottom}});
  }
  return out;
}

}  // namespace canfield
