// The deck of card numbers: building it in pack order and the shuffle that keeps a replay copy.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "cardkit.h"

namespace shell {

// Card numbers in dealing order, positions 1 to N; index 0 is unused.
using Deck = std::vector<Integer>;

inline constexpr Integer kCardsPerPack = 52;

// Hearts ace to king, then diamonds, clubs, spades; with two packs positions 53 to 104 repeat
// positions 1 to 52.
Deck ordered_deck(Integer packs);

// The seed of every shuffle: 100 x minutes + seconds of the time of day.
constexpr int shuffle_seed(int minutes, int seconds) {
  return 100 * minutes + seconds;
}

// From the top down: for i = N down to 1, j = whole part of r x i, plus 1; exchange positions i
// and j. Position i is final after its pass, so it is copied to saved_deck at once.
template <typename NextRandom>
void shuffle_deck(Deck& deck, Deck& saved_deck, NextRandom&& next_random) {
  const int size = static_cast<int>(deck.size()) - 1;
  saved_deck.assign(deck.size(), 0);
  for (int i = size; i >= 1; --i) {
    const double r = next_random();
    const int j = static_cast<int>(std::floor(r * i)) + 1;
    std::swap(deck[i], deck[j]);
    saved_deck[i] = deck[i];
  }
}

// The deck a program deals after its generator is seeded with `seed` (the deal's number), worked
// out with the platform's generator without the machine: for tools, and for choosing a deal.
Deck seeded_deck(int seed, Integer packs);

}  // namespace shell
