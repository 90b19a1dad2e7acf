// The key legend's lines: each written after its arrow text, and measured as the cells of that.
#include "legend.h"

#include <gtest/gtest.h>

#include <array>

#include "keys.h"

namespace shell {
namespace {

using Arrow = LegendLine::Arrow;

TEST(Legend, LinesFollowTheirArrowTextsAndMeasureWhatIsWritten) {
  ShellState state;
  state.arrow_left = "<";
  state.arrow_right = ">";
  state.arrow_down = "v";
  state.arrow_up = "^";
  // The arrow keys begin with a zero byte, so their length of 2 is given; read as plain C strings
  // they would be empty.
  constexpr std::array<LegendLine, 5> kLines = {{
      {Arrow::Left, 3, 2, " Left", {"\0K", 2}},
      {Arrow::Right, 4, 2, " Right", {"\0M", 2}},
      {Arrow::Down, 5, 2, " Down", {"\0P", 2}},
      {Arrow::Up, 6, 2, " Up", {"\0H", 2}},
      {Arrow::None, 10, 30, "Q Quit", "q"},
  }};
  EXPECT_EQ(legend_text(kLines[0], state), "< Left");
  EXPECT_EQ(legend_text(kLines[1], state), "> Right");
  EXPECT_EQ(legend_text(kLines[2], state), "v Down");
  EXPECT_EQ(legend_text(kLines[3], state), "^ Up");
  EXPECT_EQ(legend_text(kLines[4], state), "Q Quit");
  const std::vector<Button> buttons = legend_buttons(kLines, state);
  // A wrong count ends the test here, before the indexing below can run past the end.
  ASSERT_EQ(buttons.size(), kLines.size());
  // Row 3, column 2 starts at x 8, y 16; "< Left" is six cells of 8 pixels, so the inclusive right
  // edge is 8 + 48 - 1 = 55.
  EXPECT_EQ(buttons[0].rect, (Rect{8, 16, 55, 23}));
  EXPECT_EQ(buttons[0].keys, kLeftKey);
  EXPECT_EQ(buttons[3].rect, (Rect{8, 40, 39, 47}));
  EXPECT_EQ(buttons[4].rect, (Rect{232, 72, 279, 79}));
  EXPECT_EQ(buttons[4].keys, "q");
}

}  // namespace
}  // namespace shell
