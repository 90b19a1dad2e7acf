// Direction keys and card numbers, read once for all the games.
#include "keys.h"

namespace shell {

// A two-character answer is taken as an extended key and its second byte compared; with another
// length `key_code` is 0, so only the digits can match.
Direction direction_of(const Text& answer) {
  const int key_code = answer.size() == 2 ? static_cast<unsigned char>(answer[1]) : 0;
  if (key_code == 75 || answer == "4") return Direction::Left;
  if (key_code == 77 || answer == "6") return Direction::Right;
  if (key_code == 72 || answer == "8") return Direction::Up;
  if (key_code == 80 || answer == "2") return Direction::Down;
  return Direction::None;
}

void walk_round(Integer from, Integer to, Integer first, Integer last, std::string& keys) {
  const int places = last - first + 1;
  // Steps rightwards, with `places` added because % keeps the sign of a negative difference: from
  // 7 to 1 in 1..7 gives (-6 + 7) % 7 = 1, one right arrow instead of six left.
  const int right = ((to - from) % places + places) % places;
  if (right <= places - right) {
    for (int i = 0; i < right; ++i) keys += kRightKey;
  } else {
    for (int i = 0; i < places - right; ++i) keys += kLeftKey;
  }
}

Integer suit_of(Integer card) {
  Integer suit = 0, rank = 0;
  WHATCARD(suit, card, rank);
  return suit;
}

Integer rank_of(Integer card) {
  Integer suit = 0, rank = 0;
  WHATCARD(suit, card, rank);
  return rank;
}

}  // namespace shell
