// Reading and writing card names, and dealing from a seed as the programs' shuffle does.
#include "deck_text.h"

#include <array>

#include "platform.h"

namespace solve {

namespace {

// The order is the numbering: a letter's index plus 1 is the rank or suit of the card number, so Q
// at index 11 is rank 12 and C at index 2 is suit 3.
constexpr std::string_view kRanks = "A23456789TJQK";
constexpr std::string_view kSuits = "HDCS";
constexpr std::size_t kMostShown = 12;  // characters of a bad name quoted in its fault

// Folds only ASCII letters, whatever the locale; -1 stands for a letter that is not in the list.
int index_in(std::string_view letters, char c) {
  const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  const std::size_t at = letters.find(upper);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// A name as a fault quotes it: printable ASCII as itself, anything else as \xNN, cut short.
std::string shown(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = 0; i < name.size() && i < kMostShown; ++i) {
    // Without the unsigned cast a byte above 127 could be negative, and the shift below would
    // index before the digits.
    const auto byte = static_cast<unsigned char>(name[i]);
    if (byte >= 32 && byte < 127) {
      text += name[i];
    } else {
      text += "\\x";
      text += kHex[byte >> 4];
      text += kHex[byte & 15];
    }
  }
  if (name.size() > kMostShown) text += "...";
  return text;
}

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

std::string card_name(Integer card) {
  const int rank = card % 100, suit = card / 100;
  if (rank < 1 || rank > 13 || suit < 1 || suit > 4) return "??";
  return {kRanks[static_cast<std::size_t>(rank - 1)], kSuits[static_cast<std::size_t>(suit - 1)]};
}

std::string deck_text(const shell::Deck& deck) {
  std::string text;
  for (std::size_t i = 1; i < deck.size(); ++i) {
    if (i > 1) text += ' ';
    text += card_name(deck[i]);
  }
  return text;
}

// Cards collect in a local deck that moves into the reading only after the last check, so each
// fault leaves `reading.deck` empty, which is how callers tell the two outcomes apart.
DeckReading read_deck(std::string_view line, Integer packs) {
  // Left in place, the carriage return would stick to the last name and make it three characters
  // long.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::size_t wanted = static_cast<std::size_t>(shell::kCardsPerPack) * packs;
  DeckReading reading;
  // Index 0 is a filler, so the deck's size is also the position of the next card: 1 before the
  // first one is read.
  shell::Deck deck(1, 0);
  std::array<int, 4 * 13> times{};
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && is_blank(line[i])) ++i;
    if (i == line.size()) break;
    std::size_t end = i;
    while (end < line.size() && !is_blank(line[end])) ++end;
    const std::string_view name = line.substr(i, end - i);
    const std::string position = std::to_string(deck.size());
    const int rank = name.size() == 2 ? index_in(kRanks, name[0]) : -1;
    const int suit = name.size() == 2 ? index_in(kSuits, name[1]) : -1;
    if (rank < 0 || suit < 0) {
      reading.fault = "card " + position + " \"" + shown(name) +
                      "\" is no card name (a rank A 2-9 T J Q K, then a suit H D C S)";
      return reading;
    }
    // With one pack, a size of 53 means that 52 cards are in already and this name is one too
    // many.
    if (deck.size() > wanted) {
      reading.fault = "more than " + std::to_string(wanted) + " cards";
      return reading;
    }
    // One counter for each card, 0 for AH up to 13 * 3 + 12 = 51 for KS. Counting before the card
    // is added lets the fault name the first position that goes over.
    if (++times[static_cast<std::size_t>(13 * suit + rank)] > packs) {
      reading.fault = "card " + position + " " +
                      card_name(static_cast<Integer>(100 * (suit + 1) + rank + 1)) +
                      (packs == 1 ? " is there twice" : " is there more than twice");
      return reading;
    }
    deck.push_back(static_cast<Integer>(100 * (suit + 1) + rank + 1));
    i = end;
  }
  if (deck.size() - 1 != wanted) {
    reading.fault = std::to_string(deck.size() - 1) + " cards, not " + std::to_string(wanted);
    return reading;
  }
  reading.deck = std::move(deck);
  return reading;
}

}  // namespace solve
