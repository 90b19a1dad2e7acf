// Test helpers for reading Canfield's table off a snapshot: a glyph file whose pictures encode
// the card within its top 11 rows, which is all a covered tableau card shows.
//
// Rank k is a line of k + 1 pixels from (x + 2, y + 2); suit s is a box from (x + 13 - s, y + 5)
// to (x + 17, y + 16), 5 + s pixels wide, filled by PUTCARD. Cards read back only on a card
// colour other than 0 and 2 (COLB gives 3).
#pragma once

#include <cstdint>
#include <string>

#include "headless_run.h"

namespace canfield_cards {

inline std::string glyph_file() {
  std::string file;
  for (int rank = 1; rank <= 13; ++rank) file += "BD2BR2R" + std::to_string(rank) + "\r\n";
  for (int suit = 1; suit <= 4; ++suit) {
    const std::string width = std::to_string(4 + suit);
    file += "D11L" + width + "U11R" + width + "\r\n";
  }
  return file;
}

// The card number drawn with its top-left corner at (x, y), or 0 when no card of this glyph file
// is there. Reads only the card's rows y to y + 10.
inline int read_card(const e2e::Snapshot& snapshot, int x, int y, std::uint32_t card_colour) {
  if (snapshot.pixel(x + 30, y + 1) != card_colour) return 0;
  if (snapshot.pixel(x + 1, y + 10) != card_colour) return 0;
  const std::uint32_t suit_colour = snapshot.pixel(x + 16, y + 8);
  if (suit_colour != 0 && suit_colour != 2) return 0;
  int width = 0;
  while (width < 12 && snapshot.pixel(x + 17 - width, y + 8) == suit_colour) ++width;
  const int suit = width - 5;
  if ((suit_colour == 2) != (suit == 1 || suit == 2) || suit < 1 || suit > 4) return 0;
  int length = 0;
  while (length < 20 && snapshot.pixel(x + 2 + length, y + 2) == suit_colour) ++length;
  const int rank = length - 1;
  if (rank < 1 || rank > 13) return 0;
  return 100 * suit + rank;
}

// An outline in colour 1 around (x, y) to (x + 33, y + 27) with nothing but colour 0 inside.
inline bool is_empty_place(const e2e::Snapshot& snapshot, int x, int y) {
  for (int dy = 0; dy <= 27; ++dy) {
    for (int dx = 0; dx <= 33; ++dx) {
      const bool edge = dx == 0 || dx == 33 || dy == 0 || dy == 27;
      if (snapshot.pixel(x + dx, y + dy) != (edge ? 1u : 0u)) return false;
    }
  }
  return true;
}

// Colour 0 over the whole rectangle.
inline bool is_blank(const e2e::Snapshot& snapshot, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (snapshot.pixel(x, y) != 0) return false;
    }
  }
  return true;
}

// A face-down card: the outline in colour 3, inside it the six-row tile fixed to the screen grid
// (rows 0 to 2 colours 2, 2, 0, 0; rows 3 to 5 colours 0, 0, 3, 3).
inline bool is_card_back(const e2e::Snapshot& snapshot, int x, int y) {
  for (int dy = 0; dy <= 27; ++dy) {
    for (int dx = 0; dx <= 33; ++dx) {
      const int px = x + dx, py = y + dy;
      const bool edge = dx == 0 || dx == 33 || dy == 0 || dy == 27;
      const bool left_pair = px % 4 < 2;
      const std::uint32_t tile = py % 6 < 3 ? (left_pair ? 2u : 0u) : (left_pair ? 0u : 3u);
      if (snapshot.pixel(px, py) != (edge ? 3u : tile)) return false;
    }
  }
  return true;
}

// The rank an empty foundation asks for: its outline in colour 1 and the rank's line drawn in
// colour 3 one pixel right of and below a card's; 0 when that is not what is there.
inline int read_empty_foundation(const e2e::Snapshot& snapshot, int x, int y) {
  if (snapshot.pixel(x, y) != 1 || snapshot.pixel(x + 33, y + 27) != 1) return 0;
  if (snapshot.pixel(x + 16, y + 15) != 0) return 0;
  int length = 0;
  while (length < 20 && snapshot.pixel(x + 3 + length, y + 3) == 3) ++length;
  if (snapshot.pixel(x + 2, y + 3) != 0) return 0;
  const int rank = length - 1;
  return rank >= 1 && rank <= 13 ? rank : 0;
}

}  // namespace canfield_cards
