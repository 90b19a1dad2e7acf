// The statistics kept by the real programs on the headless machine, for every game: each deal
// counted once, when it ends, across kills, resumes, undos, set-aside journals, damaged files
// and two programs at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "game_registry.h"
#include "game_solvers.h"
#include "solver_checks.h"
#include "stats/statistics.h"

namespace {

namespace fs = std::filesystem;
using shell::stats::GameStats;

// A game and the score of a won deal in its own sense.
struct GameCase {
  std::string_view name;  // as in the statistics file
  int won_score;          // Golf: the cards left, none; the others: every card out
};

void PrintTo(const GameCase& game, std::ostream* out) {
  *out << game.name;
}

constexpr GameCase kGameCases[] = {
    {"canfield", 52}, {"golf", 0}, {"monte", 52}, {"duchess", 104}, {"frog", 104},
};

// A deal of the game that the solver wins as dealt: the numbers that make the program deal it,
// and the plays of a winning line.
struct KnownDeal {
  std::vector<double> random;
  std::vector<shell::Play> line;

  // The keys of plays `from` to `to` (not included) of the winning line.
  std::string keys(std::size_t from, std::size_t to) const {
    shell::Keys keys;
    for (std::size_t i = from; i < to && i < line.size(); ++i) keys += line[i].keys;
    return platform::key_script_text(keys);
  }
  std::string winning() const { return keys(0, line.size()); }
  std::string first_play() const { return keys(0, 1); }
};

// The first seed's deal that the solver wins, per game, found once.
const KnownDeal& winnable_deal(std::string_view game) {
  static std::map<std::string, KnownDeal, std::less<>> found;
  if (const auto known = found.find(game); known != found.end()) return known->second;
  const solve::GameSolver* solver = solve::find_game_solver(game);
  if (solver == nullptr) throw std::invalid_argument("no such game");
  for (int seed = 1;; ++seed) {
    const shell::Deck deck = solve::seeded_deck(seed, solver->packs);
    shell::solver::Answer answer = solver->solve(deck, solver_checks::kDealLimits);
    if (answer.verdict != shell::solver::Verdict::Winnable) continue;
    const std::vector<std::int16_t> cards(deck.begin() + 1, deck.end());
    KnownDeal deal{known_deck::shuffle_numbers(cards), std::move(answer.line)};
    return found.emplace(std::string(game), std::move(deal)).first->second;
  }
}

// "n" to the rules' question, then `keys`. Appended: GCC 12 at -O3 takes a text put in front of
// a temporary for an overlapping copy.
std::string after_rules(std::string_view keys) {
  return std::string("n").append(keys);
}

const game_registry::Game& registered(std::string_view game) {
  for (const game_registry::Game& entry : game_registry::kGames)
    if (entry.name == game) return entry;
  throw std::invalid_argument("no such game");
}

std::string program_file(std::string_view game) {
  return std::string(registered(game).program_file);
}

class DealStatistics : public ::testing::TestWithParam<GameCase> {
 protected:
  DealStatistics() { dir_.write("VIDEOCFG.DAT", "COLB\r\n"); }

  std::string_view name() const { return GetParam().name; }
  const KnownDeal& deal() const { return winnable_deal(name()); }
  // The game run on its winnable deal with `keys`, the instructions declined first.
  e2e::Run play(const std::string& keys, const e2e::GameDirectory& dir) const {
    return dir.run(
        program_file(name()),
        {.keys = keys, .random = deal().random, .state = state_.string(), .cpu_seconds = 60});
  }
  e2e::Run play(const std::string& keys) const { return play(keys, dir_); }
  // An event line of the statistics about this game: "stats GAME" and `rest`.
  std::string event(std::string_view rest) const {
    return std::string("stats ").append(name()).append(rest);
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
  GameStats game_stats() const {
    const auto statistics = read();
    const auto found = statistics.games.find(name());
    return found == statistics.games.end() ? GameStats{} : found->second;
  }
  // The score of the one deal `run` counted, from its event.
  std::optional<int> counted_score(const e2e::Run& run) const {
    const std::vector<std::string> lines = run.events_starting(event(" lost score "));
    if (lines.size() != 1) return {};
    return std::stoi(lines[0].substr(lines[0].find("score ") + 6));
  }
  void remove_journals() const {
    for (const auto& entry : fs::directory_iterator(state_))
      if (entry.path().extension() == ".journal") fs::remove(entry.path());
  }

  e2e::GameDirectory dir_;
  fs::path state_ = dir_.path() / "state";
};

std::string case_name(const ::testing::TestParamInfo<GameCase>& info) {
  return std::string(info.param.name);
}

TEST_P(DealStatistics, AWonDealIsCountedWithItsScoreMovesAndVerdict) {
  const e2e::Run run = play(after_rules(deal().winning()));
  const GameStats stats = game_stats();
  EXPECT_EQ(stats.played, 1);
  EXPECT_EQ(stats.won, 1);
  EXPECT_EQ(stats.lost, 0);
  EXPECT_EQ(stats.streak, 1);
  EXPECT_EQ(stats.longest_won, 1);
  EXPECT_EQ(stats.best_score, GetParam().won_score);
  // Every play of the line moves cards with its last key, and only then.
  EXPECT_EQ(stats.fewest_moves, static_cast<int>(deal().line.size()));
  EXPECT_EQ(stats.winnable, 1);
  EXPECT_EQ(stats.winnable_won, 1);
  EXPECT_TRUE(run.has_event(event(" won score ") + std::to_string(GetParam().won_score) +
                            " moves " + std::to_string(deal().line.size())));
  EXPECT_TRUE(read().open.empty());
}

TEST_P(DealStatistics, LeavingAPlayedDealByNSOrQLosesItWithItsScore) {
  for (const std::string leave : {"qn", "qs", "qq"}) {
    fs::remove_all(state_);
    const e2e::Run run = play(after_rules(deal().first_play() + leave));
    const GameStats stats = game_stats();
    EXPECT_EQ(stats.played, 1) << leave;
    EXPECT_EQ(stats.lost, 1) << leave;
    EXPECT_EQ(stats.streak, -1) << leave;
    EXPECT_EQ(stats.longest_lost, 1) << leave;
    EXPECT_EQ(stats.winnable_lost, 1) << leave;
    EXPECT_EQ(stats.fewest_moves, std::nullopt) << leave;
    const std::optional<int> score = counted_score(run);
    ASSERT_TRUE(score) << leave;
    EXPECT_NE(*score, GetParam().won_score) << leave;
    EXPECT_EQ(stats.best_score, score) << leave;
    EXPECT_TRUE(read().open.empty()) << leave;
  }
}

TEST_P(DealStatistics, ADealLeftBeforeAnyCardMovedIsNoDealPlayed) {
  // Q, then S: the same cards again, played this time.
  const e2e::Run run = play(after_rules("qs").append(deal().first_play()).append("qn"));
  EXPECT_EQ(game_stats().played, 1);
  EXPECT_EQ(run.events_starting("stats ").size(), 1u);
}

TEST_P(DealStatistics, StreaksAndTheBestScoreFollowTheResultsAcrossRuns) {
  // Lost, won, lost in one run: the same cards each time.
  const std::string lose = deal().first_play() + "q";
  play(after_rules(lose + "s" + deal().winning() + "s" + lose + "n"));
  GameStats stats = game_stats();
  EXPECT_EQ(stats.played, 3);
  EXPECT_EQ(stats.won, 1);
  EXPECT_EQ(stats.streak, -1);
  EXPECT_EQ(stats.longest_won, 1);
  EXPECT_EQ(stats.longest_lost, 1);
  EXPECT_EQ(stats.best_score, GetParam().won_score);  // better than either loss's, either way
  EXPECT_EQ(stats.fewest_moves, static_cast<int>(deal().line.size()));
  // Two more losses in a later run carry the streak on from the file.
  remove_journals();
  play(after_rules(lose + "s" + lose + "n"));
  stats = game_stats();
  EXPECT_EQ(stats.played, 5);
  EXPECT_EQ(stats.streak, -3);
  EXPECT_EQ(stats.longest_lost, 3);
  EXPECT_EQ(stats.longest_won, 1);
  EXPECT_EQ(stats.best_score, GetParam().won_score);
  EXPECT_EQ(stats.winnable, 5);
  EXPECT_EQ(stats.winnable_lost, 4);
}

TEST_P(DealStatistics, AKilledDealResumedAndWonCountsOnce) {
  const std::size_t half = deal().line.size() / 2;
  play(after_rules(deal().keys(0, half)));  // the script's end: an end from outside, as a kill is
  ASSERT_EQ(read().open.size(), 1u);
  EXPECT_EQ(read().open.begin()->first.rfind(std::string(name()).append(" "), 0), 0u);
  EXPECT_EQ(game_stats().played, 0);
  const e2e::Run resumed = play(deal().keys(half, deal().line.size()));
  EXPECT_EQ(resumed.events_starting("resume ").size(), 1u);
  const GameStats stats = game_stats();
  EXPECT_EQ(stats.played, 1);
  EXPECT_EQ(stats.won, 1);
  EXPECT_EQ(stats.winnable_won, 1);
  EXPECT_EQ(stats.fewest_moves, static_cast<int>(deal().line.size()));  // the first run's too
  EXPECT_TRUE(read().open.empty());
  EXPECT_EQ(resumed.events_starting("stats ").size(), 1u);
}

TEST_P(DealStatistics, ADealWhoseJournalIsSetAsideCountsAsLostAtTheNextStart) {
  play(after_rules(deal().first_play()));
  for (const auto& entry : fs::directory_iterator(state_)) {
    if (entry.path().extension() == ".journal")
      std::ofstream(entry.path(), std::ios::app) << "junk\n";
  }
  const e2e::Run next = play("");
  EXPECT_TRUE(next.has_event(event(" lost: its journal did not resume it")));
  EXPECT_EQ(game_stats().lost, 1);
  EXPECT_TRUE(read().open.empty());
}

TEST_P(DealStatistics, TheUndosAndHintsOfADealAreCounted) {
  struct Case {
    std::string keys;  // after the deal's first play
    int undos, hints;
  };
  const std::vector<Case> cases = {
      {"<undo>", 1, 0},
      {"<hint>", 0, 1},  // the hint's cursor keys move no card
      {"<hint><hint><undo>", 1, 2},
  };
  for (const Case& c : cases) {
    fs::remove_all(state_);
    const e2e::Run run = play(after_rules(deal().first_play() + c.keys + "qn"));
    const GameStats stats = game_stats();
    EXPECT_EQ(stats.lost, 1) << c.keys;
    EXPECT_EQ(stats.undos, c.undos) << c.keys;
    EXPECT_EQ(stats.hints, c.hints) << c.keys;
    EXPECT_EQ(run.events_starting("hint ").size(), static_cast<std::size_t>(c.hints)) << c.keys;
  }
}

TEST_P(DealStatistics, TheStatisticsKeyTellsTheFileAsItIsThen) {
  // Before any deal; then after a win and a loss, at the next deal of the same cards.
  const e2e::Run run = play(std::string("<stats>").append(
      after_rules(deal().winning() + "s" + deal().first_play() + "qs<stats>")));
  const std::string title(registered(name()).title);
  const std::vector<std::string> notices = run.events_starting("stats \"");
  const std::vector<std::string> expected = {
      "stats \"" + title + " statistics: no deal played yet\"",
      "stats \"" + title + " statistics: 2 played, 1 won (50%), streak 1 lost\\nbest score " +
          std::to_string(GetParam().won_score) + ", fewest moves " +
          std::to_string(deal().line.size()) + ", winnable deals lost 1 of 2\""};
  EXPECT_EQ(notices, expected);
}

TEST_P(DealStatistics, TwoProgramsEndingDealsAtOnceLoseNeitherCount) {
  e2e::GameDirectory other;
  other.write("VIDEOCFG.DAT", "COLB\r\n");
  const std::string keys = after_rules(deal().first_play() + "qn");
  for (int round = 0; round < 3; ++round) {
    std::thread second([&] { play(keys, other); });
    play(keys);
    second.join();
    // Each run is a fresh start: drop the journals so that the next round does not resume.
    remove_journals();
  }
  EXPECT_EQ(game_stats().lost, 6);
  EXPECT_TRUE(read().open.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryGame, DealStatistics, ::testing::ValuesIn(kGameCases), case_name);

// The file itself, whatever the game: one game's runs show it.
class StatisticsFile : public DealStatistics {};

TEST_P(StatisticsFile, ADamagedFileIsSetAsideWithOneErrorLine) {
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
    const e2e::Run run = play(after_rules(deal().first_play() + "qn"));
    EXPECT_EQ(run.events_starting("error statistics").size(), 1u) << c.text;
    EXPECT_EQ(run.events_starting(c.error).size(), 1u) << c.text;
    std::ifstream stale(state_ / "statistics.stale", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stale), {}), c.text);
    EXPECT_EQ(game_stats().lost, 1) << c.text;
  }
}

TEST_P(StatisticsFile, NothingIsWrittenHeadlessWithoutAStateDirectory) {
  const e2e::Run run =
      dir_.run(program_file(name()),
               {.keys = after_rules(deal().first_play() + "qs<stats>"), .random = deal().random});
  EXPECT_FALSE(fs::exists(state_));
  EXPECT_FALSE(fs::exists(dir_.path() / "statistics"));
  EXPECT_TRUE(run.has_event("stats \"Frog statistics: none are kept here\""));
}

INSTANTIATE_TEST_SUITE_P(OneGame, StatisticsFile, ::testing::Values(GameCase{"frog", 104}),
                         case_name);

}  // namespace
