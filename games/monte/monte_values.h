// Monte Carlo's values for the shared start-up, and its instruction page.
#pragma once

#include "game.h"

namespace monte {

extern const shell::GameValues kMonteValues;

}  // namespace monte
