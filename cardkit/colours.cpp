// CARDCOLR: the colour scheme named in VIDEOCFG.DAT applied to the graphics screen.
#include "cardkit.h"

namespace {

struct Scheme {
  const char* word;
  int palette;
  bool colour1_light_grey;
  Integer card_colour;
};

// In the order the words are compared; a word that is none of them takes kOtherScheme.
constexpr Scheme kSchemes[] = {
    {"COM", 1, false, 3}, {"COLG", 0, false, 1}, {"COLB", 0, false, 3}, {"EGA", 0, true, 1}};
constexpr Scheme kOtherScheme = {"", 1, false, 3};

}  // namespace

void CARDCOLR(Text& monitor_type, Integer& card_colour) {
  // An empty or unreadable file reads as the empty word, which gets the fallback scheme.
  const auto items = platform::read_items("VIDEOCFG.DAT", 1);
  monitor_type = items && !items->empty() ? items->front() : Text();
  const Scheme* scheme = &kOtherScheme;
  for (const Scheme& candidate : kSchemes) {
    if (monitor_type == candidate.word) {
      scheme = &candidate;
      break;
    }
  }
  platform::set_graphics_colours(0, scheme->palette);
  // On a display that cannot re-map, "EGA" keeps palette 0's own colour 1 (green).
  if (scheme->colour1_light_grey) platform::remap_colour(1, 7);
  card_colour = scheme->card_colour;
}
