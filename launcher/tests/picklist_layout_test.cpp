// The selection list's geometry, row texts and key answers, checked without a screen.
#include "picklist_layout.h"

#include <gtest/gtest.h>

#include "key_cases.h"
#include "launcher_texts.h"

namespace launcher {
namespace {

using Names = std::vector<std::string>;

using key_cases::extended;

// The arrow and function keys are built once because the key table at the end uses them in both
// its moving and its ignored cases.
const std::string kUp = extended(72);
const std::string kDown = extended(80);
const std::string kLeft = extended(75);
const std::string kRight = extended(77);
const std::string kF1 = extended(59);

// One row of the table. The rows are filled by position, so reordering these fields would quietly
// swap expected values: entry count, width, top, left, right. The name also becomes the test's
// suffix, so it must be unique and hold only letters and digits.
struct LayoutCase {
  const char* name;
  Names names;
  int entry_count, list_width, list_top, list_left, list_right;
};

// GoogleTest finds this overload by the argument's type, so it must stay in the same namespace as
// the struct; a failure then prints the case's name instead of its raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.name;
}

// Nothing is shared between cases; the fixture only carries the parameter.
class PicklistLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PicklistLayoutTest, WorksOutTheFrame) {
  const LayoutCase& c = GetParam();
  // The expected frames follow a pattern: the top is 19 less two rows per entry (8 entries give 3,
  // one gives 17), and the right side is the left plus the width plus 7 (27 + 22 + 7 = 56).
  const PicklistLayout layout = picklist_layout(c.names);
  EXPECT_EQ(layout.entry_count, c.entry_count);
  EXPECT_EQ(layout.list_width, c.list_width);
  EXPECT_EQ(layout.list_top, c.list_top);
  EXPECT_EQ(layout.list_left, c.list_left);
  EXPECT_EQ(layout.list_right, c.list_right);
}

// The cases sit on the edges of the rules. The width stays between 22 and 69, at most eight
// entries count, and empty names are dropped only at the end, with one line left even when nothing
// remains. The ninth name of 60 characters is not shown, so it must not widen the frame. An odd
// width puts the spare column on the left: 23 moves the left side from 27 to 26 while the right
// stays at 56.
INSTANTIATE_TEST_SUITE_P(
    Cases, PicklistLayoutTest,
    ::testing::Values(LayoutCase{"LaunchersMenu", menu_names(), 8, 22, 3, 27, 56},
                      LayoutCase{"OneEntry", {"Golf"}, 1, 22, 17, 27, 56},
                      LayoutCase{"TrailingEmptiesDropped", {"A", "B", "", ""}, 2, 22, 15, 27, 56},
                      LayoutCase{"InnerEmptyKept", {"A", "", "C"}, 3, 22, 13, 27, 56},
                      LayoutCase{"AllEmptyKeepsOneLine", {"", "", ""}, 1, 22, 17, 27, 56},
                      LayoutCase{"NoNamesAtAll", {}, 1, 22, 17, 27, 56},
                      LayoutCase{"WiderEvenText", {std::string(30, 'w')}, 1, 30, 17, 23, 60},
                      LayoutCase{"OddWidthRoundsLeft", {std::string(23, 'w')}, 1, 23, 17, 26, 56},
                      LayoutCase{"SeventyCharactersCut", {std::string(70, 'w')}, 1, 69, 17, 3, 79},
                      LayoutCase{"HundredCharactersCut", {std::string(100, 'w')}, 1, 69, 17, 3, 79},
                      LayoutCase{"TenEntriesShowEight",
                                 {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                                 8,
                                 22,
                                 3,
                                 27,
                                 56},
                      LayoutCase{"HiddenLongEntryIgnored",
                                 {"1", "2", "3", "4", "5", "6", "7", "8", std::string(60, 'w')},
                                 8,
                                 22,
                                 3,
                                 27,
                                 56}),
    [](const auto& info) { return std::string(info.param.name); });

// Every row the list writes, with the column it is written from, must lie on the 80 x 25
// screen and leave row 1 (date, title, clock) alone.
TEST(PicklistSafetyTest, NoRowOfAnyListLeavesTheScreenOrTouchesTheTopRow) {
  // Chosen for the extremes: no names, a single empty one, texts at and beyond the 69-character
  // limit, an odd width, and twelve entries where only eight fit.
  const std::vector<Names> lists = {
      {},
      {""},
      menu_names(),
      {std::string(70, 'x')},
      {std::string(69, 'x'), "y"},
      {std::string(71, 'x'), std::string(200, 'z')},
      {std::string(23, 'x')},
      {std::string(45, 'x'), "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"},
  };
  for (const Names& names : lists) {
    const PicklistLayout layout = picklist_layout(names);
    // The checks below share the same source lines for every list, so the trace tells which list a
    // failure belongs to.
    SCOPED_TRACE(testing::Message()
                 << "width " << layout.list_width << ", entries " << layout.entry_count);
    // A text's last column is its first plus its length minus one: 79 characters from column 2 end
    // exactly on 80. The expectations do not stop the test, so one run reports every row that goes
    // astray.
    const auto check = [](int row, int column, const std::string& text) {
      EXPECT_GE(row, 2);
      EXPECT_LE(row, 25);
      EXPECT_GE(column, 1);
      EXPECT_LE(column + static_cast<int>(text.size()) - 1, 80) << "row " << row;
    };
    // The frame rows open with a blank, so they are written one column left of the frame itself.
    check(layout.list_top, layout.list_left - 1, frame_top(layout));
    check(layout.bottom_row(), layout.list_left - 1, frame_bottom(layout));
    // The prompt's 29 characters start at the frame's left side; from column 27 they end at 55.
    check(layout.prompt_row(), layout.list_left, "Highlight Choice, Press Enter");
    for (int entry = 1; entry <= layout.entry_count; ++entry) {
      // A list without names still has one entry, so reading the name directly would run past the
      // end of the empty vector.
      const std::string text = entry <= static_cast<int>(names.size()) ? names[entry - 1] : "";
      const std::string start = entry_row_start(layout, entry, text);
      check(layout.entry_row(entry), layout.list_left - 1, start);
      // The right side follows the row's start without a gap or an overlap.
      EXPECT_EQ(layout.list_left - 1 + static_cast<int>(start.size()), layout.list_right);
      // The side and its trailing blank take two columns. At the widest layout, with the right
      // side on 79, the blank lands on 80, the last column allowed.
      check(layout.entry_row(entry), layout.list_right, frame_side_right());
      check(layout.entry_row(entry) + 1, layout.list_left - 1, frame_blank(layout));
      // The highlight bar starts two columns inside the left side. In the widest list that is
      // column 5, and its 74 characters end on 78, just short of the right side.
      check(layout.entry_row(entry), layout.list_left + 2, entry_line(layout, entry, text));
    }
  }
}

TEST(PicklistRowsTest, LaunchersMenuRowsMatchTheirColumns) {
  // With the sides on columns 27 and 56, 28 columns lie between them, which is the run length
  // expected in the three frame rows.
  const PicklistLayout layout = picklist_layout(menu_names());
  // Written from column 26: blank, corner at 27, 28 lines to 55, corner at 56, blank at 57.
  EXPECT_EQ(frame_top(layout), " \xC9" + std::string(28, '\xCD') + "\xBB ");
  EXPECT_EQ(frame_bottom(layout), " \xC8" + std::string(28, '\xCD') + "\xBC ");
  EXPECT_EQ(frame_blank(layout), " \xBA" + std::string(28, ' ') + "\xBA ");
  // The letter at column 30, the text from column 33, blanks up to column 55.
  EXPECT_EQ(entry_row_start(layout, 6, "Monitor Configuration"),
            " \xBA  M  Monitor Configuration  ");
  EXPECT_EQ(frame_side_right(), "\xBA ");
  // The bar from column 29: a blank before the letter and one after the text.
  EXPECT_EQ(entry_line(layout, 2, "Golf"), " B  Golf ");
  // The letter comes from the entry's position, not from its text: the eighth entry answers to X
  // although its text starts with E. The bar ends one blank after the text and is not padded to
  // the list's width.
  EXPECT_EQ(entry_line(layout, 8, "Exit, Return to DOS"), " X  Exit, Return to DOS ");
}

TEST(PicklistRowsTest, OverlongTextsAreCutToTheField) {
  const std::string long_text(80, 'q');
  const PicklistLayout layout = picklist_layout({long_text});
  EXPECT_EQ(shown_text(long_text, layout), std::string(69, 'q'));
  // The bar cuts the text by itself, so a caller may pass the full name: one blank, the letter,
  // two blanks, 69 characters and a closing blank.
  EXPECT_EQ(entry_line(layout, 1, long_text), " A  " + std::string(69, 'q') + " ");
}

TEST(PicklistRowsTest, TitleNeverReachesTheClock) {
  // The launcher's own title must pass uncut; the second check then fixes the limit at 59
  // characters.
  EXPECT_EQ(shown_title(title_line()), title_line());
  EXPECT_EQ(shown_title(std::string(100, 't')).size(), 59u);
}

// The choice is the entry highlighted before the key and the result is the one expected after it.
// For an ignored key the two are equal, since the highlight must not move.
struct KeyCase {
  const char* name;
  int entry_count;
  int choice;
  std::string key;
  PickAction action;
  int result;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class PicklistAnswerKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PicklistAnswerKeyTest, AnswersTheKey) {
  const KeyCase& c = GetParam();
  // The names must not be empty: trailing empty ones are dropped from the layout, and the list
  // would then be shorter than the case asks for.
  Names names(static_cast<std::size_t>(c.entry_count), "entry");
  const PicklistLayout layout = picklist_layout(names);
  const PickStep step = answer_key(layout, c.choice, c.key);
  EXPECT_EQ(step.action, c.action);
  // The choice is compared for ignored keys too, so a step that says Ignore but still moves the
  // highlight fails.
  EXPECT_EQ(step.choice, c.result);
}

// Moves wrap at the list's real length: up from entry 1 gives 8 in the full list but 3 in a list
// of three. Letters work in either case and only for entries that exist, so x, the eighth letter,
// is ignored in the short list. An extended key whose scan code equals the letter m must not
// choose entry 6. The NUL case gives its length because a plain literal would end at the zero byte
// and yield an empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, PicklistAnswerKeyTest,
    ::testing::Values(KeyCase{"EnterChoosesHighlighted", 8, 1, "\r", PickAction::Choose, 1},
                      KeyCase{"EnterOnFifth", 8, 5, "\r", PickAction::Choose, 5},
                      KeyCase{"UpWrapsToLast", 8, 1, kUp, PickAction::Move, 8},
                      KeyCase{"UpMovesUp", 8, 4, kUp, PickAction::Move, 3},
                      KeyCase{"DownWrapsToFirst", 8, 8, kDown, PickAction::Move, 1},
                      KeyCase{"DownMovesDown", 8, 2, kDown, PickAction::Move, 3},
                      KeyCase{"UpWrapsInShortList", 3, 1, kUp, PickAction::Move, 3},
                      KeyCase{"DownWrapsInShortList", 3, 3, kDown, PickAction::Move, 1},
                      KeyCase{"UpperA", 8, 4, "A", PickAction::Choose, 1},
                      KeyCase{"LowerB", 8, 1, "b", PickAction::Choose, 2},
                      KeyCase{"UpperE", 8, 1, "E", PickAction::Choose, 5},
                      KeyCase{"LowerM", 8, 1, "m", PickAction::Choose, 6},
                      KeyCase{"UpperMWhateverHighlighted", 8, 8, "M", PickAction::Choose, 6},
                      KeyCase{"LowerR", 8, 1, "r", PickAction::Choose, 7},
                      KeyCase{"UpperX", 8, 1, "X", PickAction::Choose, 8},
                      KeyCase{"LowerX", 8, 3, "x", PickAction::Choose, 8},
                      KeyCase{"LetterBeyondShortListIgnored", 3, 2, "x", PickAction::Ignore, 2},
                      KeyCase{"OtherLetterIgnored", 8, 2, "z", PickAction::Ignore, 2},
                      KeyCase{"LetterFIgnored", 8, 2, "F", PickAction::Ignore, 2},
                      KeyCase{"DigitIgnored", 8, 2, "2", PickAction::Ignore, 2},
                      KeyCase{"BlankIgnored", 8, 2, " ", PickAction::Ignore, 2},
                      KeyCase{"EscapeIgnored", 8, 2, "\x1b", PickAction::Ignore, 2},
                      KeyCase{"LineFeedIgnored", 8, 2, "\n", PickAction::Ignore, 2},
                      KeyCase{"LeftIgnored", 8, 2, kLeft, PickAction::Ignore, 2},
                      KeyCase{"RightIgnored", 8, 2, kRight, PickAction::Ignore, 2},
                      KeyCase{"FunctionKeyIgnored", 8, 2, kF1, PickAction::Ignore, 2},
                      KeyCase{"ExtendedWithALettersCodeIgnored", 8, 2, extended('m'),
                              PickAction::Ignore, 2},
                      KeyCase{"NulByteIgnored", 8, 2, std::string(1, '\0'), PickAction::Ignore, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace launcher
