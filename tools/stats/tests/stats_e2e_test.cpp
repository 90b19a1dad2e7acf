// The statistics kept by the real programs on the headless machine: each deal counted once, when
// it ends, across kills, resumes, undos, set-aside journals, damaged files and two programs at
// once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "frog_plays.h"
#include "frog_tuning.h"
#include "solver_checks.h"
#include "stats/statistics.h"

namespace {

namespace fs = std::filesystem;
using shell::stats::GameStats;

// A Frog deal the solver wins, with its winning keys and the keys of its first play.
struct KnownDeal {
  std::vector<double> random;
  shell::Keys winning;
  shell::Keys first_play;
};

const KnownDeal& winnable_frog_deal() {
  static const KnownDeal deal = [] {
    for (int seed = 1;; ++seed) {
      const shell::Deck deck = solve::seeded_deck(seed, frog::FrogRules::kPacks);
      const frog::FrogRules::Table table = frog::FrogRules::deal(deck);
      const shell::solver::Answer answer =
          shell::solver::solve<frog::FrogRules>(table, shell::solver::Limits{});
      if (answer.verdict != shell::solver::Verdict::Winnable) continue;
      std::vector<shell::Play> plays;
      frog::FrogRules::plays(table, plays);
      const std::vector<std::int16_t> cards(deck.begin() + 1, deck.end());
      return KnownDeal{known_deck::shuffle_numbers(cards), answer.keys, plays.front().keys};
    }
  }();
  return deal;
}

std::string script(const shell::Keys& keys) {
  return platform::key_script_text(keys);
}

// "n" to the rules' question, then the keys. Appended: GCC 12 at -O3 takes "n" put in front of
// a temporary for an overlapping copy.
std::string without_rules(const shell::Keys& keys) {
  return std::string("n").append(script(keys));
}

class DealStatistics : public ::testing::Test {
 protected:
  DealStatistics() { dir_.write("VIDEOCFG.DAT", "COLB\r\n"); }

  e2e::Run frog(const std::string& keys) const {
    return dir_.run("FROG.EXE", {.keys = keys,
                                 .random = winnable_frog_deal().random,
                                 .state = state_.string(),
                                 .cpu_seconds = 60});
  }
  std::string text() const {
    std::ifstream in(state_ / "statistics");
    return {std::istreambuf_iterator<char>(in), {}};
  }
  shell::stats::Statistics read() const {
    std::string fault;
    const auto statistics = shell::stats::parse(text(), fault);
    EXPECT_TRUE(statistics) << fault;
    return statistics.value_or(shell::stats::Statistics{});
  }
  GameStats frog_stats() const {
    const auto statistics = read();
    const auto found = statistics.games.find("frog");
    return found == statistics.games.end() ? GameStats{} : found->second;
  }

  e2e::GameDirectory dir_;
  fs::path state_ = dir_.path() / "state";
};

TEST_F(DealStatistics, AWonDealIsCountedWithItsScoreMovesAndVerdict) {
  const KnownDeal& deal = winnable_frog_deal();
  const e2e::Run run = frog(without_rules(deal.winning));
  const GameStats stats = frog_stats();
  EXPECT_EQ(stats.played, 1);
  EXPECT_EQ(stats.won, 1);
  EXPECT_EQ(stats.streak, 1);
  EXPECT_EQ(stats.best_score, 104);
  EXPECT_EQ(stats.winnable_won, 1);
  ASSERT_TRUE(stats.fewest_moves);
  EXPECT_GT(*stats.fewest_moves, 0);
  EXPECT_TRUE(
      run.has_event("stats frog won score 104 moves " + std::to_string(*stats.fewest_moves)));
  EXPECT_TRUE(read().open.empty());
}

TEST_F(DealStatistics, LeavingAPlayedDealByNSOrQLosesIt) {
  const std::string move = without_rules(winnable_frog_deal().first_play);
  for (const std::string leave : {"qn", "qs", "qq"}) {
    fs::remove_all(state_);
    const e2e::Run run = frog(move + leave);
    const GameStats stats = frog_stats();
    EXPECT_EQ(stats.played, 1) << leave;
    EXPECT_EQ(stats.lost, 1) << leave;
    EXPECT_EQ(stats.streak, -1) << leave;
    EXPECT_EQ(stats.winnable_lost, 1) << leave;
    EXPECT_EQ(run.events_starting("stats frog lost score ").size(), 1u) << leave;
  }
  // Two losses in one run make a streak; a deal left before any card moved is no deal played.
  fs::remove_all(state_);
  frog(move + "qs" + script(winnable_frog_deal().first_play) + "qn");  // S: the same cards again
  const GameStats stats = frog_stats();
  EXPECT_EQ(stats.played, 2);
  EXPECT_EQ(stats.streak, -2);
  EXPECT_EQ(stats.longest_lost, 2);
}

TEST_F(DealStatistics, AKilledDealResumedAndWonCountsOnce) {
  const KnownDeal& deal = winnable_frog_deal();
  const std::vector<std::string> keys = shell::split_keys(deal.winning);
  const std::size_t half = keys.size() / 2;
  shell::Keys first, rest;
  for (std::size_t i = 0; i < keys.size(); ++i) (i < half ? first : rest) += keys[i];
  frog(without_rules(first));  // the script's end: an end from outside, as a kill is
  ASSERT_EQ(read().open.size(), 1u);
  EXPECT_EQ(read().open.begin()->first.rfind("frog ", 0), 0u);
  EXPECT_EQ(frog_stats().played, 0);
  const e2e::Run resumed = frog(script(rest));
  EXPECT_TRUE(resumed.events_starting("resume ").size() == 1);
  const GameStats stats = frog_stats();
  EXPECT_EQ(stats.played, 1);
  EXPECT_EQ(stats.won, 1);
  EXPECT_TRUE(read().open.empty());
}

TEST_F(DealStatistics, ADealWhoseJournalIsSetAsideCountsAsLostAtTheNextStart) {
  frog(without_rules(winnable_frog_deal().first_play));
  for (const auto& entry : fs::directory_iterator(state_)) {
    if (entry.path().extension() == ".journal")
      std::ofstream(entry.path(), std::ios::app) << "junk\n";
  }
  const e2e::Run next = frog("");
  EXPECT_TRUE(next.has_event("stats frog lost: its journal did not resume it"));
  EXPECT_EQ(frog_stats().lost, 1);
  EXPECT_TRUE(read().open.empty());
}

TEST_F(DealStatistics, AnUndoInADealIsCounted) {
  frog(without_rules(winnable_frog_deal().first_play) + "<undo>qn");
  const GameStats stats = frog_stats();
  EXPECT_EQ(stats.lost, 1);
  EXPECT_EQ(stats.undos, 1);
}

TEST_F(DealStatistics, TwoProgramsEndingDealsAtOnceLoseNeitherCount) {
  e2e::GameDirectory other;
  other.write("VIDEOCFG.DAT", "COLB\r\n");
  const std::string keys = without_rules(winnable_frog_deal().first_play) + "qn";
  for (int round = 0; round < 3; ++round) {
    std::thread second([&] {
      other.run("FROG.EXE",
                {.keys = keys, .random = winnable_frog_deal().random, .state = state_.string()});
    });
    frog(keys);
    second.join();
    fs::remove_all(state_ / "unused");
    // Each run is a fresh start: drop the journals so that the next round does not resume.
    for (const auto& entry : fs::directory_iterator(state_))
      if (entry.path().extension() == ".journal") fs::remove(entry.path());
  }
  EXPECT_EQ(frog_stats().lost, 6);
}

TEST_F(DealStatistics, ADamagedFileIsSetAsideWithOneErrorLine) {
  struct Case {
    std::string text;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"CARDHALL statistics 7\n", "error statistics set aside: its first line is not"},
      {"CARDHALL statistics 1\ngame frog played 1\n",
       "error statistics set aside: a line of game frog has the wrong number of fields"},
      {std::string(100, '\0'), "error statistics set aside: its last line is cut short"},
  };
  for (const Case& c : cases) {
    fs::remove_all(state_);
    fs::create_directories(state_);
    std::ofstream(state_ / "statistics", std::ios::binary) << c.text;
    const e2e::Run run = frog(without_rules(winnable_frog_deal().first_play) + "qn");
    EXPECT_EQ(run.events_starting("error statistics").size(), 1u) << c.text;
    EXPECT_EQ(run.events_starting(c.error).size(), 1u) << c.text;
    std::ifstream stale(state_ / "statistics.stale", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stale), {}), c.text);
    EXPECT_EQ(frog_stats().lost, 1) << c.text;
  }
}

TEST_F(DealStatistics, NothingIsWrittenHeadlessWithoutAStateDirectory) {
  dir_.run("FROG.EXE", {.keys = without_rules(winnable_frog_deal().first_play) + "qn",
                        .random = winnable_frog_deal().random});
  EXPECT_FALSE(fs::exists(state_));
  EXPECT_FALSE(fs::exists(dir_.path() / "statistics"));
}

}  // namespace
