// The solver on a copy of a table, or of the table a deck deals, as a function a host can run in
// a thread of its own: what each game hands the shell for its verdicts.
#pragma once

#include "deck.h"
#include "solver.h"

namespace shell::solver {

template <typename Rules>
TableSolver table_solver(const typename Rules::Table& table) {
  return [table](const Limits& limits) { return solve<Rules>(table, limits); };
}

template <typename Rules>
TableSolver deck_solver(const Deck& deck) {
  return table_solver<Rules>(Rules::deal(deck));
}

}  // namespace shell::solver
