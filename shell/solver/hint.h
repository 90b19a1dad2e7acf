// The hint for a table: the play it offers and how that play's keys split into the cursor walk
// the host types for the player and the keys the player then presses.
#pragma once

#include <cstdint>

#include "plays.h"

namespace shell::solver {

enum class HintKind : std::uint8_t {
  WinningLine,  // the next play of a line that wins
  BestLooking,  // no winning line is known: the best-looking allowed play
  TurnTheHand,  // no card moves: only the hand (or stock) turns
  NoMove,       // nothing is allowed at all
};

struct Hint {
  HintKind kind = HintKind::NoMove;
  Play play;  // NoMove: none
  Keys walk;  // the leading keys of play.keys that only walk the cursor (the game ignores nothing)
  Keys rest;  // the keys that then make the play, from where the walk leaves the cursor
};

}  // namespace shell::solver
