// The start-up every game program shares, and the instructions prompt that follows it.
#include <array>
#include <string>

#include "message_window.h"
#include "shell.h"

#ifndef CARDHALL_VERSION
#define CARDHALL_VERSION "0"
#endif

namespace shell {
namespace {

constexpr char kCharRightArrow = 26;
constexpr char kCharLeftArrow = 27;
constexpr char kCharDownArrow = 25;
constexpr char kCharUpArrow = 24;
constexpr char kCharCursorLeft = 29;

// Row 2 from column 10; nothing else reads it.
constexpr std::string_view kCreditLine = "CARDHALL " CARDHALL_VERSION ", MIT licence";
static_assert(kCreditLine.size() <= 31, "the credit line must fit row 2 from column 10");

// Where the down-arrow character is written to be captured as the cursor image.
constexpr int kCaptureRow = 1, kCaptureColumn = 39;

constexpr std::array<std::string_view, 2> kQuestionLines = {"Do you want", "instructions? "};

// Programs end with this status after reporting a missing file.
constexpr int kMissingFileStatus = 1;

}  // namespace

// A data file that is there but cannot be read is of no more use than a missing one, and is
// reported the same way rather than played without.
void Shell::require_data_file(const Text& name, const Text& shown_name) {
  Integer found = kFalse;
  EXIST(name, found);
  if (found == kFalse || !platform::is_readable_file(name)) report_missing(shown_name);
}

void Shell::report_missing(const Text& shown_name) {
  open_window();
  NOFILE(shown_name);
  platform::end_program(kMissingFileStatus);
}

void Shell::start_up() {
  platform::screen_graphics();
  platform::clear_function_keys();

  state_.window_top = 3;
  state_.window_left = 8;
  state_.window_bottom = 9;
  state_.window_right = 30;
  state_.window_buffer.assign(window_buffer_words(state_.window_left, state_.window_top,
                                                  state_.window_right, state_.window_bottom),
                              0);

  require_data_file("VIDEOCFG.DAT", "Videocfg.dat");
  CARDCOLR(state_.monitor_type, state_.card_colour);

  platform::locate(1, values_.title_column);
  platform::show_cursor(false);
  platform::write_line(values_.title);
  platform::locate(2, 10);
  platform::write_line(kCreditLine);

  state_.arrow_right = Text(1, kCharRightArrow);
  state_.arrow_left = Text(1, kCharLeftArrow);
  if (values_.arrows == ArrowTexts::All) {
    state_.arrow_down = Text(1, kCharDownArrow);
    state_.arrow_up = Text(1, kCharUpArrow);
  }

  state_.back_tile = Text(values_.back_tile);
  if (values_.arrow_image_top != kNoArrowImage) {
    const int x1 = 8 * (kCaptureColumn - 1), x2 = x1 + 7, y2 = 8 * kCaptureRow - 1;
    platform::locate(kCaptureRow, kCaptureColumn);
    platform::write_text(Text(1, kCharDownArrow));
    state_.arrow_image.assign(platform::image_words(x1, values_.arrow_image_top, x2, y2), 0);
    platform::copy_image(x1, values_.arrow_image_top, x2, y2, state_.arrow_image);
    // Back over the arrow, then a blank on it; written apart so that the blank is not wrapped
    // to the next row from the last columns.
    platform::write_text(Text(1, kCharCursorLeft));
    platform::write_line(" ");
  }
  game_.prepare(*this);

  require_data_file("GLYPHSET.DAT", "Glyphset.dat");
  GETDRAW(state_.rank_glyphs, state_.suit_glyphs);
}

void Shell::instructions() {
  open_window();
  // A click on the question is Y; anywhere else on the screen it is an answer other than Y.
  AnswerScreen question{{}, "n"};
  for (int line = 0; line < static_cast<int>(kQuestionLines.size()); ++line) {
    const int row = state_.window_top + 3 + line, column = state_.window_left + 3;
    const Text text(kQuestionLines[static_cast<std::size_t>(line)]);
    write_in_window(row, column, text);
    question.buttons.push_back({text_rect(row, column, text), "y"});
  }
  pointer_.show_answers(std::move(question));
  Text answer;
  GETANS(answer);
  UPS(answer);
  if (answer != "Y") {
    clear_window();
    return;
  }
  // The first line does not fit the rest of row 3 and so starts the page at row 4, column 1.
  platform::locate(3, 5);
  for (std::string_view line : values_.instructions) platform::write_line(line);
  // Any key continues: a click anywhere is Enter.
  pointer_.show_answers({{}, "\r"});
  GETANS(answer);
  // Saves the page beneath a fresh window, so that closing the next notice shows the page.
  open_window();
}

}  // namespace shell
