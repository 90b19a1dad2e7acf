// The texts of Golf's five complaints.
#pragma once

#include "card_words.h"
#include "game.h"
#include "golf_rules.h"

namespace golf {

// Complaint `code` about `table` as it stands; the fifth names the two ranks that do not fit.
shell::MessageLines message_lines(Integer code, const GolfTable& table,
                                  const shell::RankWords& rank_names);

}  // namespace golf
