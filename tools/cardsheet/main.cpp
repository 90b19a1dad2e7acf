// The card sheet: all 52 cards and both card backs, drawn in the scheme named in VIDEOCFG.DAT.
#include <string>

#include "cardkit.h"
#include "sheet_layout.h"

namespace {

// A face-down card as the games draw it: an outline, its inside painted with a tile.
void draw_back(int x, int y, const std::string& tile) {
  platform::draw_box(x, y, x + 33, y + 27, 1);
  platform::flood_fill_tile(x + 16, y + 16, tile, 1);
}

std::string tile_of(std::initializer_list<unsigned char> rows) {
  return std::string(rows.begin(), rows.end());
}

}  // namespace

int main() {
  platform::screen_graphics();
  // Both files are tested first, so that one look tells everything that is missing.
  bool missing = false;
  for (const Text name : {"VIDEOCFG.DAT", "GLYPHSET.DAT"}) {
    Integer found = kFalse;
    EXIST(name, found);
    if (found == kFalse) {
      platform::write_line(name + " not found.");
      missing = true;
    }
  }
  if (missing) {
    DELAY(2);
    platform::end_program(1);
  }

  Text monitor_type;
  Integer card_colour = 0;
  CARDCOLR(monitor_type, card_colour);
  RankGlyphs rank_glyphs;
  SuitGlyphs suit_glyphs;
  GETDRAW(rank_glyphs, suit_glyphs);

  const std::string caption = "Card sheet: " + monitor_type;
  platform::locate(1, caption.size() < 40 ? static_cast<int>(40 - caption.size()) / 2 + 1 : 1);
  platform::write_text(caption.substr(0, 40));

  for (Integer suit = 1; suit <= 4; ++suit) {
    for (Integer rank = 1; rank <= 13; ++rank) {
      const int place = cardsheet::card_place(suit, rank);
      const auto x = static_cast<Integer>(cardsheet::place_x(place));
      const auto y = static_cast<Integer>(cardsheet::place_y(place));
      PUTCARD(suit, x, y, card_colour, monitor_type, rank, rank_glyphs, suit_glyphs);
    }
  }
  // Canfield and Grand Duchess paint their backs in bands three rows high, Frog in two.
  draw_back(cardsheet::place_x(cardsheet::kBandBackPlace),
            cardsheet::place_y(cardsheet::kBandBackPlace), tile_of({160, 160, 160, 15, 15, 15}));
  draw_back(cardsheet::place_x(cardsheet::kSquareBackPlace),
            cardsheet::place_y(cardsheet::kSquareBackPlace), tile_of({160, 160, 15, 15}));

  Text answer;
  GETANS(answer);
  platform::end_program(0);
}
