// The verdict book: the notices' texts, what one position's verdict tells of the others, how far
// back it searches for the last winnable position, and a replay that recomputes it all.
#include "verdict_book.h"

#include <gtest/gtest.h>

#include <map>

#include "ladder_fixture.h"
#include "solver/table_solver.h"

namespace shell {
namespace {

using solver::Answer;
using solver::Limits;
using solver::TableSolver;
using solver::Verdict;

// Solvers that answer as told and note which positions were searched.
struct Canned {
  std::map<int, int> searches;  // position -> times searched
  TableSolver at(int position, Verdict verdict) {
    return [this, position, verdict](const Limits&) {
      ++searches[position];
      Answer answer;
      answer.verdict = verdict;
      return answer;
    };
  }
};

void fill(VerdictBook& book, Canned& canned, std::initializer_list<Verdict> verdicts) {
  int position = 0;
  for (const Verdict verdict : verdicts) {
    if (position == 0) {
      book.start(canned.at(position, verdict));
    } else {
      book.moved(canned.at(position, verdict));
    }
    ++position;
  }
}

constexpr Verdict W = Verdict::Winnable, L = Verdict::Lost, U = Verdict::Unknown;

TEST(VerdictBook, SaysWhatIsKnownOfThePositionInTheNoticesWords) {
  const struct {
    const char* name;
    std::initializer_list<Verdict> line;  // the solvers' answers, position 0 first
    std::string notice;                   // of the newest, once it and those needed are searched
  } cases[] = {
      {"winnable", {W, W}, "This deal can be won"},
      {"lost as dealt", {L, L, L}, "This deal cannot be won"},
      {"lost one move ago",
       {W, W, L},
       "Not winnable any more: the last winnable position was 1 move ago"},
      {"lost three moves ago",
       {W, L, L, L},
       "Not winnable any more: the last winnable position was 3 moves ago"},
      {"the last winnable found past an unknown",
       {W, U, L},
       "Not winnable any more: the last winnable position was 2 moves ago"},
      {"lost, nothing before known winnable", {U, L}, "Not winnable any more"},
      {"the budget ran out: no claim", {W, U}, ""},
  };
  for (const auto& c : cases) {
    Canned canned;
    VerdictBook book;
    fill(book, canned, c.line);
    const std::size_t newest = book.current();
    EXPECT_EQ(book.notice(newest), "Still thinking") << c.name;
    const std::optional<Verdict> verdict = book.evaluate(newest, {});
    if (verdict == Verdict::Lost) book.last_winnable(newest, {});
    EXPECT_EQ(book.notice(newest), c.notice) << c.name;
  }
}

TEST(VerdictBook, AWinnablePositionVouchesForThoseBeforeALostOneForThoseAfter) {
  Canned canned;
  VerdictBook book;
  fill(book, canned, {W, W, W, L, L});
  EXPECT_EQ(book.evaluate(2, {}), W);
  EXPECT_EQ(book.known(0), W);
  EXPECT_EQ(book.known(1), W);
  EXPECT_EQ(book.known(3), std::nullopt);
  EXPECT_EQ(book.evaluate(3, {}), L);
  EXPECT_EQ(book.known(4), L);
  // Only what nothing else told was searched.
  EXPECT_EQ(canned.searches, (std::map<int, int>{{2, 1}, {3, 1}}));
  // Asked again, nothing is searched again.
  EXPECT_EQ(book.evaluate(0, {}), W);
  EXPECT_EQ(book.last_winnable(4, {}), 2u);
  EXPECT_EQ(canned.searches, (std::map<int, int>{{2, 1}, {3, 1}}));
}

TEST(VerdictBook, SearchesBackOnlyAsFarAsTheLastWinnablePosition) {
  Canned canned;
  VerdictBook book;
  fill(book, canned, {W, W, W, L, L, L});
  EXPECT_EQ(book.last_winnable(5, {}), 2u);
  // A loss tells nothing of the positions before it: each is searched back to the winnable one,
  // which vouches for 0 and 1.
  EXPECT_EQ(canned.searches, (std::map<int, int>{{2, 1}, {3, 1}, {4, 1}, {5, 1}}));
  EXPECT_EQ(book.known(1), W);
}

TEST(VerdictBook, AStepThatLeftTheCardsSharesTheirVerdict) {
  Canned canned;
  VerdictBook book;
  fill(book, canned, {W, L});
  book.stayed();  // the menu, left by R
  EXPECT_EQ(book.current(), 2u);
  EXPECT_EQ(book.evaluate(2, {}), L);
  EXPECT_EQ(book.known(1), L);
  EXPECT_EQ(canned.searches, (std::map<int, int>{{1, 1}}));
  book.last_winnable(2, {});
  EXPECT_EQ(book.notice(2), "Not winnable any more: the last winnable position was 2 moves ago");
}

TEST(VerdictBook, AGestureThatMovedCardsTwiceIsOnePosition) {
  Canned canned;
  VerdictBook book;
  fill(book, canned, {W, W});
  ASSERT_EQ(book.evaluate(1, {}), W);
  book.moved_again(canned.at(9, L));
  EXPECT_EQ(book.current(), 1u);
  EXPECT_EQ(book.known(1), std::nullopt);  // the old table's verdict is not the new one's
  EXPECT_EQ(book.evaluate(1, {}), L);
}

TEST(VerdictBook, ACancelledSearchTellsNothingAndANewDealForgetsTheOld) {
  VerdictBook book;
  book.start([](const Limits&) {
    Answer answer;
    answer.cancelled = true;
    return answer;
  });
  EXPECT_EQ(book.evaluate(0, {}), std::nullopt);
  EXPECT_EQ(book.notice(0), "Still thinking");
  Canned canned;
  book.start(canned.at(0, L));
  EXPECT_EQ(book.current(), 0u);
  EXPECT_EQ(book.evaluate(0, {}), L);
  EXPECT_EQ(book.notice(0), "This deal cannot be won");
}

// The fixture game, played along a line that stops being winnable: the real solver's verdicts,
// and the same again in a book built afresh by replaying the line (as after an undo or a resume).
TEST(VerdictBook, RecomputesTheSameVerdictsWhenTheLineIsPlayedAgain) {
  using ladder::LadderRules;
  // Column 1 holds the three under the ace; the hand the two, then the four. Turning both before
  // the two is played buries it under the four: lost from the second turn on.
  const ladder::LadderTable dealt = ladder::table_of({{103, 101}, {}, {}}, {102, 104});
  const std::vector<std::string> moves = {"n", "n", "f"};
  const std::vector<std::string> notices = {
      "This deal can be won", "This deal can be won",
      "Not winnable any more: the last winnable position was 1 move ago",
      "Not winnable any more: the last winnable position was 2 moves ago"};
  const auto replay = [&](VerdictBook& book, std::size_t upto) {
    ladder::LadderTable table = dealt;
    book.start(solver::table_solver<LadderRules>(table));
    for (std::size_t i = 0; i < upto; ++i) {
      table = *solver::apply_keys<LadderRules>(table, moves[i]);
      book.moved(solver::table_solver<LadderRules>(table));
    }
  };
  for (std::size_t upto = 0; upto <= moves.size(); ++upto) {
    VerdictBook book;
    replay(book, upto);
    if (book.evaluate(upto, {}) == Verdict::Lost) book.last_winnable(upto, {});
    EXPECT_EQ(book.notice(upto), notices[upto]) << "after " << upto << " moves";
  }
}

}  // namespace
}  // namespace shell
