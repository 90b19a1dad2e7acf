// Random keys through Frog's command, deal after deal: after every command each of the 104 cards is
// in exactly one place (a foundation, the reserve, the hand, the player's hand, a wastepile or
// still face down) and the counts on screen add up to 104.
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
    ASSERT_EQ(table.deck, deck_) << "the deck changes only at the deal";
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

const std::string kLeft = std::string("\0K", 2), kRight = std::string("\0M", 2);

// One key through the play loop's own command: what it did is accounted for, and the loop goes
// on where the command's kind says.
void press(FrogTable& table, const std::string& key, Accounting& accounting, Tally& tally) {
  const Outcome out = command(table, key);
  const Command kind = command_for(key);
  if (out.refusal != 0) {
    ++tally.refusals;
    EXPECT_EQ(out.table, table) << "a refused command changes nothing";
    EXPECT_EQ(out.move.kind, Move::Kind::Nothing);
  }
  const shell::Next expected = kind == Command::PutDown || kind == Command::Foundation
                                   ? shell::Next::Refresh
                               : kind == Command::Quit ? shell::Next::Menu
                                                       : shell::Next::KeyWait;
  EXPECT_EQ(out.next, expected) << key;
  if (out.move.kind == Move::Kind::Foundation) {
    accounting.played(out.move.play);
    ++tally.plays;
  }
  if (out.move.kind == Move::Kind::PutDown && !out.move.put.back_on_hand) ++tally.put_downs;
  table = out.table;
}

// A key as a player presses it: half the pick-ups and put-downs first walk the pointer to the
// hand or to a wastepile, and F looks along the piles for a top card that plays.
void carry_out(const std::string& key, FrogTable& table, Accounting& accounting, Tally& tally,
               std::mt19937& generator) {
  const Command command = command_for(key);
  const bool aim = generator() % 2 == 0;
  if (aim && command == Command::PickUp) {
    while (table.selected_pile != kHand) press(table, kRight, accounting, tally);
  }
  if (aim && command == Command::PutDown) {
    const Integer wastepile = static_cast<Integer>(kFirstWastepile + generator() % 5);
    while (table.selected_pile != wastepile) press(table, kLeft, accounting, tally);
  }
  if (command == Command::Foundation) {
    for (int tries = 0; tries < kPiles && foundation_refusal(table) != 0; ++tries) {
      press(table, "f", accounting, tally);
      press(table, kRight, accounting, tally);
    }
  }
  press(table, key, accounting, tally);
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
      const std::string& key = keys[generator() % keys.size()];
      const Command command = command_for(key);
      carry_out(key, table, accounting, tally, generator);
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
