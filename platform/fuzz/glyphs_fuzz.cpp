// Fuzzes the glyph file and the turtle interpreter: the input is a GLYPHSET.DAT, whose pictures
// are drawn as cards at places all over (and partly off) the screen, and then as one turtle
// string of its own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cardkit.h"
#include "files.h"
#include "fuzz_machine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::use_headless_machine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> items = platform::parse_items(text, 17);
  RankGlyphs rank_glyphs;
  SuitGlyphs suit_glyphs;
  for (std::size_t i = 0; i < items.size(); ++i)
    (i < 13 ? rank_glyphs[i + 1] : suit_glyphs[i - 12]) = items[i];

  platform::screen_graphics();
  static constexpr Integer kPlaces[][2] = {{0, 0}, {286, 172}, {150, 90}, {-20, -10}, {300, 190}};
  const Text monitor_type = size % 2 ? "COM" : "COLB";
  for (Integer rank = 1; rank <= 13; ++rank) {
    const Integer suit = static_cast<Integer>(1 + rank % 4);
    const auto& place = kPlaces[rank % 5];
    PUTCARD(suit, place[0], place[1], 3, monitor_type, rank, rank_glyphs, suit_glyphs);
  }
  platform::turtle(text);
  for (int y = 0; y < 200; y += 7)
    for (int x = 0; x < 320; x += 7) fuzz::require(platform::get_pixel(x, y) < 4);
  return 0;
}
