// What Grand Duchess tells the solver beyond its plays: that the best-looking play is worth
// trying along whole lines first.
#pragma once

#include "duchess_plays.h"
#include "solver.h"

template <>
struct shell::solver::Tuning<duchess::DuchessRules> {
  // A card sent the wrong way early, or a group dealt too soon, shows only at a redeal.
  static constexpr bool kFirstTries = true;
};
