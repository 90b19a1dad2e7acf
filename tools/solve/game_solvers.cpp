// The games' rules, one line each, and the lookup by name or title.
#include "game_solvers.h"

#include <array>

#include "canfield_tuning.h"
#include "duchess_tuning.h"
#include "frog_tuning.h"
#include "game_registry.h"
#include "golf_tuning.h"
#include "monte_plays.h"
#include "solver.h"

namespace solve {

namespace {

// Each game's table has its own type; this wrapper hides it, so that every instance has the one
// signature a GameSolver's function pointer can hold.
template <typename Rules>
shell::solver::Answer solve_deal(const shell::Deck& deck, const shell::solver::Limits& limits) {
  return shell::solver::solve<Rules>(Rules::deal(deck), limits);
}

template <typename Rules>
constexpr GameSolver game(std::string_view name) {
  return {name, Rules::kPacks, &solve_deal<Rules>};
}

// In the launcher's menu order.
constexpr std::array kGames = {
    game<canfield::CanfieldRules>("canfield"),
    game<golf::GolfRules>("golf"),
    game<monte::MonteRules>("monte"),
    game<duchess::DuchessRules>("duchess"),
    game<frog::FrogRules>("frog"),
};

// Compares ASCII letters without regard to case and independently of the locale; other characters
// must match exactly.
bool same_letters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::span<const GameSolver> game_solvers() {
  return kGames;
}

// The pointer leads into the static table, so it stays valid and callers need not free it. A title
// is looked up in the registry and counts only for the entry whose name is this solver's.
const GameSolver* find_game_solver(std::string_view name) {
  for (const GameSolver& solver : kGames) {
    if (same_letters(name, solver.name)) return &solver;
    for (const game_registry::Game& entry : game_registry::kGames) {
      if (entry.name == solver.name && same_letters(name, entry.title)) return &solver;
    }
  }
  return nullptr;
}

}  // namespace solve
