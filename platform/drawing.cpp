// Pixels, lines, boxes, flood fills and screen copies on the graphics screen, all clipped.
#include <algorithm>
#include <cstdlib>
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
  // Bresenham from the first point to the second; the style mask turns with every pixel.
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  int bit = 15;
  for (;;) {
    if (style & (1u << bit)) set_pixel(x1, y1, colour);
    bit = bit == 0 ? 15 : bit - 1;
    if (x1 == x2 && y1 == y2) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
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
