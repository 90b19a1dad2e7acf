// Random keys through Canfield's command, deal after deal: after every command each of the 52 cards
// is in exactly one place (hand, wastepile, reserve, a tableau pile, a foundation or held), and the
// piles keep the shapes the rules give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "canfield_rules.h"
#include "known_deck.h"

namespace canfield {
namespace {

// Throws random keys at random deals and recounts the whole table as it goes. Each step draws a
// key, may first walk the cursor to a pile where that key would work, and sends it through
// press(), which checks the outcome and adopts the table it brings. Accounting then gathers the
// cards from wherever they lie and compares them with the deck it copied at the deal, so its
// deal() must come before its check(). The counters run on over all deals, and the totals at the
// end show that random play reached the rarer moves.
struct Counters {
  int foundation_plays = 0, refusals = 0, put_downs = 0, put_backs = 0, refills = 0, turn_overs = 0,
      long_piles = 0;
};

// One key through the play loop's own command, counted by what it did; the loop goes on at the
// refresh after every command on the cards, refused or not.
void press(CanfieldTable& table, const std::string& key, Counters& counters) {
  const Outcome out = command(table, key);
  const Command kind = command_for(key);
  // Cursor moves and unknown keys leave the loop waiting for another key, and quitting leads to
  // the menu.
  const shell::Next expected =
      kind == Command::Left || kind == Command::Right || kind == Command::None
          ? shell::Next::KeyWait
      : kind == Command::Quit ? shell::Next::Menu
                              : shell::Next::Refresh;
  EXPECT_EQ(out.next, expected) << key;
  // A refusal of 0 means the command went through. The old table is replaced only in the last line
  // of press(), so it is still there to compare with.
  if (out.refusal != 0) {
    ++counters.refusals;
    EXPECT_EQ(out.table, table) << "a refused command changes nothing";
    EXPECT_EQ(out.move.kind, Move::Kind::Nothing);
  }
  switch (out.move.kind) {
    case Move::Kind::Foundation:
      ++counters.foundation_plays;
      break;
    case Move::Kind::PutBack:
      ++counters.put_backs;
      break;
    case Move::Kind::PutDown:
      ++counters.put_downs;
      break;
    case Move::Kind::NextCards:
      if (out.move.turn.turned_over) ++counters.turn_overs;
      break;
    default:
      break;
  }
  // Counted outside the switch because a space can be refilled after a play to a foundation as
  // well as after a put-down.
  if (out.move.repair == Repair::Refilled) ++counters.refills;
  table = out.table;
}

bool follows_in_run(Integer upper, Integer lower) {
  const Integer upper_rank = rank_of(upper), lower_rank = rank_of(lower);
  // Runs wrap round: an ace minus one gives 0, which is no rank, so a king below an ace needs its
  // own test. 413 on 101 passes here, and again below as black on red.
  const bool one_below =
      upper_rank - 1 == lower_rank || (lower_rank == kKing && upper_rank == kAce);
  return one_below && is_red(suit_of(upper)) != is_red(suit_of(lower));
}

class Accounting {
 public:
  // Starting again from the new table's score keeps a fresh deal from looking like a fallen score.
  // The count of long piles is not reset and runs on over repeated deals.
  void deal(const shell::Deck& deck, CanfieldTable& table) {
    dealt_ = deck;
    canfield::deal(deck, table);
    last_score_ = score(table);
  }

  void check(const CanfieldTable& table) {
    const shell::Deck& deck = table.deck;
    // Cards are collected from each place in turn and compared once at the end, so a lost card and
    // a doubled one both show up.
    std::vector<Integer> seen;
    for (Integer p = kWastepile; p <= kLastTableau; ++p) {
      ASSERT_GE(table.pile_count[p], 0) << p;
      ASSERT_LE(table.pile_count[p], kPileCapacity) << p;
      for (int k = 1; k <= table.pile_count[p]; ++k) seen.push_back(table.pile_cards[p][k]);
    }
    // Picking up lowers the pile's count but leaves the cards in its storage, and they are read
    // from there. A wastepile of three drops to two with the held card at depth 3; a tableau pile
    // drops to none with its first held card at depth 1.
    if (table.holding == 1) {
      const Integer source = table.source_pile;
      const int held_depth = is_tableau(source) ? 1 : table.pile_count[source] + 1;
      ASSERT_EQ(table.held_card, table.pile_cards[source][held_depth]);
      ASSERT_EQ(table.held_suit, suit_of(table.held_card));
      ASSERT_EQ(table.held_rank, rank_of(table.held_card));
      if (is_tableau(table.source_pile)) {
        ASSERT_EQ(table.pile_count[table.source_pile], 0) << "a tableau pile moves whole";
        for (int k = 1; k <= table.held_count; ++k) {
          seen.push_back(table.pile_cards[table.source_pile][k]);
        }
      } else {
        ASSERT_EQ(table.held_count, 1);
        seen.push_back(table.held_card);
      }
    } else {
      ASSERT_EQ(table.holding, 0);
    }
    // The reserve takes 13 cards, the tableau 4 and the foundation 1, which leaves 34 for hand and
    // wastepile together. The hand can therefore start no earlier than position 19.
    ASSERT_GE(table.next_card, 53 - 34);
    ASSERT_LE(table.next_card, kHandEmpty);
    for (int p = table.next_card; p <= 52; ++p) seen.push_back(deck[p]);
    // A foundation keeps only a count, so its cards are worked out from the starting rank. With
    // sevens, the first hearts card is 100 + 6 % 13 + 1 = 107, and the eighth is 100 + 13 % 13 + 1
    // = 101, the ace after the king.
    for (Integer suit = 1; suit <= kSuits; ++suit) {
      ASSERT_LE(table.foundation_count[suit], kFullFoundation);
      for (int i = 0; i < table.foundation_count[suit]; ++i) {
        seen.push_back(static_cast<Integer>(100 * suit + (table.base_rank - 1 + i) % 13 + 1));
      }
    }
    std::sort(seen.begin(), seen.end());
    // Position 0 of a deck holds no card, so the comparison starts at 1.
    std::vector<Integer> all(dealt_.begin() + 1, dealt_.end());
    std::sort(all.begin(), all.end());
    ASSERT_EQ(seen, all);

    // The reserve only ever loses its top card; the rest lies as dealt.
    for (int k = 1; k <= table.pile_count[kReserve]; ++k) {
      ASSERT_EQ(table.pile_cards[kReserve][k], dealt_[k]) << k;
    }
    for (Integer p = kFirstTableau; p <= kLastTableau; ++p) {
      for (int k = 2; k <= table.pile_count[p]; ++k) {
        ASSERT_TRUE(follows_in_run(table.pile_cards[p][k - 1], table.pile_cards[p][k]))
            << "pile " << p << " depth " << k;
      }
      // A picked-up tableau pile stays empty until it is put down, so it is no space yet.
      const bool held_source = table.holding == 1 && table.source_pile == p;
      if (table.pile_count[p] == 0 && !held_source) {
        ASSERT_EQ(table.pile_count[kReserve], 0) << "a space is refilled while the reserve lasts";
      }
      // Counts sightings, not piles: a long pile adds one at each check it lives through.
      if (table.pile_count[p] > 13) ++long_piles_;
    }
    // Cards never come back from a foundation, so within a deal the score can only stay or rise.
    ASSERT_GE(score(table), last_score_);
    last_score_ = score(table);
    ASSERT_GE(table.cursor_pile, kWastepile);
    ASSERT_LE(table.cursor_pile, kLastTableau);
  }

  const shell::Deck& dealt() const { return dealt_; }
  int long_piles() const { return long_piles_; }

 private:
  shell::Deck dealt_;
  Integer last_score_ = 0;
  int long_piles_ = 0;
};

TEST(CanfieldRulesFuzz, EveryCardStaysAccountedFor) {
  // The length is given because a plain literal would end at its leading zero byte. Entries listed
  // twice are drawn twice as often.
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
                                         "n",
                                         "N",
                                         "n",
                                         "q",
                                         "x",
                                         "\r"};
  const std::string right = std::string("\0M", 2);
  std::mt19937 generator(20260214u);
  Counters counters;
  int wins = 0, long_piles = 0;
  for (int deal_number = 0; deal_number < 300; ++deal_number) {
    Accounting accounting;
    CanfieldTable table;
    accounting.deal(known_deck::random_deck(generator), table);
    for (int step = 0; step < 1500; ++step) {
      const std::string& key = keys[generator() % keys.size()];
      const Command command = command_for(key);
      // Quitting does not end the deal here. The answer is checked, and about one time in eight
      // the same cards are dealt again.
      if (command == Command::Quit) {
        ASSERT_EQ(canfield::command(table, key).next, shell::Next::Menu);
        if (generator() % 8 != 0) continue;
        // Same cards deal the order of the shuffle, whatever turn-overs did to the deck.
        accounting.deal(accounting.dealt(), table);
        continue;
      }
      // Look along the piles for a command that goes through, as a player would, half the time.
      if ((command == Command::Foundation || command == Command::PutDown ||
           command == Command::PickUp) &&
          generator() % 2 == 0) {
        // The cursor goes round six piles, so six tries look at each of them once and, if none
        // fits, end where they began.
        for (int tries = 0; tries < 6; ++tries) {
          // Putting cards back is not refused either, so it is ruled out here; otherwise the
          // search could stop at the source pile and the move would change nothing.
          const bool fits = command == Command::Foundation ? foundation_refusal(table) == 0
                            : command == Command::PickUp
                                ? pick_up_refusal(table) == 0
                                : put_down_refusal(table) == 0 && !puts_back(table);
          if (fits) break;
          press(table, right, counters);
        }
      }
      press(table, key, counters);
      // A fatal failure inside check() only returns from check(), so this wrapper is what stops
      // the test, naming the deal and step.
      ASSERT_NO_FATAL_FAILURE(accounting.check(table))
          << "deal " << deal_number << " step " << step;
      if (won(table)) {
        ++wins;
        break;
      }
    }
    long_piles += accounting.long_piles();
  }
  // Guards against a run that never got far into the game.
  EXPECT_GT(counters.foundation_plays, 1000);
  EXPECT_GT(counters.put_downs, 500);
  EXPECT_GT(counters.put_backs, 100);
  EXPECT_GT(counters.refills, 100);
  EXPECT_GT(counters.turn_overs, 100);
  EXPECT_GT(counters.refusals, 1000);
  // Wins and long piles are recorded without a minimum, since random play need not produce them.
  RecordProperty("wins", wins);
  RecordProperty("long_piles", long_piles);
}

}  // namespace
}  // namespace canfield
