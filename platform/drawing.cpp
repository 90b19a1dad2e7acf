// Pixels, lines, boxes, flood fills and screen copies on the graphics screen, all clipped.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

#include "machine.h"
#include "platform.h"

namespace platform {
namespace {

bool on_screen(int x, int y) {
  return x >= 0 && x < kGraphicsWidth && y >= 0 && y < kGraphicsHeight;
}

std::uint8_t& pixel_at(Screen& screen, int x, int y) {
  return screen.graphics[static_cast<std::size_t>(y) * kGraphicsWidth + x];
}

// The pixels of the region around (x, y) bounded by `border` (and by the screen's edge), found
// before any is painted so that a fill whose colours include the border still fills it all.
std::vector<int> region_of(const Screen& screen, int x, int y, int border) {
  std::vector<int> region;
  if (!on_screen(x, y)) return region;
  std::vector<std::uint8_t> seen(screen.graphics.size(), 0);
  std::vector<int> pending{y * kGraphicsWidth + x};
  while (!pending.empty()) {
    const int at = pending.back();
    pending.pop_back();
    if (seen[at] || screen.graphics[at] == border) continue;
    seen[at] = 1;
    region.push_back(at);
    const int px = at % kGraphicsWidth, py = at / kGraphicsWidth;
    if (px > 0) pending.push_back(at - 1);
    if (px < kGraphicsWidth - 1) pending.push_back(at + 1);
    if (py > 0) pending.push_back(at - kGraphicsWidth);
    if (py < kGraphicsHeight - 1) pending.push_back(at + kGraphicsWidth);
  }
  return region;
}

// A line's points, one per step along its major axis (where it moves further), the other axis
// moving by rounding half up: the points of Bresenham's algorithm.
class StraightSteps {
 public:
  StraightSteps(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
      : x1_(x1),
        y1_(y1),
        sx_(x1 < x2 ? 1 : -1),
        sy_(y1 < y2 ? 1 : -1),
        across_(std::abs(x2 - x1)),
        down_(std::abs(y2 - y1)),
        x_major_(across_ >= down_) {}

  std::int64_t steps() const { return std::max(across_, down_); }

  std::pair<std::int64_t, std::int64_t> point(std::int64_t step) const {
    return x_major_ ? std::pair{x1_ + sx_ * step, y1_ + sy_ * minor(step)}
                    : std::pair{x1_ + sx_ * minor(step), y1_ + sy_ * step};
  }

  // The first and last step whose point is on the screen (first > last when none is).
  std::pair<std::int64_t, std::int64_t> visible_steps() const {
    const auto [major_start, major_sign, major_size] =
        x_major_ ? std::tuple{x1_, sx_, kGraphicsWidth} : std::tuple{y1_, sy_, kGraphicsHeight};
    const auto [minor_start, minor_sign, minor_size] =
        x_major_ ? std::tuple{y1_, sy_, kGraphicsHeight} : std::tuple{x1_, sx_, kGraphicsWidth};
    // Along the major axis the coordinate is start + sign * step: an interval of steps at once.
    const auto [major_low, major_high] = offsets_within(major_start, major_sign, major_size);
    std::int64_t first = std::max<std::int64_t>(0, major_low);
    std::int64_t last = std::min(steps(), major_high);
    if (first > last) return {1, 0};
    // Along the other axis the offset minor(step) never falls as the step grows.
    const std::pair<std::int64_t, std::int64_t> minor_range =
        offsets_within(minor_start, minor_sign, minor_size);
    first = first_step(first, last + 1,
                       [&](std::int64_t step) { return minor(step) >= minor_range.first; });
    last = first_step(first, last + 1,
                      [&](std::int64_t step) { return minor(step) > minor_range.second; }) -
           1;
    return {first, last};
  }

 private:
  // How far the minor axis has moved at a step: rounded half up.
  std::int64_t minor(std::int64_t step) const {
    const std::int64_t major = x_major_ ? across_ : down_, other = x_major_ ? down_ : across_;
    if (major == 0) return 0;
    return static_cast<std::int64_t>((__int128{2} * step * other + major) / (__int128{2} * major));
  }
  // The offsets k for which start + sign * k lies in [0, size).
  static std::pair<std::int64_t, std::int64_t> offsets_within(std::int64_t start, std::int64_t sign,
                                                              int size) {
    return sign > 0 ? std::pair{-start, size - 1 - start} : std::pair{start - (size - 1), start};
  }
  // The first step of [low, high) for which `reached` holds, or high; `reached` never turns
  // false again once true.
  template <typename Predicate>
  static std::int64_t first_step(std::int64_t low, std::int64_t high, Predicate reached) {
    while (low < high) {
      const std::int64_t middle = low + (high - low) / 2;
      if (reached(middle))
        high = middle;
      else
        low = middle + 1;
    }
    return low;
  }

  std::int64_t x1_, y1_, sx_, sy_, across_, down_;
  bool x_major_;
};

constexpr int kPixelsPerWord = 8;  // two bits a pixel
constexpr int kImageHeaderWords = 2;

}  // namespace

void set_pixel(int x, int y, int colour) {
  Machine& machine = Machine::get();
  if (!on_screen(x, y)) return;
  pixel_at(machine.screen, x, y) = static_cast<std::uint8_t>(colour & 3);
  machine.changed();
}

int get_pixel(int x, int y) {
  if (!on_screen(x, y)) return 0;
  return pixel_at(Machine::get().screen, x, y);
}

void draw_line(int x1, int y1, int x2, int y2, int colour, std::uint16_t style) {
  // Bresenham from the first point to the second, whose point at each step is known in closed
  // form, so that only the steps that land on the screen are taken: a line far longer than the
  // screen costs what is visible. The style mask turns with every step, bit 15 first.
  const StraightSteps line{x1, y1, x2, y2};
  const auto [first, last] = line.visible_steps();
  for (std::int64_t step = first; step <= last; ++step) {
    if (!(style & (1u << (15 - step % 16)))) continue;
    const auto [x, y] = line.point(step);
    set_pixel(static_cast<int>(x), static_cast<int>(y), colour);
  }
}

void draw_box(int x1, int y1, int x2, int y2, int colour) {
  draw_line(x1, y1, x2, y1, colour);
  draw_line(x1, y2, x2, y2, colour);
  draw_line(x1, y1, x1, y2, colour);
  draw_line(x2, y1, x2, y2, colour);
}

void fill_box(int x1, int y1, int x2, int y2, int colour) {
  const int left = std::max(std::min(x1, x2), 0),
            right = std::min(std::max(x1, x2), kGraphicsWidth - 1);
  const int top = std::max(std::min(y1, y2), 0),
            bottom = std::min(std::max(y1, y2), kGraphicsHeight - 1);
  Machine& machine = Machine::get();
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      pixel_at(machine.screen, x, y) = static_cast<std::uint8_t>(colour & 3);
  machine.changed();
}

void flood_fill(int x, int y, int colour, int border) {
  Machine& machine = Machine::get();
  for (const int at : region_of(machine.screen, x, y, border & 3))
    machine.screen.graphics[at] = static_cast<std::uint8_t>(colour & 3);
  machine.changed();
}

void flood_fill_tile(int x, int y, std::string_view tile, int border) {
  if (tile.empty()) return;
  Machine& machine = Machine::get();
  for (const int at : region_of(machine.screen, x, y, border & 3)) {
    const int px = at % kGraphicsWidth, py = at / kGraphicsWidth;
    const auto row = static_cast<unsigned char>(tile[py % tile.size()]);
    machine.screen.graphics[at] = static_cast<std::uint8_t>((row >> (6 - 2 * (px % 4))) & 3);
  }
  machine.changed();
}

int image_words(int x1, int y1, int x2, int y2) {
  const int width = std::abs(x2 - x1) + 1, height = std::abs(y2 - y1) + 1;
  return kImageHeaderWords + (width * height + kPixelsPerWord - 1) / kPixelsPerWord;
}

void copy_image(int x1, int y1, int x2, int y2, std::span<std::int16_t> buffer) {
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  const int width = std::abs(x2 - x1) + 1, height = std::abs(y2 - y1) + 1;
  if (buffer.size() < static_cast<std::size_t>(image_words(x1, y1, x2, y2))) {
    Machine::get().log("error image buffer too small");
    if (buffer.size() >= kImageHeaderWords) buffer[0] = buffer[1] = 0;
    return;
  }
  std::fill(buffer.begin(), buffer.end(), 0);
  buffer[0] = static_cast<std::int16_t>(width);
  buffer[1] = static_cast<std::int16_t>(height);
  for (int i = 0; i < width * height; ++i) {
    const int colour = get_pixel(left + i % width, top + i / width);
    auto& word = buffer[kImageHeaderWords + i / kPixelsPerWord];
    word = static_cast<std::int16_t>(word | (colour << (2 * (i % kPixelsPerWord))));
  }
}

void put_image(int x, int y, std::span<const std::int16_t> buffer, PutMode mode) {
  if (buffer.size() < kImageHeaderWords) return;
  const int width = buffer[0], height = buffer[1];
  if (width <= 0 || height <= 0) return;
  if (buffer.size() <
      static_cast<std::size_t>(kImageHeaderWords +
                               (width * height + kPixelsPerWord - 1) / kPixelsPerWord))
    return;
  Machine& machine = Machine::get();
  for (int i = 0; i < width * height; ++i) {
    const int px = x + i % width, py = y + i / width;
    if (!on_screen(px, py)) continue;
    const int colour =
        (static_cast<std::uint16_t>(buffer[kImageHeaderWords + i / kPixelsPerWord]) >>
         (2 * (i % kPixelsPerWord))) &
        3;
    std::uint8_t& target = pixel_at(machine.screen, px, py);
    target = static_cast<std::uint8_t>(mode == PutMode::Xor ? target ^ colour : colour);
  }
  machine.changed();
}

}  // namespace platform
