// Golf's deals solved: hand-known endings, winning keys that win GOLF.EXE, and verdicts against
// a brute-force search near the end of a deal.
#include <gtest/gtest.h>

#include "golf_tuning.h"
#include "hint_checks.h"
#include "solver_checks.h"

namespace {

using golf::GolfRules;
using golf::GolfTable;
using shell::solver::Verdict;

// A deal's table with every column emptied but the first `left` cards of `column` (from the
// top), the foundation at `rank` and the hand from deck position `next`.
GolfTable ending(Integer column, Integer left, Integer rank, Integer next) {
  GolfTable table = GolfRules::deal(shell::ordered_deck(1));
  for (int c = 1; c <= golf::kColumns; ++c) table.pile_count[c] = 0;
  table.pile_count[column] = left;
  table.foundation_rank = rank;
  table.next_card = next;
  return table;
}

TEST(GolfSolver, AnswersEndingsKnownByHand) {
  // The ordered deck deals the hearts' ace to seven across the top row (depth 1), and its hand
  // ends with the spades' two (position 41) to king (position 52).
  const shell::Keys f = "f", n = "n", right = shell::Keys(shell::kRightKey);
  const struct {
    const char* name;
    GolfTable table;
    Verdict verdict;
    shell::Keys keys;
  } cases[] = {
      {"the last column card, one rank up, under the cursor", ending(1, 1, 2, golf::kHandEmpty),
       Verdict::Winnable, f},
      {"the last column card, one rank down, three columns over", ending(4, 1, 5, golf::kHandEmpty),
       Verdict::Winnable, right + right + right + f},
      {"the last card fits the hand's next card", ending(1, 1, 7, 41), Verdict::Winnable, n + f},
      {"the last card does not fit and the hand is empty", ending(1, 1, 7, golf::kHandEmpty),
       Verdict::Lost, ""},
      {"a king on the foundation takes nothing", ending(1, 1, 13, golf::kHandEmpty), Verdict::Lost,
       ""},
      {"one turn from lost: the hand's last card is a king", ending(5, 2, 10, 52), Verdict::Lost,
       ""},
  };
  for (const auto& c : cases) {
    const auto answer = shell::solver::solve<GolfRules>(c.table);
    EXPECT_EQ(answer.verdict, c.verdict) << c.name;
    EXPECT_EQ(answer.keys, c.keys) << c.name;
  }
}

TEST(GolfSolver, HintsOnEndingsKnownByHand) {
  using shell::solver::HintKind;
  const struct {
    const char* name;
    GolfTable table;
    HintKind kind;
  } cases[] = {
      {"one play from winning: the last card, three columns over",
       ending(4, 1, 5, golf::kHandEmpty), HintKind::WinningLine},
      {"one play from lost: the eight goes up, the ace under it never",
       ending(1, 2, 7, golf::kHandEmpty), HintKind::BestLooking},
      {"only the hand is left: its king, under which the queen fits", ending(5, 2, 10, 52),
       HintKind::TurnTheHand},
      {"nothing is left: a king on the foundation, no hand", ending(1, 1, 13, golf::kHandEmpty),
       HintKind::NoMove},
  };
  for (const auto& c : cases) solver_checks::check_hint<GolfRules>(c.name, c.table, c.kind);
}

TEST(GolfSolver, WinningKeysWinTheRealProgramOnTheSameDeck) {
  EXPECT_EQ(solver_checks::check_winning_keys<GolfRules>("GOLF.EXE", 15, 300), 15);
}

TEST(GolfSolver, TheDealOfASeedIsTheDealTheProgramMakesAfterIt) {
  EXPECT_TRUE(solver_checks::check_seeded_deal<GolfRules>("GOLF.EXE"));
}

TEST(GolfSolver, AgreesWithBruteForceNearTheEndOfDeals) {
  const solver_checks::Agreement agreement =
      solver_checks::check_against_brute_force<GolfRules>(100, 20, 12, 30'000);
  EXPECT_GT(agreement.lost, 5);
  EXPECT_GT(agreement.winnable, 3);
}

}  // namespace
