// Golf's values for the shared start-up, and its instruction page.
#include "golf_values.h"

#include <array>
#include <string_view>

namespace golf {
namespace {

// Supplies the constants that tell the shared shell how to present Golf: a page of fixed text
// lines and the settings record that carries them.
constexpr std::array<std::string_view, 14> kInstructionPage = {
    " The object of play is remove all of  ", " tableau cards by playing them to the ",
    " foundation.  A perfect score is zero.", "                                      ",
    " The bottom card of each tableau pile ", " may be played on the foundation      ",
    " either up or down regardless of suit.", "                                      ",
    " However, sequence of rank is not cir-", " cular.  Only a two may be played on  ",
    " an ace and nothing may be played on a", " king.                                ",
    "                                      ", " Press any key to continue...",
};

}  // namespace

// main passes this record to shell::run_game with the game object. Plays only take cards away, so
// a score runs from 35 at the deal down to 0, and Lower counts as better.
const shell::GameValues kGolfValues = {
    .title = "Golf - Solitaire",
    .title_column = 11,
    .packs = 1,
    .arrows = shell::ArrowTexts::LeftRight,
    .back_tile = "",
    .arrow_image_top = 1,
    .instructions = kInstructionPage,
    .score_better = shell::stats::Better::Lower,  // the cards left in the columns
};

}  // namespace golf
