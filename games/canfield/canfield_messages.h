// The texts of Canfield's ten complaints.
#pragma once

#include "canfield_rules.h"
#include "card_words.h"
#include "game.h"

namespace canfield {

// Complaint `code` about `table` as it stands when the command is refused; the seventh names the
// starting rank, the eighth and ninth the two ranks that do not follow each other.
shell::MessageLines message_lines(Integer code, const CanfieldTable& table,
                                  const shell::RankWords& rank_names);

}  // namespace canfield
