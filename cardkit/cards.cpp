// WHATCARD and PUTCARD: card numbers split into suit and rank, and face-up cards drawn.
#include <string>
#include <vector>

#include "cardkit.h"

namespace {

// Numbers in the turtle strings are written with a leading blank, as the language allows.
std::string number(int value) {
  std::string text(1, ' ');
  text += std::to_string(value);
  return text;
}

// Whether the region around (x, y) bounded by `border` stays inside the card at (left, top).
// A glyph file whose suit shape leaves a gap must not flood the table around the card.
bool enclosed_in_card(int x, int y, int border, int left, int top) {
  constexpr int kWidth = 34, kHeight = 28;
  std::vector<bool> seen(kWidth * kHeight, false);
  std::vector<std::pair<int, int>> pending{{x, y}};
  while (!pending.empty()) {
    const auto [px, py] = pending.back();
    pending.pop_back();
    if (px < left || px >= left + kWidth || py < top || py >= top + kHeight) return false;
    const int at = (py - top) * kWidth + (px - left);
    if (seen[at] || platform::get_pixel(px, py) == border) continue;
    seen[at] = true;
    pending.insert(pending.end(), {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}});
  }
  return true;
}

}  // namespace

void WHATCARD(Integer& suit, const Integer& card, Integer& rank) {
  const Integer whole = card;  // card may be one of the out-arguments
  suit = static_cast<Integer>(whole / 100);
  rank = static_cast<Integer>(whole - 100 * suit);
}

void PUTCARD(const Integer& suit, const Integer& x, const Integer& y, const Integer& card_colour,
             const Text& monitor_type, const Integer& rank, const RankGlyphs& rank_glyphs,
             const SuitGlyphs& suit_glyphs) {
  // Red suits are drawn in colour 2, black ones in colour 0.
  int colour = suit < 3 ? 2 : 0;
  platform::fill_box(x, y, x + 33, y + 27, card_colour);
  const std::string& suit_shape = suit >= 0 && suit < 5 ? suit_glyphs[suit] : suit_glyphs[0];
  platform::turtle("BM" + number(x + 17) + "," + number(y + 5) + "C" + number(colour) + suit_shape);
  if (enclosed_in_card(x + 15, y + 15, colour, x, y))
    platform::flood_fill(x + 15, y + 15, colour, colour);
  // A composite monitor blurs coloured strokes: its rank pictures are black.
  if (monitor_type == "COM") colour = 0;
  const std::string& rank_picture = rank >= 0 && rank < 14 ? rank_glyphs[rank] : rank_glyphs[0];
  std::string commands(1, 'C');
  commands += number(colour);
  commands += "BM";
  commands += number(x);
  commands += ',';
  commands += number(y);
  commands += rank_picture;
  platform::turtle(commands);
}
