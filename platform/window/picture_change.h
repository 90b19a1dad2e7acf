// What changed between two screens, as a rectangle of the picture: the window then redraws only
// that part.
#pragma once

#include <optional>

#include "../screen.h"
#include "sharp_scale.h"

namespace platform {

// The smallest rectangle of the picture (render_rgb's pixels: 320 x 200 in graphics mode,
// 640 x 400 in text mode) holding every pixel that differs between the two screens; the whole
// picture when the mode, the colours or the border differ; nullopt when nothing is different.
std::optional<PixelRect> changed_part(const Screen& before, const Screen& after);

}  // namespace platform
