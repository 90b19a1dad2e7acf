// The solve command's card names, its deck reader on good and bad lines, and seeded deals.
#include "deck_text.h"

#include <gtest/gtest.h>

#include "known_deck.h"

namespace solve {
namespace {

TEST(CardNames, NameEveryCardAndReadBackAsTheSameDeck) {
  for (const Integer packs : {1, 2}) {
    const shell::Deck ordered = shell::ordered_deck(packs);
    const std::string text = deck_text(ordered);
    EXPECT_EQ(text.substr(0, 12), "AH 2H 3H 4H ");
    const DeckReading reading = read_deck(text, packs);
    EXPECT_EQ(reading.fault, "");
    EXPECT_EQ(reading.deck, ordered);
  }
  EXPECT_EQ(card_name(110), "TH");
  EXPECT_EQ(card_name(211), "JD");
  EXPECT_EQ(card_name(312), "QC");
  EXPECT_EQ(card_name(413), "KS");
  EXPECT_EQ(card_name(1), "??");
}

TEST(DeckReader, TakesBlanksTabsLowerCaseAndALineEndsCarriageReturn) {
  std::string text = deck_text(shell::ordered_deck(1));
  for (char& c : text) {
    if (c == 'H') c = 'h';
  }
  text = "  \t" + text + " \r";
  const DeckReading reading = read_deck(text, 1);
  EXPECT_EQ(reading.fault, "");
  EXPECT_EQ(reading.deck, shell::ordered_deck(1));
}

TEST(DeckReader, NamesTheFaultOfABadLine) {
  const std::string full = deck_text(shell::ordered_deck(1));
  const std::string all_but_last = full.substr(0, full.size() - 3);
  const struct {
    std::string line;
    Integer packs;
    std::string fault;
  } cases[] = {
      {"", 1, "0 cards, not 52"},
      {all_but_last, 1, "51 cards, not 52"},
      {full, 2, "52 cards, not 104"},
      {full + " AH", 1, "more than 52 cards"},
      {all_but_last + " AH", 1, "card 52 AH is there twice"},
      {full + " " + full + " " + "2H", 2, "more than 104 cards"},
      {full + " AH AH", 2, "card 54 AH is there more than twice"},
      {"AH 1H", 1, "card 2 \"1H\" is no card name (a rank A 2-9 T J Q K, then a suit H D C S)"},
      {"AH 10H", 1, "card 2 \"10H\" is no card name (a rank A 2-9 T J Q K, then a suit H D C S)"},
      {"AX", 1, "card 1 \"AX\" is no card name (a rank A 2-9 T J Q K, then a suit H D C S)"},
      {"A,H", 1, "card 1 \"A,H\" is no card name (a rank A 2-9 T J Q K, then a suit H D C S)"},
      {"\xff\x01", 1,
       "card 1 \"\\xFF\\x01\" is no card name (a rank A 2-9 T J Q K, then a suit H D C S)"},
      {std::string(40, 'x'), 1,
       "card 1 \"xxxxxxxxxxxx...\" is no card name (a rank A 2-9 T J Q K, then a suit H D C S)"},
  };
  for (const auto& c : cases) {
    const DeckReading reading = read_deck(c.line, c.packs);
    EXPECT_EQ(reading.fault, c.fault) << c.line;
    EXPECT_TRUE(reading.deck.empty()) << c.line;
  }
}

TEST(SeededDeck, IsTheShuffleOfThePlatformsSeededNumbers) {
  // The test kit's inverse of the shuffle gives back numbers in the same intervals as the
  // platform's: the deck is the shuffle of exactly these numbers. (With two packs the inverse
  // may pick the other of two equal cards, so one pack it is; the real programs' deals are
  // compared in the end-to-end tests.)
  for (const Integer packs : {1}) {
    const shell::Deck deck = seeded_deck(1234, packs);
    const std::vector<std::int16_t> cards(deck.begin() + 1, deck.end());
    const std::vector<double> numbers = known_deck::shuffle_numbers(cards);
    const std::vector<double> seeded = platform::seeded_units(1234, cards.size());
    ASSERT_EQ(numbers.size(), seeded.size());
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      const int i = static_cast<int>(cards.size() - k);
      EXPECT_EQ(static_cast<int>(numbers[k] * i), static_cast<int>(seeded[k] * i)) << k;
    }
    EXPECT_NE(seeded_deck(1235, packs), deck);
  }
}

}  // namespace
}  // namespace solve
