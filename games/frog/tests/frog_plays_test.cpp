// Frog's plays against its own command, over many tables reached by play: each listed play's keys
// make exactly that move, every move the keys can make is listed, a refused drag gets the
// game's complaint; and the places and legend buttons lie where the program draws them.
#include "frog_plays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "card_reader.h"
#include "frog_game.h"
#include "frog_values.h"
#include "headless_run.h"
#include "known_deck.h"
#include "plays_kit.h"

namespace frog {
namespace {

using shell::Place;
using shell::PlaceKind;
using shell::Play;
using Applied = plays_kit::Applied<FrogRules>;

std::string key_of(const FrogTable& table) {
  return plays_kit::state_key<FrogRules>(table);
}

Applied type_keys(const FrogTable& table, const shell::Keys& keys) {
  return plays_kit::apply<FrogRules>(table, keys);
}

std::vector<Place> all_places() {
  std::vector<Place> places;
  for (Integer p = 1; p <= kPiles; ++p) places.push_back(place_of_pile(p));
  for (std::int16_t f = 1; f <= kFoundations; ++f) places.push_back({PlaceKind::Foundation, f});
  return places;
}

std::string name(Place place) {
  static const char* const kKinds[] = {"hand",    "wastepile", "foundation",
                                       "tableau", "reserve",   "cell"};
  return kKinds[static_cast<int>(place.kind)] + std::to_string(place.index);
}

// The table after `play` as the test sees the rules: the card leaves its pile (or the player's
// hand), lands on top of `to`, and a hand card that left is followed by the next one.
FrogTable moved(const FrogTable& table, const Play& play) {
  FrogTable after = table;
  const Integer from = pile_of(play.from);
  if (from == kHand && after.holding == 1) {
    after.holding = 0;
  } else {
    --after.pile_count[from];
  }
  if (play.to.kind == PlaceKind::Foundation) {
    ++after.foundation_top[play.to.index];
  } else {
    const Integer to = pile_of(play.to);
    after.pile[to][++after.pile_count[to]] = play.card;
  }
  if (from == kHand) turn(after, after.deck);
  return after;
}

Integer top_card(const FrogTable& table, Integer pile) {
  if (pile == kHand && table.holding == 1) return table.held_card;
  return table.pile_count[pile] == 0 ? 0 : table.pile[pile][table.pile_count[pile]];
}

// The wastepile play a player would pick: onto the lowest top card not below the hand card, else
// onto an empty wastepile, else onto the highest top card; or nullptr when the hand plays none.
const Play* sensible_put_down(const FrogTable& table, const std::vector<Play>& plays) {
  const Play* best = nullptr;
  int best_cost = 0;
  for (const Play& play : plays) {
    if (play.to.kind != PlaceKind::Wastepile) continue;
    const Integer top = top_card(table, pile_of(play.to));
    const int gap = top == 0 ? 0 : rank_of(top) - rank_of(play.card);
    const int cost = top == 0 ? 20 : gap >= 0 ? gap : 40 - gap;
    if (best == nullptr || cost < best_cost) best = &play, best_cost = cost;
  }
  return best;
}

// Tables met along many deals, played by a mix of sensible plays, other listed plays, random
// keys and pick-ups left held, so that every pointer position, held cards, empty piles and
// nearly full foundations show up.
std::vector<FrogTable> tables_in_play(unsigned seed, int deals, int steps) {
  static const std::vector<std::string> kKeys = {
      std::string(shell::kLeftKey), std::string(shell::kRightKey), std::string(shell::kUpKey),
      std::string(shell::kDownKey), "f"};
  std::mt19937 generator(seed);
  std::vector<FrogTable> tables;
  std::vector<Play> plays;
  for (int d = 0; d < deals; ++d) {
    FrogTable table = FrogRules::deal(known_deck::random_deck(generator, 2));
    for (int step = 0; step < steps && !FrogRules::won(table); ++step) {
      tables.push_back(table);
      FrogRules::plays(table, plays);
      const auto to_foundation = std::find_if(plays.begin(), plays.end(), [](const Play& p) {
        return p.to.kind == PlaceKind::Foundation;
      });
      const Play* put_down = sensible_put_down(table, plays);
      const unsigned choice = generator() % 10;
      if (to_foundation != plays.end() && choice < 8) {
        table = type_keys(table, to_foundation->keys).table;
      } else if (put_down != nullptr && choice < 8) {
        table = type_keys(table, put_down->keys).table;
      } else if (!plays.empty() && choice == 8) {
        table = type_keys(table, plays[generator() % plays.size()].keys).table;
      } else if (choice == 9 && generator() % 2 == 0) {
        // Walk to the hand and pick its card up, to be held at the next table.
        while (table.selected_pile != kHand) table = FrogRules::command(table, kKeys[1]).table;
        table = FrogRules::command(table, kKeys[2]).table;
      } else {
        table = FrogRules::command(table, kKeys[generator() % kKeys.size()]).table;
      }
    }
  }
  return tables;
}

class FrogPlaysOverTables : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    tables_ = new std::vector<FrogTable>(tables_in_play(15, 40, 200));
  }
  static void TearDownTestSuite() { delete tables_; }
  static const std::vector<FrogTable>& tables() { return *tables_; }

 private:
  static std::vector<FrogTable>* tables_;
};
std::vector<FrogTable>* FrogPlaysOverTables::tables_ = nullptr;

TEST_F(FrogPlaysOverTables, ReachHeldCardsEmptyPilesAndFullFoundations) {
  // Guards the tables the other tests walk over.
  const auto count = [&](auto&& test) {
    return std::count_if(tables().begin(), tables().end(), test);
  };
  EXPECT_GT(count([](const FrogTable& t) { return t.holding == 1; }), 100);
  EXPECT_GT(count([](const FrogTable& t) { return t.next_card == kHandUsedUp; }), 100);
  EXPECT_GT(count([](const FrogTable& t) { return t.pile_count[kReserve] == 0; }), 100);
  EXPECT_GT(count([](const FrogTable& t) { return score(t) > 60; }), 100);
}

TEST_F(FrogPlaysOverTables, EachPlaysKeysMakeExactlyThatMove) {
  std::vector<Play> plays;
  for (const FrogTable& table : tables()) {
    FrogRules::plays(table, plays);
    for (const Play& play : plays) {
      SCOPED_TRACE(name(play.from) + " to " + name(play.to) + " " + plays_kit::shown(play.keys));
      ASSERT_EQ(play.kind, shell::PlayKind::Move);
      ASSERT_NE(play.card, 0);
      ASSERT_EQ(play.card, top_card(table, pile_of(play.from)));
      const Applied after = type_keys(table, play.keys);
      ASSERT_TRUE(after.refusals.empty()) << after.refusals.front();
      ASSERT_EQ(after.table.holding, 0) << "nothing is left picked up";
      if (play.to.kind == PlaceKind::Foundation) {
        ASSERT_EQ(rank_of(play.card), table.foundation_top[play.to.index] + 1);
      }
      ASSERT_EQ(key_of(after.table), key_of(moved(table, play)));
      ASSERT_EQ(FrogRules::progress(after.table),
                FrogRules::progress(table) + (play.to.kind == PlaceKind::Foundation ? 1 : 0));
    }
  }
}

// The play in `plays` from `from` whose keys give the table `after` makes, or nullptr.
const Play* play_making(const FrogTable& table, const std::vector<Play>& plays, Place from,
                        const std::string& after) {
  for (const Play& play : plays) {
    if (play.from == from && key_of(type_keys(table, play.keys).table) == after) return &play;
  }
  return nullptr;
}

TEST_F(FrogPlaysOverTables, EveryPairsKeysMakeAListedPlayOrAreRefused) {
  std::vector<Play> plays;
  const std::vector<Place> places = all_places();
  for (std::size_t t = 0; t < tables().size(); t += 3) {
    const FrogTable& table = tables()[t];
    FrogRules::plays(table, plays);
    const std::string before = key_of(table);
    for (const Place from : places) {
      for (const Place to : places) {
        const shell::Keys keys = FrogRules::keys_for(table, from, to);
        SCOPED_TRACE(name(from) + " to " + name(to) + " " + plays_kit::shown(keys));
        const Applied after = type_keys(table, keys);
        if (from == to || from.kind == PlaceKind::Foundation) {
          ASSERT_TRUE(keys.empty());
          continue;
        }
        ASSERT_FALSE(keys.empty());
        ASSERT_EQ(after.table.holding, 0) << "nothing is left picked up";
        const std::string now = key_of(after.table);
        if (!after.refusals.empty()) {
          ASSERT_EQ(after.refusals.size(), 1u) << "one complaint";
          ASSERT_EQ(now, before) << "a refused move moves nothing";
          continue;
        }
        ASSERT_NE(now, before);
        const Play* play = play_making(table, plays, from, now);
        ASSERT_NE(play, nullptr) << "the move is listed";
        // F picks the foundation; any other pair lands where it was dropped.
        if (to.kind == PlaceKind::Foundation) {
          ASSERT_EQ(play->to.kind, PlaceKind::Foundation);
        } else {
          ASSERT_EQ(play->to, to);
        }
      }
    }
  }
}

TEST_F(FrogPlaysOverTables, ShortKeySequencesThatMoveACardMakeAListedPlay) {
  // Up to three pointer steps either way, an action, again up to three steps and an action.
  const std::vector<std::string> actions = {std::string(shell::kUpKey),
                                            std::string(shell::kDownKey), "f"};
  std::vector<shell::Keys> sequences;
  const auto steps = [](int n) {
    shell::Keys keys;
    for (int i = 0; i < std::abs(n); ++i) keys += n < 0 ? shell::kLeftKey : shell::kRightKey;
    return keys;
  };
  for (int m1 = -3; m1 <= 3; ++m1) {
    for (const std::string& a1 : actions) {
      sequences.push_back(steps(m1) + a1);
      for (int m2 = -3; m2 <= 3; ++m2) {
        for (const std::string& a2 : actions) sequences.push_back(steps(m1) + a1 + steps(m2) + a2);
      }
    }
  }
  std::vector<Play> plays;
  int moving = 0;
  for (std::size_t t = 0; t < tables().size(); t += 10) {
    const FrogTable& table = tables()[t];
    FrogRules::plays(table, plays);
    const std::string before = key_of(table);
    for (const shell::Keys& keys : sequences) {
      // Only sequences whose every key is taken, that end with nothing held and that change
      // the cards with exactly one key.
      FrogTable now = table;
      int changes = 0;
      bool refused = false;
      for (const Text& key : shell::split_keys(keys)) {
        const Outcome outcome = FrogRules::command(now, key);
        refused = refused || outcome.refusal != 0;
        changes += key_of(outcome.table) != key_of(now) ? 1 : 0;
        now = outcome.table;
      }
      if (refused || changes != 1 || now.holding != 0) continue;
      ++moving;
      const std::string after = key_of(now);
      const bool listed = std::any_of(plays.begin(), plays.end(), [&](const Play& play) {
        return key_of(type_keys(table, play.keys).table) == after;
      });
      ASSERT_TRUE(listed) << plays_kit::shown(keys);
    }
  }
  EXPECT_GT(moving, 2000) << "the sequences reach moves";
}

// A table built by hand: the reserve's top is the 9 of clubs, the hand shows the 7 of hearts,
// wastepile 1 holds the queen of spades, wastepile 2 is empty; foundations 1 and 2 have aces.
FrogTable fixture(Integer pointer, bool holding) {
  FrogTable table = FrogRules::deal(shell::ordered_deck(2));
  table.pile_count[kReserve] = 1;
  table.pile[kReserve][1] = 309;
  table.pile[kHand][1] = 107;
  table.pile_count[kHand] = 1;
  table.pile[kFirstWastepile][1] = 412;
  table.pile_count[kFirstWastepile] = 1;
  table.foundation_top = {0, 1, 1};
  table.selected_pile = pointer;
  if (holding) {
    while (table.selected_pile != kHand) table = FrogRules::command(table, "6").table;
    table = FrogRules::command(table, std::string(shell::kUpKey)).table;
    while (table.selected_pile != pointer) table = FrogRules::command(table, "6").table;
  }
  return table;
}

struct RefusedCase {
  const char* what;
  Place from, to;
  Integer refusal;
};

TEST(FrogPlays, ARefusedDragGetsTheGamesOwnComplaintAndLeavesNothingHeld) {
  const Place reserve = place_of_pile(kReserve), hand = place_of_pile(kHand),
              first = place_of_pile(kFirstWastepile), second = place_of_pile(kFirstWastepile + 1);
  const Place foundation{PlaceKind::Foundation, 3};
  const RefusedCase cases[] = {
      {"the reserve's card", reserve, first, kReserveNotPickedUp},
      {"a wastepile's card", first, second, kWastepilesNotPickedUp},
      {"a wastepile's card onto the reserve", first, reserve, kWastepilesNotPickedUp},
      {"the hand card onto the reserve", hand, reserve, kCannotPutHere},
      {"a top card that does not play", reserve, foundation, kDoesNotPlay},
      {"an empty wastepile's card", second, foundation, kNoCardsHere},
  };
  for (const RefusedCase& c : cases) {
    for (const bool holding : {false, true}) {
      for (Integer pointer = 1; pointer <= kPiles; ++pointer) {
        SCOPED_TRACE(std::string(c.what) + (holding ? ", holding" : "") + ", pointer " +
                     std::to_string(pointer));
        const FrogTable table = fixture(pointer, holding);
        ASSERT_EQ(table.holding, holding ? 1 : 0);
        const Applied after = type_keys(table, FrogRules::keys_for(table, c.from, c.to));
        EXPECT_EQ(after.refusals, std::vector<Integer>{c.refusal});
        EXPECT_EQ(after.table.holding, 0);
        EXPECT_EQ(key_of(after.table), key_of(table));
      }
    }
  }
}

TEST(FrogPlays, TheHandWithNoCardLeftHasNoPlaysAndAPickUpIsRefused) {
  FrogTable table = fixture(kHand, false);
  table.pile_count[kHand] = 0;
  table.next_card = kHandUsedUp;
  std::vector<Play> plays;
  FrogRules::plays(table, plays);
  for (const Play& play : plays) EXPECT_NE(play.from, place_of_pile(kHand));
  const Applied after = type_keys(
      table, FrogRules::keys_for(table, place_of_pile(kHand), place_of_pile(kFirstWastepile)));
  EXPECT_EQ(after.refusals, std::vector<Integer>{kNoCardsHere});
}

TEST(FrogPlays, TheStateKeyLeavesOutThePointerAndTheHeldCardButNotTheHandsOrder) {
  const FrogTable table = fixture(kHand, false);
  EXPECT_EQ(key_of(fixture(5, false)), key_of(table));
  EXPECT_EQ(key_of(fixture(5, true)), key_of(table));
  FrogTable reordered = table;
  std::swap(reordered.deck[table.next_card], reordered.deck[table.next_card + 1]);
  ASSERT_NE(reordered.deck, table.deck);
  EXPECT_NE(key_of(reordered), key_of(table));
  FrogTable other_foundation = table;
  other_foundation.foundation_top[2] = 0;
  other_foundation.foundation_top[3] = 1;
  EXPECT_NE(key_of(other_foundation), key_of(table));
}

// The places and buttons of the program itself, against what it drew.
class FrogScreen : public testing::Test {
 protected:
  static constexpr std::uint32_t kCardColour = 3;  // COLB
  FrogScreen() : shell_(kFrogValues, game_) {
    game_.prepare(shell_);
    dir_.write("VIDEOCFG.DAT", "COLB\r\n");
    dir_.write("GLYPHSET.DAT", card_reader::glyph_file());
  }
  FrogGame game_;
  shell::Shell shell_;
  e2e::GameDirectory dir_;
};

TEST_F(FrogScreen, EachPlaceIsWhereItsTopCardIsDrawn) {
  // A deal played some way by the rules, then the same keys typed into the program.
  const std::vector<std::int16_t> cards = known_deck::mixed_deck(7, 2);
  shell::Deck deck(cards.begin(), cards.end());
  deck.insert(deck.begin(), 0);
  FrogTable table = FrogRules::deal(deck);
  std::string script = "n";
  std::vector<Play> plays;
  std::mt19937 generator(3);
  for (int step = 0; step < 40; ++step) {
    FrogRules::plays(table, plays);
    const Play& play = plays[generator() % plays.size()];
    script += plays_kit::script_of(play.keys);
    table = type_keys(table, play.keys).table;
  }
  ASSERT_GT(score(table), 8) << "some foundations are built on";
  const e2e::Run run = dir_.run(
      "FROG.EXE", {.keys = script + "<snap table>", .random = known_deck::shuffle_numbers(cards)});
  const e2e::Snapshot shot = run.snapshot("table");

  const std::vector<shell::PlaceRect> places = game_.places(shell_);
  ASSERT_EQ(places.size(), all_places().size());
  for (const shell::PlaceRect& place : places) {
    SCOPED_TRACE(name(place.place));
    const shell::Rect& r = place.rect;
    EXPECT_EQ(r.right - r.left + 1, card_reader::kCardWidth);
    EXPECT_EQ(r.bottom - r.top + 1, card_reader::kCardHeight);
    const int shown = card_reader::read_card(shot, r.left, r.top, kCardColour);
    if (place.place.kind == PlaceKind::Foundation) {
      const Integer top = table.foundation_top[place.place.index];
      EXPECT_EQ(top == 0 ? 0 : rank_of(static_cast<Integer>(shown)), top);
    } else {
      EXPECT_EQ(shown, top_card(table, pile_of(place.place)));
    }
    // Outside the rectangle, a pixel's width off each corner, the screen is blank.
    for (const auto& [x, y] : {std::pair{r.left - 1, r.top}, std::pair{r.right + 1, r.bottom},
                               std::pair{r.left, r.top - 1}, std::pair{r.right, r.bottom + 1}}) {
      EXPECT_EQ(shot.pixel(x, y), 0u) << x << "," << y;
    }
  }
}

TEST_F(FrogScreen, EachLegendItemIsAButtonOverItsText) {
  const e2e::Run run =
      dir_.run("FROG.EXE", {.keys = "n<snap table>",
                            .random = known_deck::shuffle_numbers(known_deck::mixed_deck(1, 2))});
  const e2e::Snapshot shot = run.snapshot("table");
  struct Expected {
    std::string text;
    shell::Keys keys;
  };
  const std::vector<Expected> expected = {
      {"\u2190 Move left", std::string(shell::kLeftKey)},
      {"\u2191 Pick up", std::string(shell::kUpKey)},
      {"Q Quit", "q"},
      {"\u2192 Move right", std::string(shell::kRightKey)},
      {"\u2193 Put down", std::string(shell::kDownKey)},
      {"F Foundations", "f"},
  };
  const std::vector<shell::Button> buttons = game_.buttons(shell_);
  ASSERT_EQ(buttons.size(), expected.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const shell::Rect& r = buttons[i].rect;
    ASSERT_EQ(r.left % 8, 0);
    ASSERT_EQ(r.top % 8, 0);
    ASSERT_EQ(r.bottom, r.top + 7);
    const int row = r.top / 8 + 1, column = r.left / 8 + 1, cells = (r.right - r.left + 1) / 8;
    EXPECT_EQ(shot.text_at(row, column, cells), expected[i].text);
    EXPECT_EQ(shot.text_at(row, column + cells, 1), " ") << "the whole item, no more";
    EXPECT_EQ(buttons[i].keys, expected[i].keys) << expected[i].text;
  }
}

}  // namespace
}  // namespace frog
