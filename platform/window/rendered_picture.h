// The picture of the screen the window is about to show, rendered again only where the screen
// changed since the last one: the menu's clock renders eight cells a second, not the whole screen.
#pragma once

#include <memory>

#include "../render.h"
#include "../screen.h"

namespace platform {

class RenderedPicture {
 public:
  // The picture of `screen`, exactly as render_rgb gives it.
  const RgbPicture& of(const Screen& screen);

 private:
  RgbPicture picture_;
  std::unique_ptr<Screen> rendered_;  // the screen picture_ shows, none before the first
};

}  // namespace platform
