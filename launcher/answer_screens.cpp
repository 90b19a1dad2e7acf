// The launcher's screens as lines a click answers with.
#include "answer_screens.h"

#include <cctype>

#include "legend.h"
#include "monitor_rules.h"

namespace launcher {
namespace {

// Pairs rectangles on a screen with the keys that a click there types, so a click gives the same
// input as the keyboard. Each function builds a new AnswerScreen from layout or menu data and
// keeps no state between calls.
constexpr char kEnter[] = "\r";

}  // namespace

shell::AnswerScreen picklist_answers(const PicklistLayout& layout) {
  shell::AnswerScreen screen;
  // Inside the frame's sides, which stand at list_left and list_right.
  const int inside = layout.list_right - layout.list_left - 1;
  for (int entry = 1; entry <= layout.entry_count; ++entry) {
    // Entries count from 1 but kHotLetters from 0, so entry 1 takes the letter at index 0.
    screen.buttons.push_back(
        {shell::text_cell_rect(layout.entry_row(entry), layout.list_left + 1, inside),
         shell::Keys(1, static_cast<char>(
                            std::tolower(kHotLetters[static_cast<std::size_t>(entry - 1)])))});
  }
  screen.buttons.push_back({shell::text_cell_rect(layout.prompt_row(), layout.list_left,
                                                  static_cast<int>(kPrompt.size())),
                            kEnter});
  return screen;
}

shell::AnswerScreen information_answers() {
  return {{}, kEnter};
}

shell::AnswerScreen monitor_answers(std::string_view palette_limit) {
  shell::AnswerScreen screen;
  for (const MenuLine& line : menu_lines(palette_limit)) {
    const std::string_view key = line.text.substr(0, 1);
    // Drops lines that do not begin with an accepted digit: "Enter 0,1,2 or 3" begins with E,
    // which sorts after any digit limit.
    if (!accepted_key(key, palette_limit)) continue;
    screen.buttons.push_back(
        {shell::cell_rect(line.row, kLabelColumn, static_cast<int>(line.text.size())),
         shell::Keys(key)});
  }
  return screen;
}

}  // namespace launcher
