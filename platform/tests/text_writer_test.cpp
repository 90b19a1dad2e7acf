// The text writer: the wrap rule, line ends, character 29, the number form, scrolling.
#include <gtest/gtest.h>

#include "cardkit.h"
#include "in_process_machine.h"
#include "machine.h"
#include "snapshot.h"

namespace {

// Row `row` (1-based) of the screen's text dump.
std::string row_text(int row) {
  const std::string dump = platform::snapshot_text(platform::Machine::get().screen);
  std::size_t at = 0;
  // Steps over one line end for each row above. The row must exist in the dump: a failed find plus
  // 1 is 0 and would start again at the top.
  for (int i = 1; i < row; ++i) at = dump.find('\n', at) + 1;
  // Should no line end follow, the length is larger than what is left and substr stops at the end
  // of the dump.
  return dump.substr(at, dump.find('\n', at) - at);
}

// From column 36 there is room for 5 characters, so "Press" fits and the cursor rests at 41, one
// past the edge. From 37 there is room for 4, and the whole word moves down. The 45 y's are longer
// than any row, so they are not moved but split, 40 and 5.
TEST(TextWriter, WrapRuleMovesATextThatDoesNotFitToTheNextRow) {
  struct Case {
    int column;
    std::string text;
    int start_row, start_column, end_row, end_column;
  };
  // On the 40-column graphics grid, from row 3.
  for (const Case& c : {Case{36, "Press", 3, 36, 3, 41}, Case{37, "Press", 4, 1, 4, 6},
                        Case{5, std::string(38, 'x'), 4, 1, 4, 39},
                        Case{1, std::string(45, 'y'), 3, 1, 4, 6}, Case{40, "z", 3, 40, 3, 41}}) {
    e2e::fresh_graphics_screen();
    platform::locate(3, c.column);
    platform::write_text(c.text);
    SCOPED_TRACE(c.text + " from column " + std::to_string(c.column));
    EXPECT_EQ(platform::cursor_row(), c.end_row);
    EXPECT_EQ(platform::cursor_column(), c.end_column);
    // Columns can be used as byte offsets here because the cells before the text are blanks of one
    // byte each.
    EXPECT_EQ(row_text(c.start_row).substr(c.start_column - 1, 1), c.text.substr(0, 1));
  }
}

// After 40 characters the cursor waits at column 41 of row 5, so the line end leads to row 6.
// Wrapping at once after the last character would put "b" on row 7.
TEST(TextWriter, LineEndAfterAFullRowDoesNotLeaveABlankRow) {
  e2e::fresh_graphics_screen();
  platform::locate(5, 1);
  platform::write_line(std::string(40, 'a'));
  platform::write_line("b");
  EXPECT_EQ(row_text(6).substr(0, 1), "b");
}

TEST(TextWriter, CharacterTwentyNineStepsBackOverTheLastCharacter) {
  e2e::fresh_graphics_screen();
  platform::locate(1, 39);
  platform::write_text("\x19");
  // 38 one-byte blanks come first, so offset 38 is column 39, though the arrow itself takes three
  // bytes in UTF-8.
  EXPECT_EQ(row_text(1).substr(38), "↓ ");
  // The cursor goes from column 40 back to 39, and the blank then wipes out the arrow.
  platform::write_text("\x1d");
  platform::write_line(" ");
  EXPECT_EQ(row_text(1), std::string(40, ' '));
  EXPECT_EQ(platform::cursor_row(), 2);
}

TEST(TextWriter, NumbersHaveASignPositionAndATrailingBlank) {
  EXPECT_EQ(platform::signed_number_text(35), " 35 ");
  EXPECT_EQ(platform::signed_number_text(0), " 0 ");
  EXPECT_EQ(platform::signed_number_text(-7), "-7 ");
  EXPECT_EQ(platform::signed_number_text(-32768), "-32768 ");
}

// The screen is filled with colour 2 first, so a blank that left its background alone would be
// noticed. Row 2, column 2 covers pixels 8 to 15 both ways, and pixel 16 must keep its 2.
TEST(TextWriter, TextReplacesWholeCellsInColourThreeOnZero) {
  e2e::fresh_graphics_screen();
  platform::fill_box(0, 0, 319, 199, 2);
  platform::locate(2, 2);
  platform::write_text(" ");
  for (int y = 8; y < 16; ++y)
    for (int x = 8; x < 16; ++x) ASSERT_EQ(platform::get_pixel(x, y), 0);
  EXPECT_EQ(platform::get_pixel(16, 8), 2);
}

TEST(TextWriter, LineEndOnTheLastRowScrollsTheScreenUp) {
  e2e::fresh_graphics_screen();
  platform::locate(25, 1);
  platform::write_text("last");
  platform::write_line();
  EXPECT_EQ(platform::cursor_row(), 25);
  EXPECT_EQ(row_text(24).substr(0, 4), "last");
  EXPECT_EQ(row_text(25), std::string(40, ' '));
}

TEST(TextWriter, TextScreenCellsTakeTheColoursInForce) {
  e2e::use_headless_machine();
  platform::screen_text();
  platform::set_text_colours(14, 1);
  platform::clear_screen();
  platform::set_text_colours(12, 5);
  platform::locate(5, 29);
  platform::write_text(" B  Golf ");
  const platform::Screen& screen = platform::Machine::get().screen;
  // Row 5 starts at cell 4 * 80. The text starts with a blank at column 29, index 28, so the B is
  // at index 29.
  EXPECT_EQ(screen.cells[4 * 80 + 29].character, 'B');
  // Background 5 in the high four bits and foreground 12 in the low four give 0x5C.
  EXPECT_EQ(screen.cells[4 * 80 + 29].attribute, 0x5C);
  EXPECT_EQ(screen.cells[4 * 80 + 27].attribute, 0x1E);  // cleared in yellow on blue
  platform::locate(30, 99);                              // held to the screen
  EXPECT_EQ(platform::cursor_row(), 25);
  EXPECT_EQ(platform::cursor_column(), 80);
}

}  // namespace
