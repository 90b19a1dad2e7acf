// The texts of Grand Duchess's four complaints.
#pragma once

#include "game.h"

namespace duchess {

// The lines of complaint `code` (1 to 4); none for any other code.
shell::MessageLines message_lines(Integer code);

}  // namespace duchess
