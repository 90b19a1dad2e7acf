// Test helpers for dealing a chosen deck: the generator numbers that make the shuffle produce it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "deck.h"

namespace known_deck {

// Card numbers in pack order: hearts ace to king, diamonds, clubs, spades; a second pack
// repeats the first.
inline std::vector<std::int16_t> pack_order(int packs = 1) {
  std::vector<std::int16_t> cards;
  for (int pack = 0; pack < packs; ++pack) {
    for (int suit = 1; suit <= 4; ++suit) {
      for (int rank = 1; rank <= 13; ++rank)
        cards.push_back(static_cast<std::int16_t>(100 * suit + rank));
    }
  }
  return cards;
}

// The numbers that make the shuffle (i = N down to 1, j = whole part of r x i, plus 1, exchange
// i and j) turn the pack order into `wanted` (wanted[0] is position 1). Each number is the middle
// of its interval, so printing it with a few digits keeps it exact.
inline std::vector<double> shuffle_numbers(const std::vector<std::int16_t>& wanted) {
  const int size = static_cast<int>(wanted.size());
  std::vector<std::int16_t> deck = pack_order(size / 52);
  std::vector<double> numbers;
  for (int i = size; i >= 1; --i) {
    const auto found = std::find(deck.begin(), deck.begin() + i, wanted[i - 1]);
    if (found == deck.begin() + i) throw std::invalid_argument("wanted is not a whole deck");
    const int j = static_cast<int>(found - deck.begin()) + 1;
    numbers.push_back((j - 0.5) / i);
    std::swap(deck[i - 1], deck[j - 1]);
  }
  return numbers;
}

// A deck laid down position by position: the positions a test names, the other cards after
// them in pack order.
class DeckPlan {
 public:
  explicit DeckPlan(int packs = 1) : cards_(static_cast<std::size_t>(52 * packs), 0) {}
  // Card number at position (1-based).
  DeckPlan& at(int position, std::int16_t card) {
    cards_.at(static_cast<std::size_t>(position - 1)) = card;
    return *this;
  }
  std::vector<std::int16_t> cards() const {
    std::vector<std::int16_t> result = cards_;
    std::vector<std::int16_t> spare = pack_order(static_cast<int>(cards_.size()) / 52);
    for (std::int16_t card : cards_) {
      if (card == 0) continue;
      const auto used = std::find(spare.begin(), spare.end(), card);
      if (used == spare.end()) throw std::invalid_argument("a card is named twice");
      spare.erase(used);
    }
    auto next = spare.begin();
    for (std::int16_t& card : result) {
      if (card == 0) card = *next++;
    }
    return result;
  }

 private:
  std::vector<std::int16_t> cards_;
};

// A deck in an order of the seeded generator, for tests that want any well-mixed deck.
inline std::vector<std::int16_t> mixed_deck(unsigned seed, int packs = 1) {
  std::vector<std::int16_t> cards = pack_order(packs);
  std::mt19937 generator(seed);
  std::shuffle(cards.begin(), cards.end(), generator);
  return cards;
}

// A well-mixed shell::Deck (positions 1 to N, index 0 unused) for the rules fuzzes.
inline shell::Deck random_deck(std::mt19937& generator, int packs = 1) {
  shell::Deck deck = shell::ordered_deck(static_cast<Integer>(packs));
  std::shuffle(deck.begin() + 1, deck.end(), generator);
  return deck;
}

}  // namespace known_deck
