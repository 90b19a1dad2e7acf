// PICKLIST: draws the framed menu with its date, title and clock, and answers the keys.
#include "picklist.h"

#include "answer_screens.h"
#include "launcher_pointer.h"
#include "picklist_layout.h"
#include "text_colours.h"

namespace launcher {

namespace {

// The rows stack without gaps: the top at list_top, a blank row, then each entry at list_top + 2 *
// entry with a blank row under it. For two entries list_top is 15, the entries are on 17 and 19,
// the last blank row is 20 and the bottom edge is 21.
void draw_frame(const PicklistLayout& layout, const std::vector<Text>& names) {
  const int side_column = layout.list_left - 1;
  platform::locate(layout.list_top, side_column);
  platform::write_line(frame_top(layout));
  platform::locate(layout.list_top + 1, side_column);
  platform::write_line(frame_blank(layout));
  for (int entry = 1; entry <= layout.entry_count; ++entry) {
    const Text& text = names[static_cast<std::size_t>(entry - 1)];
    const int row = layout.entry_row(entry);
    platform::locate(row, side_column);
    // This part stops just before list_right, so the right side is placed by its own locate.
    platform::write_text(entry_row_start(layout, entry, text));
    platform::locate(row, layout.list_right);
    platform::write_line(frame_side_right());
    platform::locate(row + 1, side_column);
    platform::write_line(frame_blank(layout));
  }
  platform::locate(layout.bottom_row(), side_column);
  platform::write_line(frame_bottom(layout));
}

// Sets or removes the highlight, depending on the colours the caller has set. Both passes write
// the same text and so cover the same cells.
void write_entry_line(const PicklistLayout& layout, const std::vector<Text>& names, int entry) {
  platform::locate(layout.entry_row(entry), layout.list_left + 2);
  platform::write_line(entry_line(layout, entry, names[static_cast<std::size_t>(entry - 1)]));
}

// Keeps the clock on row 1 running while no key is pending.
std::string wait_for_key() {
  std::string key;
  do {
    // The clock is written in whatever colours are current, so callers set yellow on blue before
    // waiting.
    platform::locate(1, kClockColumn);
    platform::write_text(platform::time_text());
    key = platform::read_key();
  } while (key.empty());
  return key;
}

}  // namespace

void PICKLIST(const Text& title, const std::vector<Text>& names, Integer& choice) {
  using namespace text_colours;
  platform::set_text_colours(kYellow, kBlue);
  platform::set_border(kLightCyan);
  const PicklistLayout layout = picklist_layout(names);
  // An empty list still draws one blank entry; give it a text to read.
  std::vector<Text> shown_names = names;
  // It also drops names past entry_count, so that every index entry - 1 used below is valid.
  shown_names.resize(static_cast<std::size_t>(layout.entry_count));
  platform::clear_screen();

  platform::locate(1, 1);
  platform::write_text(platform::date_text());
  platform::locate(1, kTitleColumn);
  platform::write_text(shown_title(title));

  platform::set_text_colours(kLightRed, kBlack);
  draw_frame(layout, shown_names);
  platform::set_text_colours(kYellow, kBlue);
  platform::locate(layout.prompt_row(), layout.list_left);
  platform::write_text(Text(kPrompt));

  show_answers(picklist_answers(layout));
  // The incoming value of choice is not read; the list starts on entry 1.
  int highlighted = 1;
  for (;;) {
    platform::set_text_colours(kLightRed, kMagenta);
    write_entry_line(layout, shown_names, highlighted);
    PickStep step;
    do {
      // Needed for the clock, and these are also the colours left on return.
      platform::set_text_colours(kYellow, kBlue);
      step = answer_key(layout, highlighted, wait_for_key());
      if (step.action == PickAction::Choose) {
        choice = static_cast<Integer>(step.choice);
        return;
      }
      platform::set_text_colours(kLightRed, kBlack);
    } while (step.action == PickAction::Ignore);
    // The old entry must be redrawn before highlighted changes, or it would stay lit.
    write_entry_line(layout, shown_names, highlighted);
    highlighted = step.choice;
  }
}

}  // namespace launcher
