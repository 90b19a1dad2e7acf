// Monte Carlo's values for the shared start-up, and its instruction page.
#include "monte_values.h"

#include <array>
#include <string_view>

namespace monte {
namespace {

// Supplies the constants that adapt the shared start-up to this game, with the instruction page
// kept local to the file and reached only through kMonteValues.
constexpr std::array<std::string_view, 13> kInstructionPage = {
    " The object of play is remove all 52  ", " cards in pairs.                      ",
    "                                      ", " Pairs are two cards of the same rank ",
    " regardless of suit that are adjacent ", " either horizontally, vertically or   ",
    " diagonally.                          ", "                                      ",
    " After playing off whichever pairs you", " choose, press N to consolidate the   ",
    " cards and deal out additional cards. ", "",
    " Press any key to continue...",
};

}  // namespace

// A namespace-scope const is local to its file by default; the extern declaration in the included
// header lets other files link to it.
const shell::GameValues kMonteValues = {
    .title = "Monte Carlo - Solitaire",
    .title_column = 9,
    .packs = 1,
    .arrows = shell::ArrowTexts::All,
    .back_tile = "",
    .arrow_image_top = 1,
    .instructions = kInstructionPage,
    .resume = shell::Resume::AtKeyWait,
};

}  // namespace monte
