// Canfield's values for the shared start-up, and its instruction page.
#include "canfield_values.h"

#include <array>
#include <string_view>

namespace canfield {
namespace {

constexpr std::string_view kBlankLine = "                                      ";

constexpr std::array<std::string_view, 17> kInstructionPage = {
    " The object of play is to build up the",  " foundations in suit until each  pile ",
    " is 13 cards, aces following kings.   ",  kBlankLine,
    " Tableau cards may be played on each  ",  " other in alternate colors.  An entire",
    " pile must be moved as a unit when    ",  " building.  Spaces in the tableau are ",
    " filled from the reserve.  When the   ",  " the reserve is exhausted spaces may be",
    " filled from the hand or wastepile, but", " you are not required to do so.       ",
    " The foundations are filled from the  ",  " top card of the piles, hand, wastepile",
    " or reserve.                          ",  kBlankLine,
    " Press any key to continue...",
};

// The card back's paint: three rows of colour-2 pairs, then three of colour-3 pairs offset by two
// pixels (bytes 160, 160, 160, 15, 15, 15).
constexpr std::string_view kBackTile = "\xA0\xA0\xA0\x0F\x0F\x0F";

}  // namespace

const shell::GameValues kCanfieldValues = {
    .title = "Canfield - Solitaire",
    .title_column = 10,
    .packs = 1,
    .arrows = shell::ArrowTexts::All,
    .back_tile = kBackTile,
    .arrow_image_top = shell::kNoArrowImage,
    .instructions = kInstructionPage,
};

}  // namespace canfield
