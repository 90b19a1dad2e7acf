// Where a click answers on each of the launcher's screens, from the same layout the drawing
// uses: the menu's entries, the information page, the monitor screen's lines.
#pragma once

#include <string_view>

#include "answer_screen.h"
#include "picklist_layout.h"

namespace launcher {

// Each entry's row inside the frame types its letter (in lower case: either case chooses);
// the prompt line types Enter, which chooses the entry highlighted.
shell::AnswerScreen picklist_answers(const PicklistLayout& layout);
// Any key leaves the page: a click anywhere is Enter.
shell::AnswerScreen information_answers();
// Each line that starts with its digit (leave, and the palettes up to palette_limit) types it.
shell::AnswerScreen monitor_answers(std::string_view palette_limit);

}  // namespace launcher
