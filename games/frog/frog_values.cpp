// Frog's values for the shared start-up, and its instruction page.
#include "frog_values.h"

#include <array>
#include <string_view>

namespace frog {
namespace {

constexpr std::array<std::string_view, 17> kInstructionPage = {
    " The object of play is to build up the ", " eight foundations from ace to king    ",
    " regardless of suit.                   ", "                                       ",
    " The layout consists of a reserve, the ", " hand and five wastepiles.  The reserve",
    " is 13 cards less the aces which have  ", " been placed on the foundations.  The  ",
    " hand cards are turned up one by one   ", " and must be played to the foundations ",
    " in ascending order or to any of the   ", " five wastepiles, without restriction. ",
    " However, once played to a wastepile,  ", " a card may not be moved except to a   ",
    " foundation.                           ", "                                       ",
    " Press any key to continue...",
};

// The face-down hand card's paint: bands two rows high of colour-2 pairs, then colour-3 pairs.
constexpr char kBackTile[] = {static_cast<char>(160), static_cast<char>(160), 15, 15};

}  // namespace

const shell::GameValues kFrogValues = {
    .title = "Frog - Solitaire",
    .title_column = 12,
    .packs = 2,
    .arrows = shell::ArrowTexts::All,
    .back_tile = std::string_view(kBackTile, sizeof kBackTile),
    .arrow_image_top = 1,
    .instructions = kInstructionPage,
};

}  // namespace frog
