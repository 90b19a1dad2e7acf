// The preview cards: upright 27 x 36 faces with a filled suit shape and the letter A, coloured
// the way PUTCARD colours a real card of the palette shown.
#include "preview_cards.h"

#include <string>

#include "cardkit.h"
#include "monitor_rules.h"

namespace launcher {

namespace {

constexpr std::string_view kHeartShape = "BD5E3R3F3D4G8H8U4E3R3F3";
constexpr std::string_view kSpadeShape = "F9D3G3L2H1L2F4L10E4L2G1L2H3U3E9";
constexpr std::string_view kAceShape = "BD1BR4G2D4R1U4E2D1R1D5R1U4BG2L2";

constexpr int kHeartColour = 2;
constexpr int kSpadeColour = 0;

// Pen colour, a blind move to (x, y), then the shape.
void draw_shape(int colour, int x, int y, std::string_view shape) {
  std::string commands(1, 'C');
  commands += std::to_string(colour);
  commands += "BM";
  commands += std::to_string(x);
  commands += ',';
  commands += std::to_string(y);
  commands += shape;
  platform::turtle(commands);
}

}  // namespace

void draw_preview_cards(std::string_view current_value, int preview_colour) {
  platform::fill_box(90, 5, 116, 40, preview_colour);
  draw_shape(heart_ace_colour(current_value), 90, 5, kAceShape);
  draw_shape(kHeartColour, 103, 15, kHeartShape);
  platform::flood_fill(98, 25, kHeartColour, kHeartColour);

  platform::fill_box(210, 5, 236, 40, preview_colour);
  draw_shape(kSpadeColour, 210, 5, kAceShape);
  draw_shape(kSpadeColour, 223, 15, kSpadeShape);
  platform::flood_fill(218, 25, kSpadeColour, kSpadeColour);
}

}  // namespace launcher
