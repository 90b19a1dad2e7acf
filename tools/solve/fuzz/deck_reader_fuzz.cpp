// Fuzzes the solve command's deck reader: the first byte picks one pack or two, the rest is a
// deal's line. A line read as a deck is exactly one deck of that many packs, and its names read
// back as the same deck; any other line gets a fault of one printable line.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "deck_text.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Integer packs = (data[0] & 1) == 0 ? 1 : 2;
  const std::string_view line(reinterpret_cast<const char*>(data) + 1, size - 1);
  const solve::DeckReading reading = solve::read_deck(line, packs);
  if (reading.deck.empty()) {
    require(!reading.fault.empty() && reading.fault.size() < 200);
    for (const char c : reading.fault) require(c >= 32 && c < 127);
    return 0;
  }
  require(reading.fault.empty());
  require(reading.deck.size() == static_cast<std::size_t>(52 * packs + 1));
  std::array<int, 500> times{};
  for (std::size_t i = 1; i < reading.deck.size(); ++i) {
    const Integer card = reading.deck[i];
    require(card / 100 >= 1 && card / 100 <= 4 && card % 100 >= 1 && card % 100 <= 13);
    ++times[static_cast<std::size_t>(card)];
  }
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) require(times[100 * suit + rank] == packs);
  }
  require(solve::read_deck(solve::deck_text(reading.deck), packs).deck == reading.deck);
  return 0;
}
