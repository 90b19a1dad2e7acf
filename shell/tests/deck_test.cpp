// The ordered deck, the shuffle's exchanges and its replay copy.
#include "deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "known_deck.h"

namespace {

using shell::Deck;

// Drops element 0, which holds no card, so card position k lands at index k - 1 and compares
// directly with the plain lists from known_deck. The deck must have at least that one element.
std::vector<std::int16_t> positions(const Deck& deck) {
  return {deck.begin() + 1, deck.end()};
}

TEST(OrderedDeck, RunsSuitBySuitAndRepeatsForTwoPacks) {
  const Deck one = shell::ordered_deck(1);
  // 52 cards plus the unused element 0. ASSERT stops the test here, before a wrong size could make
  // the indexing below run out of range.
  ASSERT_EQ(one.size(), 53u);
  EXPECT_EQ(one[1], 101);
  EXPECT_EQ(one[13], 113);
  EXPECT_EQ(one[14], 201);
  EXPECT_EQ(one[52], 413);

  const Deck two = shell::ordered_deck(2);
  ASSERT_EQ(two.size(), 105u);
  for (int k = 1; k <= 52; ++k) {
    EXPECT_EQ(two[k], one[k]) << k;
    // The second pack follows directly on the first: position 53 repeats position 1, and 104
    // repeats 52.
    EXPECT_EQ(two[k + 52], one[k]) << k;
  }
}

// Fixed generator values against the exchanges they must cause.
struct FixedNumberCase {
  const char* name;
  // Returned for every draw of the shuffle, not just the first.
  double r;
  // A function rather than a list, so the expected deck is built only when the test body calls it.
  std::vector<std::int16_t> (*expected)();
};

std::vector<std::int16_t> rotated_by_one() {
  // j is always 1: position 1 passes every card up one place and ends with the second.
  std::vector<std::int16_t> cards = known_deck::pack_order();
  std::rotate(cards.begin(), cards.begin() + 1, cards.end());
  return cards;
}

std::vector<std::int16_t> unchanged() {
  return known_deck::pack_order();
}

class FixedNumbers : public testing::TestWithParam<FixedNumberCase> {};

TEST_P(FixedNumbers, ExchangeAsTheFormulaSays) {
  Deck deck = shell::ordered_deck(1), saved;
  shell::shuffle_deck(deck, saved, [&] { return GetParam().r; });
  EXPECT_EQ(positions(deck), GetParam().expected());
  // Compares the whole decks, element 0 included.
  EXPECT_EQ(saved, deck);
}

INSTANTIATE_TEST_SUITE_P(Shuffle, FixedNumbers,
                         testing::Values(FixedNumberCase{"zero", 0.0, rotated_by_one},
                                         FixedNumberCase{"small", 0.0001, rotated_by_one},
                                         FixedNumberCase{"just_below_one", 0.99999999, unchanged},
                                         FixedNumberCase{"largest_below_one", 0.99999999999999989,
                                                         unchanged}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Shuffle, ChosenNumbersDealAChosenDeckAndKeepItForReplay) {
  for (int packs : {1, 2}) {
    const std::vector<std::int16_t> wanted = known_deck::mixed_deck(7u + packs, packs);
    const std::vector<double> numbers = known_deck::shuffle_numbers(wanted);
    ASSERT_EQ(numbers.size(), wanted.size());
    std::size_t next = 0;
    Deck deck = shell::ordered_deck(static_cast<Integer>(packs)), saved;
    // at() throws if the shuffle draws more numbers than there are positions; the check on next
    // below catches it drawing fewer.
    shell::shuffle_deck(deck, saved, [&] { return numbers.at(next++); });
    EXPECT_EQ(next, numbers.size()) << "one number per position";
    EXPECT_EQ(positions(deck), wanted) << packs << " packs";
    EXPECT_EQ(positions(saved), wanted) << packs << " packs";
  }
}

TEST(Shuffle, TakesTheNumbersFromTheTopPositionDown) {
  // The first number decides position N: r = 0 brings the ace of hearts (position 1) there.
  std::vector<double> numbers(52, 0.99999);
  numbers[0] = 0.0;
  std::size_t next = 0;
  Deck deck = shell::ordered_deck(1), saved;
  shell::shuffle_deck(deck, saved, [&] { return numbers.at(next++); });
  EXPECT_EQ(deck[52], 101);
  // The card from position 52 came down in that first exchange. Taken from the bottom up, the zero
  // would have met position 1 alone and moved nothing.
  EXPECT_EQ(deck[1], 413);
}

}  // namespace
