// Grand Duchess's values for the shared start-up, and its instruction page.
#pragma once

#include "game.h"

namespace duchess {

extern const shell::GameValues kDuchessValues;

}  // namespace duchess
