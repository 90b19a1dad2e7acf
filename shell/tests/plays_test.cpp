// The shared pieces of the plays: joined keys split back into answers, the cursor's walk round a
// row, and the cells of a text on the graphics screen.
#include "plays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keys.h"
#include "legend.h"

namespace shell {
namespace {

TEST(SplitKeys, GivesEachAnswerInTurn) {
  EXPECT_EQ(split_keys(Keys(kLeftKey) + "f" + Keys(kDownKey) + "n"),
            (std::vector<Text>{Text(kLeftKey), "f", Text(kDownKey), "n"}));
  EXPECT_EQ(split_keys(""), std::vector<Text>{});
  EXPECT_EQ(split_keys(std::string("x\0", 2)), std::vector<Text>{"x"}) << "a lone zero is dropped";
}

const Keys kLeft(kLeftKey), kRight(kRightKey);

struct WalkCase {
  Integer from, to, count;  // a round of places 1 to count
  Keys keys;
};

class WalkRound : public testing::TestWithParam<WalkCase> {};

TEST_P(WalkRound, GoesTheShorterWay) {
  const WalkCase& c = GetParam();
  Keys keys = "x";
  walk_round(c.from, c.to, 1, c.count, keys);
  EXPECT_EQ(keys, "x" + c.keys) << "appends";
}

INSTANTIATE_TEST_SUITE_P(Cases, WalkRound,
                         testing::Values(WalkCase{3, 3, 7, ""}, WalkCase{1, 3, 7, kRight + kRight},
                                         WalkCase{1, 7, 7, kLeft}, WalkCase{7, 1, 7, kRight},
                                         WalkCase{5, 2, 7, kLeft + kLeft + kLeft},
                                         WalkCase{1, 4, 6,
                                                  kRight + kRight + kRight},  // a tie goes right
                                         WalkCase{4, 1, 6, kRight + kRight + kRight}));

TEST(CellRect, CoversEightByEightCells) {
  EXPECT_EQ(cell_rect(1, 1, 1), (Rect{0, 0, 7, 7}));
  EXPECT_EQ(cell_rect(21, 25, 11), (Rect{192, 160, 279, 167}));
}

}  // namespace
}  // namespace shell
