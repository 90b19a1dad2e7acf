// Scales the picture into the window with sharp pixels, letter-boxed to 4:3.
#include "sharp_scale.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// a towards b by weight / 256, the red and blue channels and the green channel in one go.
std::uint32_t blend(std::uint32_t a, std::uint32_t b, int weight) {
  if (weight == 0 || a == b) return a;
  const std::uint32_t w = static_cast<std::uint32_t>(weight), v = 256 - w;
  const std::uint32_t red_blue = (((a & 0xFF00FF) * v + (b & 0xFF00FF) * w) >> 8) & 0xFF00FF;
  const std::uint32_t green = (((a & 0x00FF00) * v + (b & 0x00FF00) * w) >> 8) & 0x00FF00;
  return red_blue | green;
}

void fill(const PixelTarget& target, int x, int y, int width, int height, std::uint32_t rgb) {
  for (int row = y; row < y + height; ++row) {
    std::uint32_t* line = target.pixels + static_cast<std::size_t>(row) * target.stride;
    std::fill(line + x, line + x + width, rgb);
  }
}

void scale_row(const std::uint32_t* source, const std::vector<AxisTap>& taps, std::uint32_t* out) {
  for (std::size_t i = 0; i < taps.size(); ++i) {
    out[i] = blend(source[taps[i].first], source[taps[i].second], taps[i].weight);
  }
}

}  // namespace

PixelRect letterbox_4_3(int window_width, int window_height) {
  PixelRect rect;
  if (static_cast<long>(window_width) * 3 > static_cast<long>(window_height) * 4) {
    rect.height = window_height;
    rect.width = window_height * 4 / 3;
  } else {
    rect.width = window_width;
    rect.height = window_width * 3 / 4;
  }
  rect.x = (window_width - rect.width) / 2;
  rect.y = (window_height - rect.height) / 2;
  return rect;
}

PixelRect picture_area(const PixelRect& monitor) {
  const int margin_x = monitor.width / 32, margin_y = monitor.height / 32;
  return {monitor.x + margin_x, monitor.y + margin_y, monitor.width - 2 * margin_x,
          monitor.height - 2 * margin_y};
}

std::vector<AxisTap> sharp_axis_taps(int source_size, int output_size) {
  std::vector<AxisTap> taps(static_cast<std::size_t>(std::max(output_size, 0)));
  if (source_size <= 0) return taps;
  const int factor = std::max(1, output_size / source_size);
  const long enlarged = static_cast<long>(source_size) * factor;
  for (int out = 0; out < output_size; ++out) {
    // Centre of the output pixel in the enlarged picture, in 1/256 of its pixels.
    const long position = std::max(0L, ((2L * out + 1) * enlarged * 256 / output_size - 256) / 2);
    const long index = std::min(position / 256, enlarged - 1);
    const long next = std::min(index + 1, enlarged - 1);
    AxisTap& tap = taps[static_cast<std::size_t>(out)];
    tap.first = static_cast<int>(index / factor);
    tap.second = static_cast<int>(next / factor);
    tap.weight = tap.first == tap.second ? 0 : static_cast<int>(position % 256);
  }
  return taps;
}

namespace {

// The output pixels [first, last] whose taps read a source pixel of [from, to]; first > last when
// there are none. The taps run in order, so the affected pixels are one run.
std::pair<int, int> affected(const std::vector<AxisTap>& taps, int from, int to) {
  int first = static_cast<int>(taps.size()), last = -1;
  for (int i = 0; i < static_cast<int>(taps.size()); ++i) {
    const AxisTap& tap = taps[static_cast<std::size_t>(i)];
    if (tap.second < from || tap.first > to) continue;
    first = std::min(first, i);
    last = i;
  }
  return {first, last};
}

// The picture scaled into `rect` of the target, output columns [x0, x1) and rows [y0, y1) only.
void draw_scaled(const RgbPicture& picture, const PixelTarget& target, const PixelRect& rect,
                 const std::vector<AxisTap>& columns, const std::vector<AxisTap>& rows, int x0,
                 int x1, int y0, int y1) {
  const std::vector<AxisTap> part(columns.begin() + x0, columns.begin() + x1);
  const int width = x1 - x0;
  // Two scaled source rows, kept while consecutive output rows share them.
  std::vector<std::uint32_t> upper(static_cast<std::size_t>(width));
  std::vector<std::uint32_t> lower(upper.size());
  int upper_row = -1, lower_row = -1;
  const auto source_row = [&](int row) {
    return picture.pixels.data() + static_cast<std::size_t>(row) * picture.width;
  };
  // Rows of equal pixels scale alike, and blending two of them gives the same again: a text
  // screen is mostly such runs (blank lines, the rows of a glyph between its strokes).
  const auto same_pixels = [&](int row, int other) {
    return other >= 0 &&
           std::equal(source_row(row), source_row(row) + picture.width, source_row(other));
  };
  for (int y = y0; y < y1; ++y) {
    const AxisTap& tap = rows[static_cast<std::size_t>(y)];
    if (tap.first == lower_row) {
      std::swap(upper, lower);
      std::swap(upper_row, lower_row);
    }
    if (tap.first != upper_row) {
      if (!same_pixels(tap.first, upper_row)) scale_row(source_row(tap.first), part, upper.data());
      upper_row = tap.first;
    }
    std::uint32_t* out =
        target.pixels + static_cast<std::size_t>(rect.y + y) * target.stride + rect.x + x0;
    if (tap.weight == 0 || (tap.second != lower_row && same_pixels(tap.second, upper_row))) {
      std::copy(upper.begin(), upper.end(), out);
      continue;
    }
    if (tap.second != lower_row) {
      scale_row(source_row(tap.second), part, lower.data());
      lower_row = tap.second;
    }
    for (int x = 0; x < width; ++x) out[x] = blend(upper[x], lower[x], tap.weight);
  }
}

}  // namespace

void draw_letterboxed(const RgbPicture& picture, const PixelTarget& target) {
  draw_letterboxed_rows(picture, target, 0, target.height);
}

void draw_letterboxed_rows(const RgbPicture& picture, const PixelTarget& target, int first_row,
                           int end_row) {
  first_row = std::max(first_row, 0);
  end_row = std::min(end_row, target.height);
  const PixelRect rect = picture_area(letterbox_4_3(target.width, target.height));
  const auto border = [&](int x, int y, int width, int height) {
    const int top = std::max(y, first_row), bottom = std::min(y + height, end_row);
    if (top < bottom) fill(target, x, top, width, bottom - top, picture.border);
  };
  border(0, 0, target.width, rect.y);
  border(0, rect.y + rect.height, target.width, target.height - rect.y - rect.height);
  border(0, rect.y, rect.x, rect.height);
  border(rect.x + rect.width, rect.y, target.width - rect.x - rect.width, rect.height);
  if (rect.width <= 0 || rect.height <= 0 || picture.width <= 0 || picture.height <= 0) return;
  const int y0 = std::clamp(first_row - rect.y, 0, rect.height);
  const int y1 = std::clamp(end_row - rect.y, 0, rect.height);
  if (y0 >= y1) return;
  draw_scaled(picture, target, rect, sharp_axis_taps(picture.width, rect.width),
              sharp_axis_taps(picture.height, rect.height), 0, rect.width, y0, y1);
}

PixelRect draw_letterboxed_part(const RgbPicture& picture, const PixelTarget& target,
                                const PixelRect& part) {
  const PixelRect rect = picture_area(letterbox_4_3(target.width, target.height));
  if (rect.width <= 0 || rect.height <= 0 || picture.width <= 0 || picture.height <= 0 ||
      part.width <= 0 || part.height <= 0)
    return {};
  const std::vector<AxisTap> columns = sharp_axis_taps(picture.width, rect.width);
  const std::vector<AxisTap> rows = sharp_axis_taps(picture.height, rect.height);
  const auto [x0, x_last] = affected(columns, part.x, part.x + part.width - 1);
  const auto [y0, y_last] = affected(rows, part.y, part.y + part.height - 1);
  if (x0 > x_last || y0 > y_last) return {};
  draw_scaled(picture, target, rect, columns, rows, x0, x_last + 1, y0, y_last + 1);
  return {rect.x + x0, rect.y + y0, x_last + 1 - x0, y_last + 1 - y0};
}

}  // namespace platform
