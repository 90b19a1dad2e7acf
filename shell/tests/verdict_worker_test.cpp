// The verdict worker: a newer position cancels the search of an older one, the notices it tells,
// and a pause that leaves nothing running.
#include "verdict_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "ladder_fixture.h"
#include "solver/table_solver.h"

namespace shell {
namespace {

using solver::Answer;
using solver::Limits;
using solver::TableSolver;
using solver::Verdict;

// The notices told, in order, from the worker's thread.
struct Notices {
  std::mutex mutex;
  std::vector<std::string> told;
  VerdictWorker::Tell tell() {
    return [this](const std::string& notice) {
      const std::lock_guard lock(mutex);
      told.push_back(notice);
    };
  }
  std::vector<std::string> all() {
    const std::lock_guard lock(mutex);
    return told;
  }
};

TableSolver answering(Verdict verdict) {
  return [verdict](const Limits&) {
    Answer answer;
    answer.verdict = verdict;
    return answer;
  };
}

// A search that runs until it is cancelled, saying when it has started.
struct Endless {
  std::atomic<bool> started{false};
  std::atomic<bool> was_cancelled{false};
  TableSolver solver() {
    return [this](const Limits& limits) {
      started = true;
      while (!limits.cancel->load()) std::this_thread::yield();
      was_cancelled = true;
      Answer answer;
      answer.cancelled = true;
      return answer;
    };
  }
  void wait_started() const {
    while (!started) std::this_thread::yield();
  }
};

TEST(VerdictWorker, ANewerMoveCancelsTheSearchOfTheOlderPosition) {
  VerdictBook book;
  Notices notices;
  Endless endless;
  VerdictWorker worker(book, {}, notices.tell());
  book.start(endless.solver());
  worker.look();
  endless.wait_started();
  book.moved(answering(Verdict::Winnable));
  worker.look();
  worker.wait_idle();
  EXPECT_TRUE(endless.was_cancelled);
  EXPECT_EQ(book.known(0), Verdict::Winnable);  // vouched for by the position after it
  EXPECT_EQ(notices.all(),
            (std::vector<std::string>{"Still thinking", "Still thinking", "This deal can be won"}));
}

TEST(VerdictWorker, TellsHowManyMovesAgoTheDealCouldStillBeWon) {
  VerdictBook book;
  Notices notices;
  VerdictWorker worker(book, {}, notices.tell());
  book.start(answering(Verdict::Winnable));
  worker.look();
  worker.wait_idle();
  book.moved(answering(Verdict::Winnable));
  book.moved(answering(Verdict::Lost));
  book.moved(answering(Verdict::Lost));
  worker.look();
  worker.wait_idle();
  EXPECT_EQ(notices.all().back(),
            "Not winnable any more: the last winnable position was 2 moves ago");
  // A position already known is told at once, without "Still thinking".
  book.stayed();
  worker.look();
  worker.wait_idle();
  const std::vector<std::string> told = notices.all();
  EXPECT_EQ(told.back(), "Not winnable any more: the last winnable position was 3 moves ago");
  EXPECT_NE(told[told.size() - 2], "Still thinking");
}

TEST(VerdictWorker, ANewDealDuringASearchIsAnsweredForTheNewDeal) {
  VerdictBook book;
  Notices notices;
  Endless endless;
  VerdictWorker worker(book, {}, notices.tell());
  book.start(endless.solver());
  worker.look();
  endless.wait_started();
  book.start(answering(Verdict::Lost));
  worker.look();
  worker.wait_idle();
  EXPECT_EQ(notices.all().back(), "This deal cannot be won");
}

TEST(VerdictWorker, PauseStopsTheSearchAndTellsNothingMore) {
  VerdictBook book;
  Notices notices;
  Endless endless;
  VerdictWorker worker(book, {}, notices.tell());
  book.start(endless.solver());
  worker.look();
  endless.wait_started();
  worker.pause();
  EXPECT_TRUE(endless.was_cancelled);
  EXPECT_EQ(notices.all(), (std::vector<std::string>{"Still thinking"}));
  EXPECT_EQ(book.known(0), std::nullopt);
}

TEST(VerdictWorker, StopsASearchUnderWayWhenItGoes) {
  VerdictBook book;
  Endless endless;
  {
    VerdictWorker worker(book, {}, [](const std::string&) {});
    book.start(endless.solver());
    worker.look();
    endless.wait_started();
  }
  EXPECT_TRUE(endless.was_cancelled);
}

// The fixture game's real solver, on copies of a line of play posted faster than it answers.
TEST(VerdictWorker, FollowsALineOfPlayPostedWhileItSearches) {
  using ladder::LadderRules;
  VerdictBook book;
  Notices notices;
  VerdictWorker worker(book, {}, notices.tell());
  // The three under the ace in column 1; the hand the two, then the four: the second turn
  // buries the two.
  ladder::LadderTable table = ladder::table_of({{103, 101}, {}, {}}, {102, 104});
  book.start(solver::table_solver<LadderRules>(table));
  worker.look();
  for (const char* move : {"n", "n", "f"}) {
    table = *solver::apply_keys<LadderRules>(table, move);
    book.moved(solver::table_solver<LadderRules>(table));
    worker.look();
  }
  worker.wait_idle();
  EXPECT_EQ(notices.all().back(),
            "Not winnable any more: the last winnable position was 2 moves ago");
  EXPECT_EQ(book.known(1), Verdict::Winnable);
  EXPECT_EQ(book.known(2), Verdict::Lost);
}

}  // namespace
}  // namespace shell
