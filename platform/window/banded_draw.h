// Draws a whole picture into the window in horizontal bands side by side, on several
// processors at once.
#pragma once

#include "sharp_scale.h"

namespace platform {

// What draw_letterboxed draws, in `bands` bands of rows, all but the first drawn by threads of
// their own (a band whose thread cannot be started is drawn here). Worth it for a surface the
// window has not drawn before: the system's work for each page touched the first time is most
// of the time that drawing takes, and it is shared out with the bands.
void draw_letterboxed_in_bands(const RgbPicture& picture, const PixelTarget& target, int bands);

// The bands worth drawing a new surface in on this machine: one for each processor, at most 4
// (more gain little, since the pages' work is partly one after another).
int bands_for_new_surface();

}  // namespace platform
