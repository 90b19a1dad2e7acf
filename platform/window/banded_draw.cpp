// Draws a whole picture into the window in horizontal bands side by side.
#include "banded_draw.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

// Splits the target's rows into bands and draws them at the same time, band 0 on the calling
// thread. Edges come from height * band / bands, so neighbours meet exactly: 10 rows in 4 bands
// end at 2, 5, 7 and 10.
void draw_letterboxed_in_bands(const RgbPicture& picture, const PixelTarget& target, int bands) {
  bands = std::clamp(bands, 1, std::max(target.height, 1));
  const auto draw_band = [&](int band) {
    draw_letterboxed_rows(picture, target, target.height * band / bands,
                          target.height * (band + 1) / bands);
  };
  std::vector<std::thread> helpers;
  for (int band = 1; band < bands; ++band) {
    try {
      helpers.emplace_back(draw_band, band);
    } catch (const std::system_error&) {
      draw_band(band);
    }
  }
  draw_band(0);
  // The helpers use this call's locals by reference, so they must end before it returns.
  for (std::thread& helper : helpers) helper.join();
}

int bands_for_new_surface() {
  constexpr int kMostBands = 4;
  // hardware_concurrency may return 0 when the number is unknown, which becomes 1.
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostBands);
}

}  // namespace platform
