// Monte Carlo's deals solved: winning keys that win MONTE.EXE, the program's own seeded deal,
// and verdicts against a brute-force search near the end of a deal.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "hint_checks.h"
#include "monte_plays.h"
#include "solver_checks.h"

namespace {

using monte::MonteRules;
using monte::MonteTable;
using shell::solver::Verdict;

// An ending with the hand used up and only `cards` on the board: (row, column, card number).
MonteTable ending(const std::vector<std::array<Integer, 3>>& cards) {
  MonteTable table = MonteRules::deal(shell::ordered_deck(1));
  // Zero marks an empty place, so the whole dealt board is cleared before the few cards are set.
  for (auto& row : table.board) row.fill(0);
  // Rows and columns are used from 1. Each card needs its own place: a second card on the same one
  // would overwrite the first, yet in_play would still count both.
  for (const auto& [row, column, card] : cards) table.board[row][column] = card;
  table.next_card = monte::kHandEmpty;
  table.in_play = static_cast<Integer>(cards.size());
  return table;
}

TEST(MonteSolver, AnswersEndingsKnownByHand) {
  // Cards pair by rank, the last two digits: 105 and 205 are both fives, while 105 and 206 differ.
  // In the last case the fives can go, but 307 and 408, a seven and an eight, remain.
  const struct {
    const char* name;
    MonteTable table;
    Verdict verdict;
  } cases[] = {
      {"the last pair side by side", ending({{1, 1, 105}, {1, 2, 205}}), Verdict::Winnable},
      {"the last pair on a diagonal", ending({{1, 2, 105}, {2, 1, 305}}), Verdict::Winnable},
      {"the last pair apart until the closing up", ending({{1, 1, 105}, {1, 4, 205}}),
       Verdict::Winnable},
      {"the last two cards differ", ending({{1, 1, 105}, {1, 2, 206}}), Verdict::Lost},
      {"one pair from lost: the other two differ",
       ending({{1, 1, 105}, {1, 2, 205}, {2, 1, 307}, {2, 2, 408}}), Verdict::Lost},
  };
  for (const auto& c : cases) {
    const auto answer = shell::solver::solve<MonteRules>(c.table);
    EXPECT_EQ(answer.verdict, c.verdict) << c.name;
    if (answer.verdict == Verdict::Winnable) {
      // Only the table reached counts, not which keys led there, so another winning order passes
      // as well.
      const auto after = shell::solver::apply_keys<MonteRules>(c.table, answer.keys);
      ASSERT_TRUE(after.has_value()) << c.name;
      EXPECT_TRUE(MonteRules::won(*after)) << c.name;
    }
  }
}

TEST(MonteSolver, HintsOnEndingsKnownByHand) {
  using shell::solver::HintKind;
  const struct {
    const char* name;
    MonteTable table;
    HintKind kind;
  } cases[] = {
      {"one pair from winning: side by side", ending({{1, 1, 105}, {1, 2, 205}}),
       HintKind::WinningLine},
      {"one pair from lost: the other two differ",
       ending({{1, 1, 105}, {1, 2, 205}, {2, 1, 307}, {2, 2, 408}}), HintKind::BestLooking},
  };
  // The lost table still has its pair of fives to take, so its hint is BestLooking although no
  // line wins.
  for (const auto& c : cases) solver_checks::check_hint<MonteRules>(c.name, c.table, c.kind);
}

TEST(MonteSolver, WinningKeysWinTheRealProgramOnTheSameDeck) {
  EXPECT_EQ(solver_checks::check_winning_keys<MonteRules>("MONTE.EXE", 15, 40), 15);
}

TEST(MonteSolver, TheDealOfASeedIsTheDealTheProgramMakesAfterIt) {
  // The check tries the 60 start minutes of one hour and returns false if none gives a deal the
  // solver wins within its budget.
  EXPECT_TRUE(solver_checks::check_seeded_deal<MonteRules>("MONTE.EXE"));
}

TEST(MonteSolver, AgreesWithBruteForceNearTheEndOfDeals) {
  // Won deals are compared 8 plays before the end of their line, the others up to 12 plays in. For
  // even seeds a won line is left by one random play, which can turn a winnable position into a
  // lost one.
  const solver_checks::Agreement agreement =
      solver_checks::check_against_brute_force<MonteRules>(60, 12, 8, 30'000);
  EXPECT_GT(agreement.lost, 3);
  EXPECT_GT(agreement.winnable, 3);
}

}  // namespace
