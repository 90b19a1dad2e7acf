// Building the ordered deck of one or two packs.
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

}  // namespace shell
