// Test helpers for reading cards off a snapshot: a glyph file whose pictures encode the card,
// and one reader told how much of the card shows.
//
// Rank k is a line of k + 1 pixels from (x + 2, y + 2); the king also has a tick from (x + 2,
// y + 4) to (x + 2, y + 5). Suit s is an L-shaped outline drawn from (x + 17, y + 5), filled by
// PUTCARD: a box from (x + 11, y + 5) to (x + 17, y + 15 + s) whose top four rows reach s pixels
// further left, to x + 11 - s. So a card names itself within its top 11 rows and left 15
// columns, which is all a card shows under the next one in a Canfield tableau pile (11 rows
// down) or in a Grand Duchess reserve spread (15 columns right: the king's line is cut to a
// queen's there, the tick tells them apart). Drawn alone as labels, the rank's line and the
// box's height and right side show the rank and the suit too.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "headless_run.h"

namespace card_reader {

inline constexpr int kCardWidth = 34, kCardHeight = 28;

// The part of a card at (x, y) that shows: its left `columns` and its top `rows`.
struct Shown {
  int columns = kCardWidth;
  int rows = kCardHeight;
};
// A card with nothing over it.
inline constexpr Shown kWhole{};
// The least that any card of the collection shows, and what the reader needs to name a card.
inline constexpr Shown kLeastShown{15, 11};

inline std::string glyph_file() {
  std::string file;
  for (int rank = 1; rank <= 12; ++rank) file += "BD2BR2R" + std::to_string(rank) + "\r\n";
  file += "BD2BR2R13BD2BL13D1\r\n";
  for (int suit = 1; suit <= 4; ++suit) {
    const std::string s = std::to_string(suit);
    file += 'D';
    file += std::to_string(10 + suit) + "L6U" + std::to_string(7 + suit) + "L" + s + "U3R" +
            std::to_string(6 + suit) + "\r\n";
  }
  return file;
}

// The colour PUTCARD gives pixel (dx, dy) of the card (suit, rank) of this glyph file.
inline std::uint32_t picture_pixel(int suit, int rank, std::uint32_t card_colour, int dx, int dy) {
  const std::uint32_t suit_colour = suit < 3 ? 2 : 0;
  const bool rank_line = dy == 2 && dx >= 2 && dx <= 2 + rank;
  const bool king_tick = rank == 13 && dx == 2 && (dy == 4 || dy == 5);
  const bool box = dx >= 11 && dx <= 17 && dy >= 5 && dy <= 15 + suit;
  const bool top = dx >= 11 - suit && dx <= 17 && dy >= 5 && dy <= 8;
  return rank_line || king_tick || box || top ? suit_colour : card_colour;
}

// The card number drawn with its top-left corner at (x, y), or 0 when the part of it that
// `shown` names is not exactly a card of this glyph file in `card_colour` (0 and 2 cannot be
// read). The card's outermost pixels are left out, as the games draw marks over them, and so is
// what lies off the screen.
inline int read_card(const e2e::Snapshot& snapshot, int x, int y, std::uint32_t card_colour,
                     Shown shown = kLeastShown) {
  if (shown.columns < kLeastShown.columns || shown.rows < kLeastShown.rows) return 0;
  if (card_colour == 0 || card_colour == 2) return 0;
  const std::uint32_t suit_colour = snapshot.pixel(x + 14, y + 6);
  if (suit_colour != 0 && suit_colour != 2) return 0;
  int width = 0;
  while (width < 14 && snapshot.pixel(x + 14 - width, y + 6) == suit_colour) ++width;
  int length = 0;
  while (length < 14 && snapshot.pixel(x + 2 + length, y + 2) == suit_colour) ++length;
  const bool king_tick = snapshot.pixel(x + 2, y + 4) == suit_colour;
  const int suit = width - 4, rank = king_tick ? 13 : length - 1;
  if (suit < 1 || suit > 4 || rank < 1 || rank > 13) return 0;
  const int right = std::min({shown.columns, kCardWidth - 1, snapshot.width - x});
  const int bottom = std::min({shown.rows, kCardHeight - 1, snapshot.height - y});
  for (int dy = 1; dy < bottom; ++dy) {
    for (int dx = 1; dx < right; ++dx) {
      if (snapshot.pixel(x + dx, y + dy) != picture_pixel(suit, rank, card_colour, dx, dy))
        return 0;
    }
  }
  return 100 * suit + rank;
}

}  // namespace card_reader
