// Random keys over Frog's rules, deal after deal: after every command each of the 104 cards is in
// exactly one place (a foundation, the reserve, the hand, the player's hand, a wastepile or still
// face down) and the counts on screen add up to 104.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "frog_rules.h"
#include "known_deck.h"

namespace frog {
namespace {

class Accounting {
 public:
  // Deals a copy of `saved`, as same cards does; the copy may have a gap closed.
  void deal(const shell::Deck& saved, FrogTable& table) {
    saved_ = saved;
    deck_ = saved;
    foundations_ = {};
    for (const DealtAce& ace : frog::deal(deck_, table)) foundations_[ace.foundation] = {ace.card};
    dealt_reserve_.assign(table.pile[kReserve].begin() + 1,
                          table.pile[kReserve].begin() + 1 + table.pile_count[kReserve]);
    frog::turn(table, deck_);
    last_score_ = score(table);
  }
  void played(const FoundationPlay& play) { foundations_[play.foundation].push_back(play.card); }
  const shell::Deck& deck() const { return deck_; }
  const shell::Deck& saved() const { return saved_; }

  void check(const FrogTable& table) {
    std::vector<Integer> seen;
    for (int f = 1; f <= kFoundations; ++f) {
      const std::vector<Integer>& cards = foundations_[f];
      ASSERT_EQ(table.foundation_top[f], static_cast<Integer>(cards.size())) << f;
      for (std::size_t k = 0; k < cards.size(); ++k) {
        ASSERT_EQ(rank_of(cards[k]), static_cast<Integer>(k + 1)) << "foundation " << f;
      }
      seen.insert(seen.end(), cards.begin(), cards.end());
    }
    for (int p = 1; p <= kPiles; ++p) {
      ASSERT_GE(table.pile_count[p], 0);
      ASSERT_LE(table.pile_count[p], kPileDepth);
      for (int d = 1; d <= table.pile_count[p]; ++d) seen.push_back(table.pile[p][d]);
    }
    // The reserve only loses cards from its top.
    ASSERT_LE(table.pile_count[kReserve], static_cast<Integer>(dealt_reserve_.size()));
    for (int d = 1; d <= table.pile_count[kReserve]; ++d) {
      ASSERT_EQ(table.pile[kReserve][d], dealt_reserve_[d - 1]);
    }
    ASSERT_LE(table.pile_count[kHand], 1);
    if (table.holding == 1) {
      ASSERT_EQ(table.held_from, kHand);
      ASSERT_EQ(table.pile_count[kHand], 0);
      seen.push_back(table.held_card);
    } else {
      ASSERT_EQ(table.holding, 0);
      // While cards remain, a hand card is always turned up.
      if (table.next_card < kHandUsedUp) {
        ASSERT_EQ(table.pile_count[kHand], 1);
      }
    }
    ASSERT_GE(table.next_card, 15);
    ASSERT_LE(table.next_card, kHandUsedUp);
    for (int i = table.next_card; i <= kDeckCards; ++i) seen.push_back(deck_[i]);
    std::sort(seen.begin(), seen.end());
    std::vector<Integer> all(saved_.begin() + 1, saved_.end());
    std::sort(all.begin(), all.end());
    ASSERT_EQ(seen, all);

    ASSERT_EQ(reserve_count(table) + hand_count(table) + wastepile_total(table) + score(table),
              kDeckCards);
    ASSERT_GE(score(table), last_score_);
    last_score_ = score(table);
    ASSERT_GE(table.selected_pile, 1);
    ASSERT_LE(table.selected_pile, kPiles);
  }

 private:
  shell::Deck saved_, deck_;
  std::array<std::vector<Integer>, kFoundations + 1> foundations_;
  std::vector<Integer> dealt_reserve_;
  Integer last_score_ = 0;
};

struct Tally {
  int plays = 0, put_downs = 0, refusals = 0, wins = 0, steps_hand_used_up = 0;
};

// One command as the play loop carries it out, the turns included. Half the pick-ups and
// put-downs first walk the pointer to the hand or to a wastepile, as a player would.
void carry_out(Command command, FrogTable& table, Accounting& accounting, Tally& tally,
               std::mt19937& generator) {
  const bool aim = generator() % 2 == 0;
  if (aim && command == Command::PickUp) {
    while (table.selected_pile != kHand) move_pointer(table, +1);
  }
  if (aim && command == Command::PutDown) {
    const Integer wastepile = static_cast<Integer>(kFirstWastepile + generator() % 5);
    while (table.selected_pile != wastepile) move_pointer(table, -1);
  }
  switch (command) {
    case Command::Left:
      move_pointer(table, -1);
      break;
    case Command::Right:
      move_pointer(table, +1);
      break;
    case Command::PickUp:
      if (pick_up_refusal(table) != 0) {
        ++tally.refusals;
      } else {
        pick_up(table);
      }
      break;
    case Command::PutDown:
      if (put_down_refusal(table) != 0) {
        ++tally.refusals;
      } else if (!put_down(table).back_on_hand) {
        turn(table, accounting.deck());
        ++tally.put_downs;
      }
      break;
    case Command::Foundation: {
      // Try the piles in turn, as a player looking for a play would.
      for (int tries = 0; tries < kPiles && foundation_refusal(table) != 0; ++tries) {
        ++tally.refusals;
        move_pointer(table, +1);
      }
      if (foundation_refusal(table) != 0) break;
      const FoundationPlay play = play_to_foundation(table);
      accounting.played(play);
      if (play.emptied && play.pile == kHand) turn(table, accounting.deck());
      ++tally.plays;
      break;
    }
    case Command::Quit:
    case Command::None:
      break;
  }
}

TEST(FrogRulesFuzz, EveryCardStaysAccountedFor) {
  const std::vector<std::string> keys = {std::string("\0K", 2),
                                         std::string("\0M", 2),
                                         std::string("\0H", 2),
                                         std::string("\0P", 2),
                                         "4",
                                         "6",
                                         "8",
                                         "2",
                                         "f",
                                         "F",
                                         "f",
                                         "F",
                                         "q",
                                         "x",
                                         "\r",
                                         std::string("\0;", 2)};
  std::mt19937 generator(20260108u);
  Tally tally;
  for (int deal_number = 0; deal_number < 300; ++deal_number) {
    Accounting accounting;
    FrogTable table;
    accounting.deal(known_deck::random_deck(generator, 2), table);
    ASSERT_NO_FATAL_FAILURE(accounting.check(table)) << "deal " << deal_number;
    for (int step = 0; step < 3000; ++step) {
      const Command command = command_for(keys[generator() % keys.size()]);
      carry_out(command, table, accounting, tally, generator);
      ASSERT_NO_FATAL_FAILURE(accounting.check(table)) << "deal " << deal_number << " " << step;
      if (table.next_card == kHandUsedUp && table.pile_count[kHand] == 0 && table.holding == 0) {
        ++tally.steps_hand_used_up;
      }
      if (score(table) == kWinningScore) {
        ++tally.wins;
        break;
      }
      if (command == Command::Quit && generator() % 50 == 0) {
        if (generator() % 2 != 0) break;  // new cards
        accounting.deal(accounting.saved(), table);
        ASSERT_NO_FATAL_FAILURE(accounting.check(table)) << "same cards, deal " << deal_number;
      }
    }
  }
  // Guards against a run that never got past the deal.
  EXPECT_GT(tally.plays, 3000);
  EXPECT_GT(tally.put_downs, 8000);
  EXPECT_GT(tally.refusals, 3000);
  EXPECT_GT(tally.steps_hand_used_up, 1000) << "the hand's end is reached";
  RecordProperty("wins", tally.wins);
}

}  // namespace
}  // namespace frog
