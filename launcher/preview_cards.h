// The monitor screen's two preview cards, an ace of hearts and an ace of spades.
#pragma once

#include <string_view>

namespace launcher {

// Draws both cards over their old selves in the colours `current_value` gives a real card.
void draw_preview_cards(std::string_view current_value, int preview_colour);

}  // namespace launcher
