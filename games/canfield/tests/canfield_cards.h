// Test helpers for reading Canfield's table off a snapshot: what is not a face-up card (the
// kit's card reader reads those): empty places, blank ground, card backs, empty foundations.
#pragma once

#include <cstdint>
#include <string>

#include "headless_run.h"

namespace canfield_cards {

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
