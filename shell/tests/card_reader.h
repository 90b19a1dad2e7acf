// Test helpers for reading cards off a snapshot: a glyph file whose pictures encode the card.
//
// Rank k is a line of k + 1 pixels from (x + 2, y + 2); suit s is a filled box from (x + 11,
// y + 5) to (x + 17, y + 15 + s). Both lie in a card's top 20 rows, so a card covered by the next
// one in a column still reads. Cards read back only on a card colour other than 0 and 2.
#pragma once

#include <cstdint>
#include <string>

#include "headless_run.h"

namespace card_reader {

inline std::string glyph_file() {
  std::string file;
  for (int rank = 1; rank <= 13; ++rank) file += "BD2BR2R" + std::to_string(rank) + "\r\n";
  for (int suit = 1; suit <= 4; ++suit) {
    const std::string height = std::to_string(10 + suit);
    file += "D" + height + "L6U" + height + "R6\r\n";
  }
  return file;
}

// The card number drawn with its top-left corner at (x, y), or 0 when no card of this glyph file
// is there.
inline int read_card(const e2e::Snapshot& snapshot, int x, int y, std::uint32_t card_colour) {
  if (snapshot.pixel(x + 30, y + 1) != card_colour) return 0;
  const std::uint32_t suit_colour = snapshot.pixel(x + 14, y + 10);
  if (suit_colour == card_colour) return 0;
  int height = 0;
  while (height < 20 && snapshot.pixel(x + 14, y + 5 + height) == suit_colour) ++height;
  const int suit = height - 11;
  if ((suit_colour == 2) != (suit == 1 || suit == 2) || suit < 1 || suit > 4) return 0;
  int length = 0;
  while (length < 20 && snapshot.pixel(x + 2 + length, y + 2) == suit_colour) ++length;
  const int rank = length - 1;
  if (rank < 1 || rank > 13) return 0;
  return 100 * suit + rank;
}

}  // namespace card_reader
