// GETDRAW: the thirteen rank pictures and four suit shapes read from GLYPHSET.DAT.
#include "cardkit.h"

void GETDRAW(RankGlyphs& rank_glyphs, SuitGlyphs& suit_glyphs) {
  // A short file leaves the missing pictures empty: those cards are drawn without them.
  const auto items = platform::read_items("GLYPHSET.DAT", 17).value_or(std::vector<std::string>{});
  const auto item = [&](std::size_t index) { return index < items.size() ? items[index] : Text(); };
  rank_glyphs[0].clear();
  suit_glyphs[0].clear();
  for (std::size_t rank = 1; rank <= 13; ++rank) rank_glyphs[rank] = item(rank - 1);
  for (std::size_t suit = 1; suit <= 4; ++suit) suit_glyphs[suit] = item(12 + suit);
}
