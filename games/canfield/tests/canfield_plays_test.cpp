// Canfield's plays against its own command over many tables, and its places and legend buttons
// against the screen the real program draws.
#include "canfield_plays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "canfield_cards.h"
#include "canfield_layout.h"
#include "card_reader.h"
#include "headless_run.h"
#include "known_deck.h"
#include "plays_kit.h"

namespace canfield {
namespace {

using plays_kit::Moved;
using shell::Place;
using shell::PlaceKind;
using shell::PlayKind;

// The cards as they lie, held cards counted back on their pile: each pile's cards from the
// first placed, the foundations' counts and the hand from its next card.
struct Layout {
  std::array<std::vector<Integer>, kLastTableau + 1> piles;
  std::array<Integer, kSuits + 1> foundations{};
  std::vector<Integer> hand;
  bool operator==(const Layout&) const = default;
};

Layout layout_of(const CanfieldTable& table) {
  Layout layout;
  for (Integer p = kWastepile; p <= kLastTableau; ++p) {
    Integer count = table.pile_count[p];
    if (table.holding == 1 && table.source_pile == p) count += table.held_count;
    layout.piles[p].assign(table.pile_cards[p].begin() + 1,
                           table.pile_cards[p].begin() + 1 + count);
  }
  layout.foundations = table.foundation_count;
  layout.hand.assign(table.deck.begin() + table.next_card, table.deck.begin() + kHandEmpty);
  return layout;
}

// A tableau pile left empty takes the reserve's top card.
void refill(Layout& layout, Integer pile) {
  std::vector<Integer>& reserve = layout.piles[kReserve];
  if (is_tableau(pile) && layout.piles[pile].empty() && !reserve.empty()) {
    layout.piles[pile].push_back(reserve.back());
    reserve.pop_back();
  }
}

// What moved, read off the layouts alone: a last card to its foundation, a card or a whole
// tableau pile onto a tableau pile, or the next cards. Cards that changed by no play fail the
// test.
std::optional<Moved> moved(const CanfieldTable& before, const CanfieldTable& after) {
  const Layout was = layout_of(before), is = layout_of(after);
  if (was == is) return std::nullopt;
  for (Integer p = kWastepile; p <= kLastTableau; ++p) {
    if (was.piles[p].empty()) continue;
    const Integer card = was.piles[p].back();
    Layout played = was;
    played.piles[p].pop_back();
    ++played.foundations[suit_of(card)];
    refill(played, p);
    if (played == is)
      return Moved{PlayKind::Move, place_of(p), {PlaceKind::Foundation, suit_of(card)}, card};
    for (Integer q = kFirstTableau; q <= kLastTableau; ++q) {
      if (q == p) continue;
      Layout put = was;
      std::vector<Integer>& source = put.piles[p];
      const auto first = is_tableau(p) ? source.begin() : source.end() - 1;
      put.piles[q].insert(put.piles[q].end(), first, source.end());
      const Integer moving = *first;
      source.erase(first, source.end());
      refill(put, p);
      if (put == is) return Moved{PlayKind::Move, place_of(p), place_of(q), moving};
    }
  }
  Layout turned = was;
  const bool redeal = turned.hand.empty();
  if (redeal) {
    turned.hand = turned.piles[kWastepile];
    turned.piles[kWastepile].clear();
  }
  for (int k = 0; k < kCardsPerTurn && !turned.hand.empty(); ++k) {
    turned.piles[kWastepile].push_back(turned.hand.front());
    turned.hand.erase(turned.hand.begin());
  }
  if (turned == is) {
    return redeal ? Moved{PlayKind::Redeal, place_of(kWastepile), place_of(kHand), 0}
                  : Moved{PlayKind::Turn, place_of(kHand), place_of(kWastepile), 0};
  }
  ADD_FAILURE() << "the cards changed by no play";
  return std::nullopt;
}

bool holds_cards(const CanfieldTable& table) {
  return table.holding != 0;
}

std::vector<Place> all_places() {
  std::vector<Place> places;
  for (Integer p = kHand; p <= kLastTableau; ++p) places.push_back(place_of(p));
  for (Integer s = 1; s <= kSuits; ++s) places.push_back({PlaceKind::Foundation, s});
  return places;
}

// Every key a player might type at the table but Q.
std::vector<shell::Keys> every_key() {
  return plays_kit::every_key_but<Command>(
      {Command::Left,
       Command::Right,
       Command::PickUp,
       Command::PutDown,
       {{'n', Command::NextCards}, {'f', Command::Foundation}, {'q', Command::Quit}},
       Command::None},
      Command::Quit);
}

std::vector<CanfieldTable> with_every_cursor(const CanfieldTable& table) {
  std::vector<CanfieldTable> tables;
  for (Integer p = kWastepile; p <= kLastTableau; ++p) {
    tables.push_back(table);
    tables.back().cursor_pile = p;
  }
  return tables;
}

const plays_kit::MovedFn<CanfieldTable> kMoved = moved;

// The tables with cards picked up from each pile in turn (the cursor left there).
std::vector<CanfieldTable> picked_up(const CanfieldTable& table) {
  std::vector<CanfieldTable> tables;
  if (table.holding == 1) return tables;
  for (CanfieldTable& at : with_every_cursor(table)) {
    const CanfieldTable held = CanfieldRules::command(at, Text(shell::kUpKey)).table;
    if (held.holding == 1) tables.push_back(held);
  }
  return tables;
}

TEST(CanfieldPlays, MatchWhatTheirKeysDoOverManyTables) {
  const std::vector<shell::Keys> keys = every_key();
  const std::vector<Place> places = all_places();
  int tables = 0, plays = 0, holding = 0;
  std::vector<shell::Play> listed;
  const auto check = [&](const CanfieldTable& table) {
    ++tables;
    holding += table.holding;
    CanfieldRules::plays(table, listed);
    plays += static_cast<int>(listed.size());
    plays_kit::check_listed_plays<CanfieldRules>(table, kMoved, holds_cards);
    plays_kit::check_every_pair<CanfieldRules>(table, places, places, kMoved, holds_cards);
    // Every key from every cursor position: on every third table, which is plenty.
    if (tables % 3 == 0) {
      plays_kit::check_single_keys<CanfieldRules>(with_every_cursor(table), keys, kMoved);
    }
  };
  plays_kit::visit_tables<CanfieldRules>(20260303u, 30, 40, keys, [&](const CanfieldTable& table) {
    check(table);
    // Now and then the same table with cards held, as a drag or a first click leaves it.
    if (tables % 10 == 0) {
      for (const CanfieldTable& held : picked_up(table)) check(held);
    }
  });
  // Guards against walks that never left the deal or never held a card.
  EXPECT_GT(plays, tables);
  EXPECT_GT(holding, 300);
}

constexpr std::uint32_t kCardColour = 3;  // COLB

class CanfieldPlacesOnScreen : public testing::Test {
 protected:
  CanfieldPlacesOnScreen() {
    dir_.write("VIDEOCFG.DAT", "COLB\r\n");
    dir_.write("GLYPHSET.DAT", card_reader::glyph_file());
  }
  e2e::GameDirectory dir_;
};

// The program is played by random listed plays; at each snapshot each place frames what the
// rules' table has there: the hand's back while it holds cards, the wastepile's and the
// reserve's top card, every tableau card from the pile's top to its foot, and each
// foundation's top card, or the empty places and the bare ground.
TEST_F(CanfieldPlacesOnScreen, FrameTheCardsAsDrawn) {
  std::mt19937 generator(79u);
  for (int run = 0; run < 3; ++run) {
    const auto steps = plays_kit::play_on_screen<CanfieldRules>(
        dir_, "CANFIELD.EXE", known_deck::mixed_deck(500 + run), 40, generator);
    for (std::size_t s = 0; s < steps.size(); ++s) {
      SCOPED_TRACE("run " + std::to_string(run) + " step " + std::to_string(s));
      const CanfieldTable& t = steps[s].table;
      const e2e::Snapshot& shot = steps[s].shot;
      for (const shell::PlaceRect& place : places(t)) {
        const shell::Rect& r = place.rect;
        ASSERT_EQ(r.right - r.left, card_reader::kCardWidth - 1);
        if (place.place.kind == PlaceKind::Foundation) {
          const Integer suit = place.place.index;
          ASSERT_EQ(r.bottom - r.top, card_reader::kCardHeight - 1);
          if (t.foundation_count[suit] > 0) {
            EXPECT_EQ(card_reader::read_card(shot, r.left, r.top, kCardColour, card_reader::kWhole),
                      100 * suit + foundation_top(t, suit));
          } else {
            EXPECT_EQ(canfield_cards::read_empty_foundation(shot, r.left, r.top), t.base_rank);
          }
          continue;
        }
        const Integer pile = pile_of(place.place);
        const int count = t.pile_count[pile];
        if (pile == kHand) {
          EXPECT_EQ(canfield_cards::is_card_back(shot, r.left, r.top), in_hand(t) > 0);
          if (in_hand(t) == 0) {
            EXPECT_TRUE(canfield_cards::is_blank(shot, r.left, r.top, r.right, r.bottom));
          }
          continue;
        }
        if (count == 0) {
          EXPECT_TRUE(canfield_cards::is_empty_place(shot, r.left, r.top));
          EXPECT_EQ(r.bottom - r.top, card_reader::kCardHeight - 1);
          continue;
        }
        if (!is_tableau(pile)) {
          EXPECT_EQ(r.bottom - r.top, card_reader::kCardHeight - 1);
          EXPECT_EQ(card_reader::read_card(shot, r.left, r.top, kCardColour, card_reader::kWhole),
                    last_card(t, pile));
          continue;
        }
        // The pile's top card shows at the rectangle's top, its last card whole at its foot.
        EXPECT_EQ(card_reader::read_card(shot, r.left, r.top, kCardColour,
                                         {card_reader::kCardWidth, count > 1 ? 11 : 28}),
                  t.pile_cards[pile][1]);
        EXPECT_EQ(card_reader::read_card(shot, r.left, r.bottom - (card_reader::kCardHeight - 1),
                                         kCardColour, card_reader::kWhole),
                  last_card(t, pile));
        EXPECT_TRUE(canfield_cards::is_blank(shot, r.left, r.bottom + 1, r.right, r.bottom + 1));
      }
    }
  }
}

TEST_F(CanfieldPlacesOnScreen, ButtonsFrameTheLegendLines) {
  const e2e::Run result = dir_.run(
      "CANFIELD.EXE",
      {.keys = "n<snap deal>", .random = known_deck::shuffle_numbers(known_deck::mixed_deck(3))});
  plays_kit::check_buttons(result.snapshot("deal"), shell::legend_buttons(kLegend),
                           {{"\u2190 Move left  ", shell::Keys(shell::kLeftKey)},
                            {"\u2192 Move right ", shell::Keys(shell::kRightKey)},
                            {"\u2191 Pick up    ", shell::Keys(shell::kUpKey)},
                            {"\u2193 Put down   ", shell::Keys(shell::kDownKey)},
                            {"N Next card  ", "n"},
                            {"F Foundations", "f"},
                            {"Q Quit       ", "q"}});
}

}  // namespace
}  // namespace canfield
