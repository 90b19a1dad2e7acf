// The direction keys and card numbers that every game reads the same way.
#include "keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "deck.h"
#include "key_cases.h"

namespace shell {
namespace {

using key_cases::extended;

// An arrow is a two-byte answer told by its second byte, so the bare letters K and H, whose
// character codes are 75 and 72, give no direction. The first byte need not be zero: 'x' followed
// by 80 still reads as Down, while "44" ends in byte 52 and gives None.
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

TEST(CardNumbers, EachCardOfAPackIsItsOwnByteFromOneTo52) {
  std::set<int> bytes;
  for (const Integer card : ordered_deck(1)) {
    if (card == 0) continue;  // the unused position 0
    // A card number is 100 times the suit plus the rank, so 413 must give 13 * 3 + 13 = 52.
    const int byte = card_byte(card);
    EXPECT_EQ(byte, 13 * (suit_of(card) - 1) + rank_of(card)) << card;
    bytes.insert(byte);
  }
  // The set drops repeats, so 52 entries running from 1 to 52 leave no byte of that range out.
  EXPECT_EQ(bytes.size(), 52u);
  EXPECT_EQ(*bytes.begin(), 1);
  EXPECT_EQ(*bytes.rbegin(), 52);
}

struct WalkCase {
  Integer from, to, first, last;
  const char* keys;  // r for right, l for left
};

TEST(WalkRound, GoesTheShorterWayRoundAndRightOnATie) {
  // From 2 to 6 in 1..7 is four steps right but three left, so "lll"; 3 to 5 in 3..6 is two either
  // way, so "rr".
  const WalkCase cases[] = {
      {1, 1, 1, 7, ""},    {1, 3, 1, 7, "rr"},  {1, 6, 1, 7, "ll"}, {7, 1, 1, 7, "r"},
      {2, 5, 1, 7, "rrr"}, {2, 6, 1, 7, "lll"}, {3, 5, 3, 6, "rr"}, {6, 4, 3, 6, "rr"},
      {6, 5, 3, 6, "l"},   {3, 6, 3, 6, "l"},   {1, 1, 1, 1, ""},   {2, 1, 1, 2, "r"},
  };
  for (const WalkCase& c : cases) {
    std::string keys;
    walk_round(c.from, c.to, c.first, c.last, keys);
    std::string shown;
    for (std::size_t i = 0; i + 1 < keys.size(); i += 2) {
      const std::string key = keys.substr(i, 2);
      shown += key == kRightKey ? 'r' : key == kLeftKey ? 'l' : '?';
    }
    EXPECT_EQ(shown, c.keys) << c.from << " to " << c.to << " in " << c.first << ".." << c.last;
    // The loop above passes over an odd last byte, so only this length check would catch one.
    EXPECT_EQ(keys.size(), 2 * shown.size());
  }
}

}  // namespace
}  // namespace shell
