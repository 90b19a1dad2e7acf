// Canfield's deals solved: winning keys that win CANFIELD.EXE, the program's own seeded deal,
// and verdicts against a brute-force search near the end of a deal.
#include <gtest/gtest.h>

#include "canfield_tuning.h"
#include "solver_checks.h"

namespace {

using canfield::CanfieldRules;

TEST(CanfieldSolver, WinningKeysWinTheRealProgramOnTheSameDeck) {
  EXPECT_EQ(solver_checks::check_winning_keys<CanfieldRules>("CANFIELD.EXE", 5, 30), 5);
}

TEST(CanfieldSolver, TheDealOfASeedIsTheDealTheProgramMakesAfterIt) {
  EXPECT_TRUE(solver_checks::check_seeded_deal<CanfieldRules>("CANFIELD.EXE"));
}

TEST(CanfieldSolver, AgreesWithBruteForceNearTheEndOfDeals) {
  const solver_checks::Agreement agreement =
      solver_checks::check_against_brute_force<CanfieldRules>(24, 60, 12, 20'000);
  EXPECT_GT(agreement.lost, 3);
  EXPECT_GT(agreement.winnable, 3);
}

}  // namespace
