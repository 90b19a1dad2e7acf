// Cutting, fanning and scaling the icon's cards.
#include "icon_picture.h"

#include <algorithm>
#include <cmath>

#include "sheet_layout.h"

namespace icon {

namespace {

// Turns places on the card sheet into the icon's picture: fan cuts each card with cut_card and
// stacks the cuts on a transparent square, and scale_down averages that square to an icon size.
// The constants tie the steps together: a cut is 180 on a side, which leaves 76 of the 256, and
// half of that, 38, is the step between cards.
constexpr int kCardWidth = 34, kCardHeight = 28;  // a card as PUTCARD draws it
constexpr int kScaleX = 5, kScaleY = 6;           // square pixels, as on a 4:3 monitor
constexpr int kCutWidth = (kCardWidth + 2) * kScaleX;
constexpr int kCutHeight = (kCardHeight + 2) * kScaleY;
static_assert(kCutWidth == kCutHeight, "a cut card is square");

// How far each card of the fan lies from the one behind it, so that three fill the square.
constexpr int kFanStep = (kFullSize - kCutWidth) / 2;

}  // namespace

std::vector<int> fan_places() {
  return {cardsheet::kBandBackPlace, cardsheet::card_place(1, 1), cardsheet::card_place(4, 1)};
}

Picture cut_card(const Picture& sheet, int place) {
  Picture card(kCutWidth, kCutHeight);
  const int left = cardsheet::place_x(place) - 1;
  const int top = cardsheet::place_y(place) - 1;
  for (int y = 0; y < kCutHeight; ++y) {
    for (int x = 0; x < kCutWidth; ++x) {
      // Integer division repeats each sheet pixel five times across; the clamp keeps the gap
      // around a card from reading outside the sheet.
      const int sx = std::clamp(left + x / kScaleX, 0, sheet.width - 1);
      const int sy = std::clamp(top + y / kScaleY, 0, sheet.height - 1);
      std::copy_n(sheet.at(sx, sy), 3, card.at(x, y));
      card.at(x, y)[3] = 255;
    }
  }
  return card;
}

Picture fan(const Picture& sheet, const std::vector<int>& places) {
  Picture picture(kFullSize, kFullSize);
  int offset = 0;
  for (const int place : places) {
    const Picture card = cut_card(sheet, place);
    for (int y = 0; y < card.height && offset + y < kFullSize; ++y)
      for (int x = 0; x < card.width && offset + x < kFullSize; ++x)
        std::copy_n(card.at(x, y), 4, picture.at(offset + x, offset + y));
    // Offsets run 0, 38, 76, and 76 + 180 = 256, so the third card ends exactly at the edge; the
    // loop bounds above crop any further one.
    offset += kFanStep;
  }
  return picture;
}

Picture scale_down(const Picture& picture, int size) {
  Picture out(size, size);
  const double step = static_cast<double>(picture.width) / size;
  for (int oy = 0; oy < size; ++oy) {
    for (int ox = 0; ox < size; ++ox) {
      // The source area [x0, x1) x [y0, y1), with partial pixels at its edges.
      const double x0 = ox * step, x1 = (ox + 1) * step;
      const double y0 = oy * step, y1 = (oy + 1) * step;
      double sum[4] = {0, 0, 0, 0};
      for (int sy = static_cast<int>(y0); sy < y1 && sy < picture.height; ++sy) {
        const double wy = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
        for (int sx = static_cast<int>(x0); sx < x1 && sx < picture.width; ++sx) {
          // The weight is the overlap of source pixel and target area. From 256 to 48 the step is
          // 5.33, so source column 5 counts one third for target column 0 and two thirds for
          // column 1.
          const double weight = wy * (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0));
          const std::uint8_t* p = picture.at(sx, sy);
          const double alpha = weight * p[3] / 255.0;
          for (int c = 0; c < 3; ++c) sum[c] += alpha * p[c];
          sum[3] += alpha;
        }
      }
      std::uint8_t* q = out.at(ox, oy);
      const double area = step * step;
      // Dividing by the summed alpha rather than the area keeps a half-covered edge pixel in the
      // card's full colour; only its alpha drops, to about 128. A wholly transparent area has no
      // sum to divide by and becomes 0.
      for (int c = 0; c < 3; ++c)
        q[c] = sum[3] > 0 ? static_cast<std::uint8_t>(std::lround(sum[c] / sum[3])) : 0;
      q[3] = static_cast<std::uint8_t>(std::lround(255.0 * std::min(1.0, sum[3] / area)));
    }
  }
  return out;
}

}  // namespace icon
