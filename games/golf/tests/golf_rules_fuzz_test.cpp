// Random keys through Golf's command, deal after deal: after every command each of the 52 cards is
// in exactly one place (a column, the foundation or the hand) and the table agrees with the deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "golf_rules.h"
#include "known_deck.h"

namespace golf {
namespace {

// Plays random keys through command() and keeps separate books to compare with the table.
// Accounting holds the deck, the cards known to have reached the foundation and the last score.
// press() sends one key, checks its outcome and reports a played or turned card to Accounting, and
// the test loop then calls check(). deal() must run first, and again before a replay, because
// check() compares the table with what it stored.
class Accounting {
 public:
  void deal(const shell::Deck& deck, GolfTable& table) {
    // A replay passes deck_ itself back in through deck(), so this may be a self-assignment, which
    // leaves the cards as they were.
    deck_ = deck;
    golf::deal(deck_, table);
    foundation_ = {deck_[kFoundationPosition]};
    last_score_ = score(table);
  }
  void played(Integer card) { foundation_.push_back(card); }
  const shell::Deck& deck() const { return deck_; }

  void check(const GolfTable& table) {
    ASSERT_EQ(table.deck, deck_) << "Golf only reads its deck";
    // The foundation, the columns and the hand are gathered here and compared, sorted, with the
    // dealt cards: a lost card makes the list too short, a card in two places too long.
    std::vector<Integer> seen = foundation_;
    for (int c = 1; c <= kColumns; ++c) {
      ASSERT_GE(table.pile_count[c], 0);
      ASSERT_LE(table.pile_count[c], kDepths);
      for (int d = 1; d <= table.pile_count[c]; ++d) {
        // A column only loses cards from its foot; the rest lie as dealt.
        ASSERT_EQ(table.tableau[c][d], deck_[7 * (d - 1) + c]) << c << "," << d;
        seen.push_back(table.tableau[c][d]);
      }
    }
    ASSERT_GE(table.next_card, kFirstHandPosition);
    ASSERT_LE(table.next_card, kHandEmpty);
    // Right after the deal this runs from 37 and adds 16 cards; once the hand is used up next_card
    // is 53 and it adds none.
    for (int p = table.next_card; p <= 52; ++p) seen.push_back(deck_[p]);
    std::sort(seen.begin(), seen.end());
    std::vector<Integer> all(deck_.begin() + 1, deck_.end());
    std::sort(all.begin(), all.end());
    ASSERT_EQ(seen, all);
    ASSERT_EQ(table.foundation_rank, rank_of(foundation_.back()));
    // Within one deal the score may stay or fall but not rise; deal() sets the starting value
    // again.
    ASSERT_LE(score(table), last_score_);
    last_score_ = score(table);
    ASSERT_GE(table.cursor_column, 1);
    ASSERT_LE(table.cursor_column, kColumns);
  }

 private:
  shell::Deck deck_;
  std::vector<Integer> foundation_;
  Integer last_score_ = 0;
};

// One key through the play loop's own command, checked against what the loop does with it.
Outcome press(const GolfTable& table, const std::string& key, Accounting& accounting,
              int& refusals) {
  // The checks in this function are EXPECTs because gtest's ASSERT macros need a function that
  // returns void.
  const Outcome out = command(table, key);
  const Command kind = command_for(key);
  if (out.refusal != 0) {
    ++refusals;
    EXPECT_EQ(out.table, table) << "a refused command changes nothing";
    EXPECT_EQ(out.move.kind, Move::Kind::Nothing);
  }
  switch (out.move.kind) {
    case Move::Kind::Foundation:
      accounting.played(out.move.play.card);
      break;
    case Move::Kind::NextCard:
      accounting.played(out.move.card);
      break;
    default:
      break;
  }
  // The next step depends on the key alone, so even a refused foundation or next-card key must ask
  // for Refresh.
  const shell::Next expected = kind == Command::Foundation || kind == Command::NextCard
                                   ? shell::Next::Refresh
                               : kind == Command::Quit ? shell::Next::Menu
                                                       : shell::Next::KeyWait;
  EXPECT_EQ(out.next, expected) << key;
  return out;
}

TEST(GolfRulesFuzz, EveryCardStaysAccountedFor) {
  // The extended keys begin with a zero byte, so the length is given; without it the string would
  // end before its first character.
  const std::vector<std::string> keys = {std::string("\0K", 2),
                                         std::string("\0M", 2),
                                         std::string("\0P", 2),
                                         std::string("\0H", 2),
                                         "4",
                                         "6",
                                         "2",
                                         "8",
                                         "f",
                                         "F",
                                         "n",
                                         "N",
                                         "q",
                                         "Q",
                                         "x",
                                         "\r"};
  const std::string right = std::string("\0M", 2);
  std::mt19937 generator(20260101u);
  int plays = 0, wins = 0, refusals = 0;
  for (int deal_number = 0; deal_number < 500; ++deal_number) {
    Accounting accounting;
    GolfTable table;
    accounting.deal(known_deck::random_deck(generator), table);
    bool same_again = true;
    while (same_again) {
      same_again = false;
      for (int step = 0; step < 400; ++step) {
        std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
        const std::string key = keys[pick(generator)];
        if (command_for(key) == Command::Foundation) {
          // Try the columns in turn, as a player looking for a play would.
          for (int tries = 0; tries < kColumns && foundation_refusal(table) != 0; ++tries) {
            // The loop condition has just found a refusal, so this press plays no card and plays
            // misses nothing. Seven moves right bring the cursor back to where it began.
            table = press(table, "f", accounting, refusals).table;
            table = press(table, right, accounting, refusals).table;
          }
        }
        const Outcome out = press(table, key, accounting, refusals);
        if (out.move.kind == Move::Kind::Foundation) ++plays;
        table = out.table;
        // A failed ASSERT only leaves check() itself; this wrapper makes it end the test too.
        ASSERT_NO_FATAL_FAILURE(accounting.check(table)) << "deal " << deal_number;
        if (score(table) == 0) {
          ++wins;
          break;
        }
        // Half the time Menu is ignored and play goes on at the same table; otherwise the deal
        // ends, with even odds of the same cards or new ones.
        if (out.next == shell::Next::Menu && generator() % 2 == 0) {
          same_again = generator() % 2 == 0;  // same cards, else on to new cards
          if (same_again) accounting.deal(accounting.deck(), table);
          break;
        }
      }
    }
  }
  // Guards against a run that never got past the deal.
  EXPECT_GT(plays, 1000);
  EXPECT_GT(refusals, 1000);
  // Wins are only recorded, since random play need not produce one.
  RecordProperty("wins", wins);
}

}  // namespace
}  // namespace golf
