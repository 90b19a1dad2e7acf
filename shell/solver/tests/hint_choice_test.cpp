// The hint on the small fixture game: which play it offers, and that the walk it types and the
// keys it names then make that play.
#include "hint_choice.h"

#include <gtest/gtest.h>

#include "ladder_fixture.h"

namespace shell::solver {
namespace {

using ladder::kLeft;
using ladder::kRight;
using ladder::LadderRules;
using ladder::LadderTable;
using ladder::table_of;

// The table after `keys`, each taken by the game's command without a refusal (else nothing).
std::optional<LadderTable> typed(const LadderTable& table, const Keys& keys) {
  return apply_keys<LadderRules>(table, keys);
}

TEST(HintChoice, OffersWhatTheTableAllowsInTheOrderWinLookTurnNothing) {
  const struct {
    const char* name;
    LadderTable table;
    HintKind kind;
    Keys walk, rest;
  } cases[] = {
      {"one play from winning, two columns over", table_of({{}, {}, {103}}, {}, {}, 2),
       HintKind::WinningLine, kRight + kRight, "f"},
      {"one play from winning, the other way round", table_of({{103}, {}, {}}, {}, {}, 2, 3),
       HintKind::WinningLine, kLeft + kLeft, "f"},
      {"the winning line turns the hand first though nothing else moves",
       table_of({{102}, {}, {}}, {101, 103}), HintKind::WinningLine, "", "n"},
      // Lost: the ace may go, but the two lies under the three for ever.
      {"one play from lost: the best-looking play", table_of({{}, {102, 103}, {101}}, {}),
       HintKind::BestLooking, kRight + kRight, "f"},
      {"only the hand is left to turn", table_of({{104}, {}, {}}, {102}), HintKind::TurnTheHand, "",
       "n"},
      {"nothing is left", table_of({{104}, {}, {}}, {}), HintKind::NoMove, "", ""},
  };
  for (const auto& c : cases) {
    const Answer answer = solve<LadderRules>(c.table);
    const Hint hint = choose_hint<LadderRules>(c.table, answer);
    EXPECT_EQ(hint.kind, c.kind) << c.name;
    EXPECT_EQ(hint.walk, c.walk) << c.name;
    EXPECT_EQ(hint.rest, c.rest) << c.name;
    if (hint.kind == HintKind::NoMove) continue;
    EXPECT_EQ(hint.walk + hint.rest, hint.play.keys) << c.name;
    // The walk only moves the cursor; the named keys then make the play.
    const std::optional<LadderTable> walked = typed(c.table, hint.walk);
    ASSERT_TRUE(walked) << c.name;
    std::string before, after;
    search_key<LadderRules>(c.table, before);
    search_key<LadderRules>(*walked, after);
    EXPECT_EQ(before, after) << c.name;
    const std::optional<LadderTable> played = typed(*walked, hint.rest);
    ASSERT_TRUE(played) << c.name;
    EXPECT_EQ(*played, *typed(c.table, hint.play.keys)) << c.name;
  }
}

TEST(HintChoice, FindsTheWinningMoveAgainAfterTheCursorMoved) {
  // The answer was found with the cursor on column 1; the player has since walked to column 3.
  const LadderTable searched = table_of({{}, {103}, {}}, {}, {}, 2, 1);
  const Answer answer = solve<LadderRules>(searched);
  ASSERT_EQ(answer.verdict, Verdict::Winnable);
  ASSERT_EQ(answer.keys, kRight + "f");
  const LadderTable now = table_of({{}, {103}, {}}, {}, {}, 2, 3);
  const Hint hint = choose_hint<LadderRules>(now, answer);
  EXPECT_EQ(hint.kind, HintKind::WinningLine);
  EXPECT_EQ(hint.walk, kLeft);
  EXPECT_EQ(hint.rest, "f");
}

TEST(HintChoice, TakesTheBestLookingPlayWhenTheSearchGaveNoLine) {
  const LadderTable table = table_of({{}, {}, {101}}, {102});
  const Hint hint = choose_hint<LadderRules>(table, Answer{});  // unknown
  EXPECT_EQ(hint.kind, HintKind::BestLooking);
  EXPECT_EQ(hint.play.card, 101);
  EXPECT_EQ(hint.walk, kRight + kRight);
  EXPECT_EQ(hint.rest, "f");
}

}  // namespace
}  // namespace shell::solver
