// The texts of Monte Carlo's four complaints about a mark.
#pragma once

#include "cardkit.h"
#include "game.h"

namespace monte {

// The two lines of complaint `code` (1 to 4); no lines for any other code.
shell::MessageLines message_lines(Integer code);

}  // namespace monte
