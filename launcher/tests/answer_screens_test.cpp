// Where a click answers on the launcher's screens, in the pixels of the screen as drawn.
#include "answer_screens.h"

#include <gtest/gtest.h>

#include "launcher_texts.h"

namespace launcher {
namespace {

platform::Gesture click(int x, int y) {
  return {platform::Gesture::Kind::Click, x, y, x, y};
}

struct ClickCase {
  const char* where;
  int x, y;
  std::string keys;
};

TEST(LauncherAnswers, TheMenusEntriesInsideTheFrameTypeTheirLettersAndThePromptEnter) {
  // The collection's menu: eight entries on every other row from 5 to 19, the frame's sides at
  // columns 27 and 56, the prompt on row 23 from column 27; text cells are 8 x 16 pixels.
  const shell::AnswerScreen screen = picklist_answers(picklist_layout(menu_names()));
  const ClickCase cases[] = {
      {"entry A, first inside cell", 216, 64, "a"},
      {"entry A, last inside cell", 439, 79, "a"},
      {"entry B", 300, 100, "b"},
      {"entry E", 300, 196, "e"},
      {"entry M", 300, 230, "m"},
      {"entry X", 300, 290, "x"},
      {"the frame's left side", 215, 70, ""},
      {"the frame's right side", 440, 70, ""},
      {"the blank row between A and B", 300, 80, ""},
      {"the frame's top", 300, 40, ""},
      {"the prompt", 210, 360, "\r"},
      {"past the prompt", 440, 360, ""},
      {"the clock", 600, 5, ""},
  };
  for (const ClickCase& c : cases)
    EXPECT_EQ(shell::answer_keys(screen, click(c.x, c.y)), c.keys) << c.where;
}

TEST(LauncherAnswers, AShorterMenuAnswersOnlyOnItsEntries) {
  const PicklistLayout layout = picklist_layout({"One", "Two"});
  const shell::AnswerScreen screen = picklist_answers(layout);
  // Two entries: rows 17 and 19.
  EXPECT_EQ(shell::answer_keys(screen, click(300, 16 * 16 + 8)), "a");
  EXPECT_EQ(shell::answer_keys(screen, click(300, 18 * 16 + 8)), "b");
  EXPECT_EQ(shell::answer_keys(screen, click(300, 14 * 16 + 8)), "");
}

TEST(LauncherAnswers, TheInformationPageGoesBackOnAnyClick) {
  const shell::AnswerScreen screen = information_answers();
  EXPECT_EQ(shell::answer_keys(screen, click(0, 0)), "\r");
  EXPECT_EQ(shell::answer_keys(screen, click(639, 399)), "\r");
}

TEST(LauncherAnswers, TheMonitorScreensLinesTypeTheirDigitsUpToThePaletteLimit) {
  // Graphics cells of 8 x 8 from column 9: leave on row 10, the palettes on rows 11 to 14.
  const struct {
    const char* limit;
    ClickCase click;
  } cases[] = {
      {"3", {"leave", 64, 72, "0"}},
      {"3", {"leave, last letter", 64 + 22 * 8 - 1, 79, "0"}},
      {"3", {"past the leave line", 64 + 22 * 8, 75, ""}},
      {"3", {"palette 1", 100, 83, "1"}},
      {"3", {"palette 3", 100, 103, "3"}},
      {"3", {"no palette 4 line", 100, 107, ""}},
      {"3", {"the prompt", 80, 115, ""}},
      {"4", {"palette 4", 100, 107, "4"}},
      {"4", {"the prompt", 80, 123, ""}},
      {"4", {"left of the lines", 63, 75, ""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shell::answer_keys(monitor_answers(c.limit), click(c.click.x, c.click.y)),
              c.click.keys)
        << c.limit << ": " << c.click.where;
  }
}

}  // namespace
}  // namespace launcher
