// Building the ordered deck of one or two packs, and the deck a seed shuffles it into.
#include "deck.h"

namespace shell {

Deck ordered_deck(Integer packs) {
  Deck deck(static_cast<std::size_t>(kCardsPerPack) * packs + 1, 0);
  int k = 1;
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) {
      for (int pack = 0; pack < packs; ++pack) {
        deck[k + kCardsPerPack * pack] = static_cast<Integer>(100 * suit + rank);
      }
      ++k;
    }
  }
  return deck;
}

Deck seeded_deck(int seed, Integer packs) {
  Deck deck = ordered_deck(packs);
  Deck saved;
  const std::vector<double> numbers = platform::seeded_units(seed, deck.size() - 1);
  std::size_t next = 0;
  shuffle_deck(deck, saved, [&] { return numbers[next++]; });
  return deck;
}

}  // namespace shell
