// Random keys through Monte Carlo's command, deal after deal: after every command each of the 52
// cards is in exactly one place (the board, the hand or a removed pair) and the board agrees with
// the deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "known_deck.h"
#include "monte_rules.h"

namespace monte {
namespace {

class Accounting {
 public:
  void deal(const shell::Deck& deck, MonteTable& table) {
    deck_ = deck;
    removed_.clear();
    monte::deal(deck_, table);
    last_ = table;
  }
  const shell::Deck& deck() const { return deck_; }

  // A removal just made: the two places of the marks held cards of one rank, side by side.
  void removed(const MonteTable& before, const MonteTable& after) {
    const Mark& a = after.first_mark;
    const Mark& b = after.second_mark;
    const Integer first = before.board[a.row][a.col], second = before.board[b.row][b.col];
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    ASSERT_EQ(rank_of(first), rank_of(second));
    ASSERT_EQ(neighbour_test(a.row, a.col, b.row, b.col), Adjacency::Neighbours);
    removed_.push_back(first);
    removed_.push_back(second);
  }

  void check(const MonteTable& table, Command command) {
    ASSERT_EQ(table.deck, deck_) << "Monte Carlo only reads its deck";
    std::vector<Integer> seen = removed_;
    std::vector<int> positions;  // deck positions of the board's cards, in reading order
    bool gap = false, gap_before_card = false;
    for (int r = 1; r <= kRows; ++r) {
      for (int c = 1; c <= kColumns; ++c) {
        const Integer card = table.board[r][c];
        if (card == 0) {
          gap = true;
          continue;
        }
        gap_before_card = gap_before_card || gap;
        seen.push_back(card);
        positions.push_back(
            static_cast<int>(std::find(deck_.begin() + 1, deck_.end(), card) - deck_.begin()));
      }
    }
    ASSERT_GE(table.next_card, kFirstHandPosition);
    ASSERT_LE(table.next_card, kHandEmpty);
    for (int p = table.next_card; p <= 52; ++p) seen.push_back(deck_[p]);
    std::sort(seen.begin(), seen.end());
    std::vector<Integer> all(deck_.begin() + 1, deck_.end());
    std::sort(all.begin(), all.end());
    ASSERT_EQ(seen, all);
    // Closing up keeps reading order, so the board holds cards dealt earlier before later ones,
    // and none of the hand's.
    ASSERT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    if (!positions.empty()) {
      ASSERT_LT(positions.back(), table.next_card);
    }

    ASSERT_EQ(table.in_play, board_count(table) + hand_count(table));
    ASSERT_EQ(score(table), static_cast<int>(removed_.size()));
    ASSERT_EQ(score(table) % 2, 0);
    ASSERT_GE(score(table), score(last_));
    ASSERT_LE(hand_count(table), hand_count(last_));
    if (command == Command::NextCards) {
      ASSERT_FALSE(gap_before_card) << "closed up";
      if (hand_count(table) > 0) {
        ASSERT_EQ(board_count(table), kPlaces);
      }
      ASSERT_EQ(table.marked, 0);
      ASSERT_EQ(table.cursor_row, 1);
      ASSERT_EQ(table.cursor_col, 1);
    } else {
      ASSERT_EQ(table.next_card, last_.next_card) << "only N deals from the hand";
    }
    // The board can only run empty once the hand has.
    if (board_count(table) == 0) {
      ASSERT_EQ(hand_count(table), 0);
    }
    ASSERT_TRUE(table.marked == 0 || table.marked == 1);
    if (table.marked == 1) {
      const Mark& m = table.first_mark;
      ASSERT_NE(table.board[m.row][m.col], 0) << "a marked place keeps its card";
      ASSERT_EQ(rank_of(table.board[m.row][m.col]), m.rank);
    }
    ASSERT_GE(table.cursor_row, 1);
    ASSERT_LE(table.cursor_row, kRows);
    ASSERT_GE(table.cursor_col, 1);
    ASSERT_LE(table.cursor_col, kColumns);
    last_ = table;
  }

 private:
  shell::Deck deck_;
  std::vector<Integer> removed_;
  MonteTable last_;
};

// The places of some pair that may be removed, or nothing: a player looking for one.
std::vector<std::pair<int, int>> some_pair(const MonteTable& table, std::mt19937& generator) {
  std::vector<std::vector<std::pair<int, int>>> pairs;
  for (int r1 = 1; r1 <= kRows; ++r1) {
    for (int c1 = 1; c1 <= kColumns; ++c1) {
      for (int r2 = 1; r2 <= kRows; ++r2) {
        for (int c2 = 1; c2 <= kColumns; ++c2) {
          const Integer a = table.board[r1][c1], b = table.board[r2][c2];
          if (a != 0 && b != 0 && rank_of(a) == rank_of(b) &&
              neighbour_test(Integer(r1), Integer(c1), Integer(r2), Integer(c2)) ==
                  Adjacency::Neighbours) {
            pairs.push_back({{r1, c1}, {r2, c2}});
          }
        }
      }
    }
  }
  if (pairs.empty()) return {};
  return pairs[generator() % pairs.size()];
}

TEST(MonteRulesFuzz, EveryCardStaysAccountedFor) {
  const std::vector<std::string> keys = {std::string("\0K", 2),
                                         std::string("\0M", 2),
                                         std::string("\0P", 2),
                                         std::string("\0H", 2),
                                         "4",
                                         "6",
                                         "2",
                                         "8",
                                         "x",
                                         "X",
                                         "x",
                                         "X",
                                         "n",
                                         "N",
                                         "q",
                                         "f",
                                         "\r"};
  const std::string right = std::string("\0M", 2);
  std::mt19937 generator(20260206u);
  int removals = 0, refusals = 0, wins = 0;
  for (int deal_number = 0; deal_number < 400; ++deal_number) {
    Accounting accounting;
    MonteTable table;
    accounting.deal(known_deck::random_deck(generator), table);
    for (int step = 0; step < 600; ++step) {
      std::vector<std::string> presses;
      if (generator() % 3 == 0) {
        // Walk to each card of a pair in reading order and mark it.
        MonteTable walker = table;
        for (const auto& [row, col] : some_pair(table, generator)) {
          while (walker.cursor_row != row || walker.cursor_col != col) {
            presses.push_back(right);
            move_cursor(walker, Command::Right);
          }
          presses.push_back("x");
        }
        if (presses.empty()) presses.push_back("n");
      } else {
        presses.push_back(keys[generator() % keys.size()]);
      }
      for (const std::string& key : presses) {
        const Command command = command_for(key);
        const Outcome out = monte::command(table, key);
        const shell::Next expected = command == Command::Mark || command == Command::NextCards
                                         ? shell::Next::Refresh
                                     : command == Command::Quit ? shell::Next::Menu
                                                                : shell::Next::KeyWait;
        EXPECT_EQ(out.next, expected) << key;
        if (out.move.kind == Move::Kind::Mark && out.move.mark == MarkOutcome::Removed) {
          ASSERT_NO_FATAL_FAILURE(accounting.removed(table, out.table));
          ++removals;
        }
        if (out.refusal != 0) {
          ++refusals;
          EXPECT_EQ(out.refusal, message_for(out.move.mark));
        }
        table = out.table;
        ASSERT_NO_FATAL_FAILURE(accounting.check(table, command)) << "deal " << deal_number;
      }
      if (won(table)) {
        ++wins;
        break;
      }
      if (command_for(presses.front()) == Command::Quit && generator() % 2 == 0) {
        // Same cards: the same deal again from the untouched deck.
        accounting.deal(accounting.deck(), table);
      }
    }
  }
  // Guards against a run that never got past the deal.
  EXPECT_GT(removals, 3000);
  EXPECT_GT(refusals, 5000);
  RecordProperty("wins", wins);
}

}  // namespace
}  // namespace monte
