// Renders a screen's picture again where it differs from the screen rendered before.
#include "rendered_picture.h"

#include "picture_change.h"

namespace platform {

const RgbPicture& RenderedPicture::of(const Screen& screen) {
  if (!rendered_) {
    render_rgb(screen, picture_);
    rendered_ = std::make_unique<Screen>(screen);
    return picture_;
  }
  const std::optional<PixelRect> changed = changed_part(*rendered_, screen);
  if (!changed) return picture_;
  // A new mode, border or palette is the whole picture (and the whole is the quicker way to it).
  if (screen.mode != rendered_->mode ||
      *changed == PixelRect{0, 0, picture_.width, picture_.height}) {
    render_rgb(screen, picture_);
  } else {
    render_rgb_part(screen, picture_, *changed);
  }
  *rendered_ = screen;
  return picture_;
}

}  // namespace platform
