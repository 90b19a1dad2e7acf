// Decks as the solve command reads and writes them: two-character card names, first card
// first, and the deck a seed gives.
#pragma once

#include <string>
#include <string_view>

#include "deck.h"

namespace solve {

// "AH", "TD", "KS": the rank (A 2-9 T J Q K), then the suit (H D C S for card numbers 1xx to
// 4xx).
std::string card_name(Integer card);
// The whole deck, positions 1 to N, names separated by one blank.
std::string deck_text(const shell::Deck& deck);

struct DeckReading {
  shell::Deck deck;   // positions 1 to N, index 0 unused; empty when the line is no deck
  std::string fault;  // what is wrong with the line, when it is no deck
};

// A line of card names separated by blanks or tabs (either letter case, a line end's carriage
// return ignored): exactly one deck of `packs` packs, each card `packs` times.
DeckReading read_deck(std::string_view line, Integer packs);

using shell::seeded_deck;

}  // namespace solve
