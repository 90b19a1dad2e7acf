// Frog's values for the shared start-up, and its instruction page.
#pragma once

#include "game.h"

namespace frog {

extern const shell::GameValues kFrogValues;

}  // namespace frog
