// The whole collection under random keys: the launcher, every game it starts and the launcher
// again, driven by one long script, never crash, hang or lose their way.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "headless_run.h"

namespace {

// Any key a player could press but X (which would end the launcher, and so the run, at once):
// every other printable character, the named keys, and letters that choose menu entries and
// answer the games' prompts more often than the rest.
std::string random_script(unsigned seed, int count) {
  static const std::vector<std::string> kNamed = {
      "<up>",  "<down>", "<left>", "<right>", "<enter>", "<esc>", "<tab>", "<backspace>", "<home>",
      "<end>", "<pgup>", "<pgdn>", "<ins>",   "<del>",   "<f1>",  "<f5>",  "<f10>",       "<lt>"};
  static const std::string kFrequent = "abcdemqnsrfy012346789";
  std::mt19937 generator(seed);
  std::string keys;
  for (int i = 0; i < count; ++i) {
    const unsigned kind = generator() % 4;
    if (kind == 0) {
      keys += kNamed[generator() % kNamed.size()];
    } else if (kind == 1) {
      const char c = static_cast<char>(' ' + generator() % 95);
      if (c == 'x' || c == 'X') continue;
      keys += c == '<' ? std::string("<lt>") : std::string(1, c);
    } else {
      keys += kFrequent[generator() % kFrequent.size()];
    }
  }
  return keys;
}

TEST(CollectionRandomKeys, EveryProgramSurvivesAndOnlyTheSixProgramsEverStart) {
  const std::set<std::string> programs = {"start CARDHALL.EXE", "start CANFIELD.EXE",
                                          "start GOLF.EXE",     "start MONTE.EXE",
                                          "start DUCHESS.EXE",  "start FROG.EXE"};
  for (const unsigned seed : {11u, 12u}) {
    e2e::GameDirectory dir;
    const e2e::Run run = dir.run("CARDHALL.EXE", {.keys = random_script(seed, 4000)});
    EXPECT_EQ(run.status, 0) << "seed " << seed;
    EXPECT_TRUE(run.events_starting("error").empty()) << "seed " << seed;
    std::set<std::string> started;
    for (const std::string& event : run.events_starting("start ")) {
      EXPECT_TRUE(programs.count(event)) << event;
      started.insert(event);
    }
    EXPECT_GE(started.size(), 4u) << "the launcher started several games, seed " << seed;
    EXPECT_GT(run.events_starting("key ").size(), 1000u) << "seed " << seed;
    // The run ends when the script is used up, or when the keys chose "Exit, Return to DOS".
    const std::vector<std::string> starts = run.events_starting("start ");
    EXPECT_TRUE(run.has_event("end") || starts.back() == "start CARDHALL.EXE") << "seed " << seed;
    // Whatever the keys, the file holds one of the four words.
    const std::optional<std::string> config = dir.read("VIDEOCFG.DAT");
    ASSERT_TRUE(config.has_value());
    EXPECT_TRUE(*config == "COM\r\n" || *config == "COLG\r\n" || *config == "COLB\r\n" ||
                *config == "EGA\r\n")
        << *config;
  }
}

}  // namespace
