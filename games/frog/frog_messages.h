// The texts of Frog's seven complaints.
#pragma once

#include "game.h"

namespace frog {

// The two lines of complaint `code`; no lines for a code that has no complaint.
shell::MessageLines message_lines(Integer code);

}  // namespace frog
