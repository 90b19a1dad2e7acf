// The stats command: its table, its JSON, its reset and its refusals.
#include "stats_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "stats/statistics.h"

namespace stats_command {
namespace {

namespace fs = std::filesystem;

// Gives each test a directory of its own with a real statistics file in it. Tests call the command
// through run(), then look at its status, at out_ and err_, and at the file on disk.
class StatsCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests running at the same time apart; whatever an
    // earlier run left under that name is cleared first.
    directory_ = fs::temp_directory_path() /
                 ("stats-command-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(directory_);
    fs::create_directories(directory_);
    shell::stats::Statistics statistics;
    // One win with score 0 in 31 moves, then one loss with score 6. Lower is better here, so the
    // best score stays 0, and the streak ends at one lost. No other game gets an entry.
    shell::stats::count(statistics.games["golf"], {.won = true, .score = 0, .moves = 31},
                        shell::stats::Better::Lower);
    shell::stats::count(statistics.games["golf"],
                        {.won = false, .score = 6, .verdict = shell::stats::StartVerdict::Winnable},
                        shell::stats::Better::Lower);
    std::ofstream(directory_ / "statistics") << shell::stats::format(statistics);
  }
  void TearDown() override { fs::remove_all(directory_); }

  // Both streams are emptied first, so a check sees the output of the latest call only.
  int run(std::vector<std::string_view> args, std::string answer = "", bool terminal = true) {
    std::istringstream in(answer);
    out_.str("");
    err_.str("");
    return stats_command::run(args, directory_.string(), in, terminal, out_, err_);
  }
  // Reads the bytes unchanged, white space included, so two calls can be compared to show that
  // nothing was rewritten.
  std::string file() const {
    std::ifstream in(directory_ / "statistics");
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path directory_;
  std::ostringstream out_, err_;
};

TEST_F(StatsCommand, ShowsEveryGameOrOneAsATableOrAsJson) {
  ASSERT_EQ(run({}), 0) << err_.str();
  const std::string table = out_.str();
  EXPECT_NE(table.find("Golf"), std::string::npos);
  EXPECT_NE(table.find("Frog"), std::string::npos);    // no deal yet: a line of noughts
  EXPECT_NE(table.find("1 lost"), std::string::npos);  // the current streak

  ASSERT_EQ(run({"golf", "--json"}), 0);
  const std::string json = out_.str();
  // One win in two deals gives 50.
  EXPECT_NE(json.find("\"golf\": {\"title\": \"Golf\", \"played\": 2, \"won\": 1, \"lost\": 1, "
                      "\"win_percent\": 50"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"best_score\": 0, \"fewest_moves\": 31"), std::string::npos) << json;
  // The only deal marked winnable was the lost one, so the share is 0 of 1: a real 0, not null.
  EXPECT_NE(json.find("\"winnable_lost\": 1, \"winnable_win_percent\": 0"), std::string::npos);
  EXPECT_EQ(json.find("frog"), std::string::npos);
}

TEST_F(StatsCommand, ResetsAGameOnlyAfterAYes) {
  const std::string before = file();
  // Saying no is a normal end, hence status 0 with the file untouched.
  ASSERT_EQ(run({"--reset", "golf"}, "n\n"), 0);
  EXPECT_EQ(file(), before);
  EXPECT_EQ(run({"--reset", "golf"}, "", false), 2);  // no terminal to ask
  EXPECT_EQ(file(), before);
  ASSERT_EQ(run({"--reset", "golf"}, "y\n"), 0) << err_.str();
  EXPECT_EQ(file().find("golf"), std::string::npos);
  // The game has no entry any more, and --yes needs neither a terminal nor an answer.
  EXPECT_EQ(run({"--reset", "golf", "--yes"}, "", false), 0);
}

TEST_F(StatsCommand, RefusesBadUseAndADamagedFile) {
  struct Case {
    std::vector<std::string_view> args;
    int status;
  };
  // In turn: an unknown game, a reset without a game, a reset combined with JSON, an unknown
  // option and two games.
  for (const Case& c : std::vector<Case>{{{"chess"}, 2},
                                         {{"--reset"}, 2},
                                         {{"--reset", "golf", "--json"}, 2},
                                         {{"--colour"}, 2},
                                         {{"golf", "frog"}, 2}})
    EXPECT_EQ(run(c.args), c.status) << c.args.size();
  // Opening the stream truncates the fixture's file, so this unaccepted first line is all that is
  // left in it.
  std::ofstream(directory_ / "statistics") << "CARDHALL statistics 9\n";
  EXPECT_EQ(run({}), 1);
  EXPECT_NE(err_.str().find("is damaged: its first line"), std::string::npos) << err_.str();
  // A reset sets the damaged file aside rather than write over it.
  EXPECT_EQ(run({"--reset", "golf", "--yes"}), 0);
  EXPECT_TRUE(fs::exists(directory_ / "statistics.stale"));
}

TEST_F(StatsCommand, RefusesAFileItCannotRead) {
  struct Case {
    std::function<void(const fs::path&)> put;
    std::string error;
  };
  // Each `put` places something unreadable at the statistics path, and `error` is the text the
  // message must contain.
  const std::vector<Case> cases = {
      {[](const fs::path& file) { fs::create_directory(file); }, "statistics cannot be read"},
      {[](const fs::path& file) {
         // The link's target is then written with a valid version line, so the refusal comes from
         // the link and not from what it leads to.
         fs::create_symlink(file.parent_path() / "elsewhere", file);
         std::ofstream(file.parent_path() / "elsewhere") << shell::stats::kVersionLine << '\n';
       },
       "statistics cannot be read"},
      {[](const fs::path& file) {
         // 2^20 + 1 is 1048577 bytes, one more than the limit named in the message.
         std::ofstream(file) << std::string((std::size_t{1} << 20) + 1, '\n');
       },
       "statistics is longer than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    // The path must be free before each `put`, and the case before may have left a directory or a
    // link there; remove_all takes either, and removes a link without following it.
    fs::remove_all(directory_ / "statistics");
    c.put(directory_ / "statistics");
    EXPECT_EQ(run({}), 1) << c.error;
    EXPECT_NE(err_.str().find(c.error), std::string::npos) << err_.str();
  }
}

}  // namespace
}  // namespace stats_command
