// Golf's values for the shared start-up, and its instruction page.
#pragma once

#include "game.h"

namespace golf {

extern const shell::GameValues kGolfValues;

}  // namespace golf
