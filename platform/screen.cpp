// The display colour behind each graphics colour number: background, re-mapping and palette.
#include "screen.h"

#include "colours.h"

namespace platform {

int Screen::display_colour(int colour_number) const {
  const int number = colour_number & 3;
  if (number == 0) return background & 15;
  if (number == 1 && colour1_remap >= 0) return colour1_remap & 15;
  return kPalettes[palette & 1][number];
}

}  // namespace platform
