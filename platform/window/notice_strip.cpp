// The host's notice drawn along the window's bottom edge.
#include "notice_strip.h"

#include <algorithm>

#include "../font/font.h"

namespace platform {
namespace {

constexpr int kGlyph = 8;
// A line is its glyphs with a pixel of the glyphs' scale above and below; the band has two more
// at either end of the line.
constexpr int kLineHeight = kGlyph + 2, kEndPadding = 2;

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  for (;;) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

NoticeLayout notice_layout(std::string_view text, int window_width, int window_height) {
  NoticeLayout layout;
  if (text.empty() || window_width <= 0 || window_height <= 0) return layout;
  const PixelRect picture = picture_area(letterbox_4_3(window_width, window_height));
  const int below = window_height - (picture.y + picture.height);
  layout.lines = lines_of(text);
  // One line where the border below the picture is lower than a line (the smallest windows)
  // would cover the picture's bottom rows: it shows in the title only. Several lines (the help)
  // grow over the picture anyway, at the player's asking.
  if (layout.lines.size() == 1 && below < kLineHeight) return NoticeLayout{};
  std::size_t longest = 0;
  for (const std::string& line : layout.lines) longest = std::max(longest, line.size());
  const auto width_at = [&](int scale) {
    return (static_cast<int>(longest) * kGlyph + 2 * kEndPadding) * scale;
  };
  layout.scale = std::max(1, below / (kLineHeight + 2));
  while (layout.scale > 1 && width_at(layout.scale) > window_width) --layout.scale;
  const int fitting = std::max(0, window_width / layout.scale - 2 * kEndPadding) / kGlyph;
  for (std::string& line : layout.lines)
    if (static_cast<int>(line.size()) > fitting) line.resize(static_cast<std::size_t>(fitting));
  longest = std::min(longest, static_cast<std::size_t>(fitting));
  const int line_height = kLineHeight * layout.scale;
  const int height = std::min(window_height, line_height * static_cast<int>(layout.lines.size()));
  // The last line in the middle of the space below the picture, or on the window's edge when
  // the space is smaller than a line.
  const int bottom =
      std::min(window_height,
               picture.y + picture.height + std::max(0, below - line_height) / 2 + line_height);
  layout.band.width = std::min(window_width, width_at(layout.scale));
  layout.band.height = height;
  layout.band.x = (window_width - layout.band.width) / 2;
  layout.band.y = std::max(0, bottom - height);
  return layout;
}

void draw_notice(const NoticeLayout& layout, const PixelTarget& target) {
  const PixelRect& band = layout.band;
  if (band.width <= 0 || band.height <= 0) return;
  const auto put = [&](int x, int y, std::uint32_t rgb) {
    if (x >= 0 && y >= 0 && x < target.width && y < target.height)
      target.pixels[static_cast<std::size_t>(y) * target.stride + x] = rgb;
  };
  for (int y = band.y; y < band.y + band.height; ++y)
    for (int x = band.x; x < band.x + band.width; ++x) put(x, y, kNoticeBand);
  const int scale = layout.scale;
  for (std::size_t row = 0; row < layout.lines.size(); ++row) {
    const std::string& line = layout.lines[row];
    const int top = band.y + (static_cast<int>(row) * kLineHeight + 1) * scale;
    if (top + kGlyph * scale > band.y + band.height) break;
    // Each line centred in the band.
    const int left = band.x + (band.width - static_cast<int>(line.size()) * kGlyph * scale) / 2;
    for (std::size_t at = 0; at < line.size(); ++at) {
      const std::uint8_t* glyph = kGlyphs8x8[static_cast<std::uint8_t>(line[at])];
      for (int gy = 0; gy < kGlyph; ++gy)
        for (int gx = 0; gx < kGlyph; ++gx) {
          if (!(glyph[gy] & (0x80 >> gx))) continue;
          const int x0 = left + (static_cast<int>(at) * kGlyph + gx) * scale;
          const int y0 = top + gy * scale;
          for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx) put(x0 + dx, y0 + dy, kNoticeText);
        }
    }
  }
}

}  // namespace platform
