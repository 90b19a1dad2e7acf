// The direction keys and card numbers that every game reads the same way.
#include "keys.h"

#include <gtest/gtest.h>

#include "key_cases.h"

namespace shell {
namespace {

using key_cases::extended;

TEST(DirectionKeys, ArrowsAndKeypadDigitsGiveDirectionsAndNothingElseDoes) {
  const struct {
    Text answer;
    Direction direction;
  } cases[] = {
      {extended(75), Direction::Left},
      {"4", Direction::Left},
      {extended(77), Direction::Right},
      {"6", Direction::Right},
      {extended(72), Direction::Up},
      {"8", Direction::Up},
      {extended(80), Direction::Down},
      {"2", Direction::Down},
      {"", Direction::None},
      {"5", Direction::None},
      {"K", Direction::None},
      {"H", Direction::None},
      {extended(71), Direction::None},
      {extended(59), Direction::None},
      {"\r", Direction::None},
      {"44", Direction::None},
      {Text{'x', 80}, Direction::Down},
  };
  for (const auto& c : cases) EXPECT_EQ(direction_of(c.answer), c.direction) << c.answer;
}

TEST(CardNumbers, SuitAndRankComeFromWhatcard) {
  EXPECT_EQ(suit_of(413), 4);
  EXPECT_EQ(rank_of(413), 13);
  EXPECT_EQ(suit_of(101), 1);
  EXPECT_EQ(rank_of(210), 10);
}

}  // namespace
}  // namespace shell
