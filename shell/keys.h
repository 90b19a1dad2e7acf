// The keys every game reads the same way: the four directions and the parts of a card number.
#pragma once

#include <string>
#include <string_view>

#include "cardkit.h"

namespace shell {

// A direction key is an arrow key (an extended key: 75 left, 77 right, 72 up, 80 down) or the
// digit that the keypad's arrow gives with Num Lock on ("4", "6", "8", "2").
enum class Direction { None, Left, Right, Up, Down };
Direction direction_of(const Text& answer);

// The arrow keys as the key answer gives them, for keys typed on the player's behalf.
inline constexpr std::string_view kLeftKey{"\0K", 2}, kRightKey{"\0M", 2}, kUpKey{"\0H", 2},
    kDownKey{"\0P", 2};

// Appends to `keys` the left or right arrows that take a cursor going round `first` to `last`
// (one place a key, from either end round to the other) from `from` to `to`, the shorter way;
// rightwards when both ways are as long.
void walk_round(Integer from, Integer to, Integer first, Integer last, std::string& keys);

// The suit and the rank of a card number, through WHATCARD.
Integer suit_of(Integer card);
Integer rank_of(Integer card);

// A card as one byte from 1 to 52 (suit by suit, ace to king), for the compact state keys of the
// plays; 0 stays free to end a pile. A card number is 100 x suit + rank, as WHATCARD splits it;
// the split is done here without the call because state keys are made millions of times.
constexpr char card_byte(Integer card) {
  return static_cast<char>(13 * (card / 100 - 1) + card % 100);
}

}  // namespace shell
