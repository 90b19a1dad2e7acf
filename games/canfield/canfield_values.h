// Canfield's values for the shared start-up, and its instruction page.
#pragma once

#include "game.h"

namespace canfield {

extern const shell::GameValues kCanfieldValues;

}  // namespace canfield
