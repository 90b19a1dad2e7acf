// The window's place and size, handed to the program that replaces this one.
#include "window_geometry.h"

#include <charconv>

namespace platform {
namespace {

// Turns a geometry into one line of text and back. The reader takes four integers off the front in
// the order the writer puts them, then the closing word.
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 16384;

// Consumes the number and its comma: "640,400,window" gives 640 and leaves "400,window". A leading
// space, a plus sign or an overflow fails.
bool read_int(std::string_view& text, int& value) {
  const char* end = text.data() + text.size();
  const auto [next, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{}) return false;
  text.remove_prefix(static_cast<std::size_t>(next - text.data()));
  if (text.empty() || text.front() != ',') return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

std::string format_window_geometry(const WindowGeometry& geometry) {
  return std::to_string(geometry.x) + ',' + std::to_string(geometry.y) + ',' +
         std::to_string(geometry.width) + ',' + std::to_string(geometry.height) + ',' +
         (geometry.fullscreen ? "fullscreen" : "window");
}

std::optional<WindowGeometry> parse_window_geometry(std::string_view text) {
  WindowGeometry geometry;
  if (!read_int(text, geometry.x) || !read_int(text, geometry.y) ||
      !read_int(text, geometry.width) || !read_int(text, geometry.height)) {
    return std::nullopt;
  }
  // The whole remainder must match, so text after the word is refused.
  if (text == "fullscreen") {
    geometry.fullscreen = true;
  } else if (text != "window") {
    return std::nullopt;
  }
  // Both limits are themselves accepted; x and y have no bounds and may be negative.
  for (const int side : {geometry.width, geometry.height}) {
    if (side < kSmallestSide || side > kLargestSide) return std::nullopt;
  }
  return geometry;
}

}  // namespace platform
