// Frog's deals solved: hand-known endings, winning keys that win FROG.EXE, and verdicts against
// a brute-force search near the end of a deal.
#include <gtest/gtest.h>

#include "frog_tuning.h"
#include "hint_checks.h"
#include "solver_checks.h"

namespace {

using frog::FrogRules;
using frog::FrogTable;
using shell::solver::Verdict;

// An ending: only the reserve's cards left (card numbers, from the bottom up), the first
// foundations at `tops` and the others at the king; nothing in the hand or the wastepiles.
FrogTable ending(const std::vector<Integer>& reserve, const std::vector<Integer>& tops) {
  FrogTable table = FrogRules::deal(shell::ordered_deck(2));
  for (int p = 1; p <= frog::kPiles; ++p) table.pile_count[p] = 0;
  // Slots count from 1 and the last number listed is the top card: {413, 412} has the queen on
  // top, which goes on the jack, and then the king on that queen.
  for (std::size_t i = 0; i < reserve.size(); ++i) table.pile[frog::kReserve][i + 1] = reserve[i];
  table.pile_count[frog::kReserve] = static_cast<Integer>(reserve.size());
  // All foundations are completed first and the leading ones then lowered, so the order matters.
  // Tops {11, 12} leave foundation 1 at the jack, foundation 2 at the queen and the rest at 13.
  for (int f = 1; f <= frog::kFoundations; ++f) table.foundation_top[f] = 13;
  for (std::size_t f = 0; f < tops.size(); ++f) table.foundation_top[f + 1] = tops[f];
  table.next_card = frog::kHandUsedUp;
  // With the reserve already selected, a winning line needs no keys to choose a pile; the expected
  // keys of plain f rest on this.
  table.selected_pile = frog::kReserve;
  return table;
}

TEST(FrogSolver, AnswersEndingsKnownByHand) {
  // A Keys object, since f + f must join two keys and two bare string literals cannot be added.
  const shell::Keys f = "f";
  const struct {
    const char* name;
    FrogTable table;
    Verdict verdict;
    shell::Keys keys;
  } cases[] = {
      {"the last card, a king, on the one queen", ending({413}, {12}), Verdict::Winnable, f},
      {"two kings over each other on two queens", ending({313, 413}, {12, 12}), Verdict::Winnable,
       f + f},
      {"a queen over the king that waits for it", ending({413, 412}, {11}), Verdict::Winnable,
       f + f},
      {"a king over the queen it waits for", ending({412, 413}, {11}), Verdict::Lost, ""},
      {"the queen goes, then the king, and the last queen finds no jack",
       ending({412, 313, 112}, {11, 12}), Verdict::Lost, ""},
  };
  // The keys are compared exactly, and a lost table must give none. In the last case 112 goes on
  // the jack and 313 on a queen, but then no foundation shows a jack for 412.
  for (const auto& c : cases) {
    const auto answer = shell::solver::solve<FrogRules>(c.table);
    EXPECT_EQ(answer.verdict, c.verdict) << c.name;
    EXPECT_EQ(answer.keys, c.keys) << c.name;
  }
}

TEST(FrogSolver, HintsOnEndingsKnownByHand) {
  using shell::solver::HintKind;
  const struct {
    const char* name;
    FrogTable table;
    HintKind kind;
  } cases[] = {
      {"one play from winning: the last king on its queen", ending({413}, {12}),
       HintKind::WinningLine},
      {"one play from lost: the queen goes, the king and queen under it stay",
       ending({412, 313, 112}, {11, 12}), HintKind::BestLooking},
      {"nothing is left: a king over the queen it waits for", ending({412, 413}, {11}),
       HintKind::NoMove},
  };
  // For NoMove the check ends once the hint's keys prove empty; the other kinds also have their
  // walk and play replayed.
  for (const auto& c : cases) solver_checks::check_hint<FrogRules>(c.name, c.table, c.kind);
}

TEST(FrogSolver, WinningKeysWinTheRealProgramOnTheSameDeck) {
  // At most 40 seeds are tried for the 6 winnable deals, each solved within the checks' own budget
  // of 50,000 positions.
  EXPECT_EQ(solver_checks::check_winning_keys<FrogRules>("FROG.EXE", 6, 40), 6);
}

TEST(FrogSolver, TheDealOfASeedIsTheDealTheProgramMakesAfterIt) {
  EXPECT_TRUE(solver_checks::check_seeded_deal<FrogRules>("FROG.EXE"));
}

TEST(FrogSolver, AgreesWithBruteForceNearTheEndOfDeals) {
  // Won deals are compared 20 plays before the end of their line, the others up to 130 plays in.
  const solver_checks::Agreement agreement =
      solver_checks::check_against_brute_force<FrogRules>(20, 130, 20, 30'000);
  EXPECT_GT(agreement.lost, 3);
  EXPECT_GT(agreement.winnable, 3);
}

}  // namespace
