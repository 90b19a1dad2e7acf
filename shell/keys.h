// The keys every game reads the same way: the four directions and the parts of a card number.
#pragma once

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

// The suit and the rank of a card number, through WHATCARD.
Integer suit_of(Integer card);
Integer rank_of(Integer card);

}  // namespace shell
