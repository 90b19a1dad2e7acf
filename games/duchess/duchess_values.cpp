// Grand Duchess's values for the shared start-up, and its instruction page.
#include "duchess_values.h"

#include <array>
#include <string_view>

#include "duchess_rules.h"

namespace duchess {
namespace {

constexpr std::array<std::string_view, 14> kInstructionPage = {
    " The object of play is to build up the",
    " ace foundations from ace to king, and",
    " king foundations from king to ace.   ",
    "                                      ",
    " Cards will be dealt in groups of five",
    " cards, four up and one down. The top ",
    " cards of each pile are available for ",
    " play on the foundations.  When the   ",
    " hand is exhausted you will be able to",
    " 'scavenge' the fifth pile.  You may  ",
    " play from the tableau at this time   ",
    " also.  You will get three redeals.   ",
    "",
    " Press any key to continue...",
};

// Bytes 160, 160, 160, 15, 15, 15: three rows of colour-2 pairs, then three of colour-3 pairs
// two pixels further right.
constexpr std::string_view kBackTile = "\xA0\xA0\xA0\x0F\x0F\x0F";

}  // namespace

const shell::GameValues kDuchessValues = {
    .title = "Grand Duchess - Solitaire",
    .title_column = 8,
    .packs = kPacks,
    .arrows = shell::ArrowTexts::All,
    .back_tile = kBackTile,
    .arrow_image_top = 0,
    .instructions = kInstructionPage,
    .resume = shell::Resume::AtKeyWait,
    .win_text = "You won!",
};

}  // namespace duchess
