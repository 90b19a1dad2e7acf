// The games the solve command knows: each game's rules handed to the generic solver.
#pragma once

#include <span>
#include <string_view>

#include "deck.h"
#include "verdict.h"

namespace solve {

struct GameSolver {
  std::string_view name;  // its directory under games/, as in "cardhall golf"
  Integer packs;
  // The deal of `deck` (positions 1 to N), searched within `limits`.
  shell::solver::Answer (*solve)(const shell::Deck& deck, const shell::solver::Limits& limits);
};

std::span<const GameSolver> game_solvers();
// By its name or its title, in any letter case; nullptr for none.
const GameSolver* find_game_solver(std::string_view name);

}  // namespace solve
