// The host's comforts in every game's real program, headless, on a numbered deal: <verdict> logs
// the solver's own answer on the table, <hint> types the walk to the card and names the keys that
// then make the play (the screens are those of the play's own keys), and <back> goes back, through
// the journal, to the last position the deal could be won from.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "canfield_plays.h"
#include "canfield_tuning.h"
#include "duchess_plays.h"
#include "duchess_tuning.h"
#include "frog_plays.h"
#include "frog_tuning.h"
#include "golf_plays.h"
#include "golf_tuning.h"
#include "monte_plays.h"
#include "solver/hint_choice.h"
#include "solver_checks.h"

namespace {

using shell::solver::Answer;
using shell::solver::Verdict;

// Small enough that the runs stay quick; the programs get it too, so both search alike.
constexpr std::uint64_t kBudget = 20'000;
constexpr shell::solver::Limits kLimits{.positions = kBudget};

e2e::RunOptions options(int deal, std::string keys) {
  return {.keys = std::move(keys),
          .settings = {{"CARDKIT_DEAL", std::to_string(deal)},
                       {"CARDKIT_SOLVER_BUDGET", std::to_string(kBudget)}}};
}

void expect_same_screen(const e2e::Run& a, const e2e::Run& b, const std::string& name,
                        const std::string& what) {
  ASSERT_TRUE(a.has_snapshot(name) && b.has_snapshot(name)) << what;
  const e2e::Snapshot one = a.snapshot(name), other = b.snapshot(name);
  EXPECT_EQ(one.text, other.text) << what;
  EXPECT_TRUE(one.pixels == other.pixels) << what << ": the pictures differ";
}

// <verdict> and <hint> on the deal as dealt; the hint's walk, then the keys its event names, leave
// the screen the play's own keys leave.
template <typename Rules>
void check_verdict_and_hint(const std::string& program, int deal) {
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "COLB\r\n");
  const typename Rules::Table table = Rules::deal(shell::seeded_deck(deal, Rules::kPacks));
  const Answer answer = shell::solver::solve<Rules>(table, kLimits);
  const shell::solver::Hint hint = shell::solver::choose_hint<Rules>(table, answer);
  ASSERT_NE(hint.kind, shell::solver::HintKind::NoMove) << program << " deal " << deal;
  const std::string rest = platform::key_script_text(hint.rest);

  const e2e::Run hinted = dir.run(program, options(deal, "n<verdict><hint>" + rest + "<snap p>"));
  EXPECT_TRUE(hinted.has_event("seed " + std::to_string(deal))) << program;
  EXPECT_TRUE(hinted.has_event("verdict " +
                               std::string(shell::solver::verdict_name(answer.verdict)) + " " +
                               std::to_string(answer.positions)))
      << program;
  const int at = hinted.find_event("hint " + rest);
  ASSERT_GE(at, 0) << program << ": no hint " << rest;
  // The walk comes as the keys right after the hint, then the named keys typed by the script.
  std::vector<std::string> keys_after;
  for (std::size_t i = static_cast<std::size_t>(at) + 1; i < hinted.events.size(); ++i) {
    if (hinted.events[i].rfind("key ", 0) == 0) keys_after.push_back(hinted.events[i].substr(4));
  }
  std::vector<std::string> expected;
  for (const Text& key : shell::split_keys(hint.walk + hint.rest))
    expected.push_back(platform::key_script_text(key));
  EXPECT_EQ(keys_after, expected) << program;

  const e2e::Run played =
      dir.run(program, options(deal, "n" + platform::key_script_text(hint.play.keys) + "<snap p>"));
  expect_same_screen(hinted, played, "p", program + ": the hint's play");
}

// A line of plays from the deal, the worst-looking play each time (the search's last choice),
// until a position is no longer proven winnable, and two plays more: the way back is to the
// last position of the line that the search, within the programs' budget, proves winnable.
struct LosingLine {
  std::vector<shell::Keys> plays;  // each play's keys from the table before it
  std::size_t last_winnable = 0;   // plays before the last position proven winnable
};

template <typename Rules>
std::optional<LosingLine> losing_line(int deal) {
  typename Rules::Table table = Rules::deal(shell::seeded_deck(deal, Rules::kPacks));
  const auto winnable = [&] {
    return shell::solver::solve<Rules>(table, kLimits).verdict == Verdict::Winnable;
  };
  if (!winnable()) return std::nullopt;
  LosingLine line;
  std::optional<std::size_t> stopped;  // the first position not proven winnable
  while (line.plays.size() < 40 && (!stopped || line.plays.size() < *stopped + 2)) {
    const std::vector<shell::Play> plays = shell::solver::ranked_plays<Rules>(table);
    if (plays.empty()) break;
    table = *shell::solver::apply_keys<Rules>(table, plays.back().keys);
    line.plays.push_back(plays.back().keys);
    if (winnable()) {
      line.last_winnable = line.plays.size();
    } else if (!stopped) {
      stopped = line.plays.size();
    }
  }
  if (line.last_winnable == line.plays.size()) return std::nullopt;
  return line;
}

template <typename Rules>
void check_back(const std::string& program) {
  for (int deal = 1; deal <= 60; ++deal) {
    const std::optional<LosingLine> line = losing_line<Rules>(deal);
    if (!line) continue;
    e2e::GameDirectory dir;
    dir.write("VIDEOCFG.DAT", "COLB\r\n");
    std::string all = "n", upto = "n";
    for (std::size_t i = 0; i < line->plays.size(); ++i) {
      all += platform::key_script_text(line->plays[i]);
      if (i < line->last_winnable) upto += platform::key_script_text(line->plays[i]);
    }
    e2e::RunOptions back = options(deal, all + "<back><snap b>");
    const std::filesystem::path state = dir.path() / "state";
    std::filesystem::create_directories(state);
    back.state = state.string();
    const e2e::Run went_back = dir.run(program, back);
    const std::size_t steps = line->plays.size() - line->last_winnable;
    EXPECT_TRUE(went_back.has_event("back " + std::to_string(steps)))
        << program << " deal " << deal << ": " << all;
    const e2e::Run there = dir.run(program, options(deal, upto + "<snap b>"));
    expect_same_screen(went_back, there, "b", program + ": back to the last winnable position");
    return;
  }
  ADD_FAILURE() << program << ": no deal with a losing line found";
}

// Winnable deals only: the first deal and each new one are the first seeds from the clock's on
// whose deals the solver proves winnable; S deals the same cards again, with no new seed.
template <typename Rules>
void check_winnable_deals(const std::string& program) {
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "COLB\r\n");
  const auto winnable = [](int seed) {
    return shell::solver::solve<Rules>(Rules::deal(shell::seeded_deck(seed, Rules::kPacks)),
                                       kLimits)
               .verdict == Verdict::Winnable;
  };
  // The clock's own seed for the first deal: the deal without the setting.
  const std::vector<std::string> clock = dir.run(program, {.keys = "n"}).events_starting("seed ");
  ASSERT_EQ(clock.size(), 1u) << program;
  const int clock_seed = std::stoi(clock[0].substr(5));
  const e2e::Run run =
      dir.run(program, {.keys = "nqsqn",
                        .settings = {{"CARDKIT_WINNABLE", "1"},
                                     {"CARDKIT_SOLVER_BUDGET", std::to_string(kBudget)}}});
  const std::vector<std::string> seeds = run.events_starting("seed ");
  ASSERT_EQ(seeds.size(), 2u) << program << ": S deals no new seed";
  const int first = std::stoi(seeds[0].substr(5)), second = std::stoi(seeds[1].substr(5));
  EXPECT_GE(first, clock_seed) << program;
  for (int seed = clock_seed; seed < first; ++seed)
    EXPECT_FALSE(winnable(seed)) << program << " " << seed;
  EXPECT_TRUE(winnable(first)) << program;
  EXPECT_TRUE(winnable(second)) << program;
}

TEST(ComfortsE2e, WinnableDealsOnlyDealsProvenWinnableSeeds) {
  check_winnable_deals<golf::GolfRules>("GOLF.EXE");
  check_winnable_deals<canfield::CanfieldRules>("CANFIELD.EXE");
}

TEST(ComfortsE2e, GolfAnswersVerdictHintAndBack) {
  check_verdict_and_hint<golf::GolfRules>("GOLF.EXE", 1234);
  // The statistics key goes to the deal record's answer.
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "COLB\r\n");
  EXPECT_FALSE(dir.run("GOLF.EXE", options(1234, "n<stats>")).events_starting("stats \"").empty());
  check_back<golf::GolfRules>("GOLF.EXE");
}

TEST(ComfortsE2e, CanfieldAnswersVerdictHintAndBack) {
  check_verdict_and_hint<canfield::CanfieldRules>("CANFIELD.EXE", 1234);
  check_back<canfield::CanfieldRules>("CANFIELD.EXE");
}

TEST(ComfortsE2e, MonteCarloAnswersVerdictHintAndBack) {
  check_verdict_and_hint<monte::MonteRules>("MONTE.EXE", 1234);
  check_back<monte::MonteRules>("MONTE.EXE");
}

TEST(ComfortsE2e, GrandDuchessAnswersVerdictHintAndBack) {
  check_verdict_and_hint<duchess::DuchessRules>("DUCHESS.EXE", 1234);
  check_back<duchess::DuchessRules>("DUCHESS.EXE");
}

TEST(ComfortsE2e, FrogAnswersVerdictHintAndBack) {
  check_verdict_and_hint<frog::FrogRules>("FROG.EXE", 1234);
  check_back<frog::FrogRules>("FROG.EXE");
}

}  // namespace
