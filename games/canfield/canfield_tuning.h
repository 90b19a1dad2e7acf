// What Canfield tells the solver beyond its plays: that the best-looking play is worth trying
// along whole lines first.
#pragma once

#include "canfield_plays.h"
#include "solver.h"

template <>
struct shell::solver::Tuning<canfield::CanfieldRules> {
  // The hand goes round again and again, so a line that strays early has a vast tree below it.
  static constexpr bool kFirstTries = true;
};
