// The host's keys answered by a program's comforts, and the comforts' settings: the test program
// MOVER.EXE (tests/support/mover.cpp) answers them, the stand-in has no comforts.
#include <gtest/gtest.h>

#include <filesystem>

#include "headless_run.h"
#include "settings.h"

namespace {

namespace fs = std::filesystem;

TEST(ComfortSettings, ReadWholeNumbersAndOneOrZeroAndCountBadOnesAsUnset) {
  struct Case {
    std::optional<std::string> budget, deal, winnable;
    std::size_t expected_budget;
    std::optional<int> expected_deal;
    bool expected_winnable;
    std::vector<std::string> bad;
  };
  for (const Case& c : std::vector<Case>{
           {std::nullopt, std::nullopt, std::nullopt, 0, std::nullopt, false, {}},
           {"250000", "1234", "1", 250000, 1234, true, {}},
           {"1", "-7", "0", 1, -7, false, {}},
           {"1000000000000", "2147483647", std::nullopt, 1'000'000'000'000, 2147483647, false, {}},
           {std::nullopt, "-2147483648", std::nullopt, 0, -2147483648, false, {}},
           // Nothing but the number: no sign before a budget, no blanks, no fractions.
           {"0",
            "2147483648",
            "yes",
            0,
            std::nullopt,
            false,
            {"CARDKIT_SOLVER_BUDGET=0", "CARDKIT_DEAL=2147483648", "CARDKIT_WINNABLE=yes"}},
           {"1000000000001",
            "+5",
            "",
            0,
            std::nullopt,
            false,
            {"CARDKIT_SOLVER_BUDGET=1000000000001", "CARDKIT_DEAL=+5", "CARDKIT_WINNABLE="}},
           {"-1",
            " 5",
            "1 ",
            0,
            std::nullopt,
            false,
            {"CARDKIT_SOLVER_BUDGET=-1", "CARDKIT_DEAL= 5", "CARDKIT_WINNABLE=1 "}},
           {"12k",
            "5.0",
            "true",
            0,
            std::nullopt,
            false,
            {"CARDKIT_SOLVER_BUDGET=12k", "CARDKIT_DEAL=5.0", "CARDKIT_WINNABLE=true"}},
       }) {
    platform::Settings settings;
    settings.solver_budget = c.budget;
    settings.deal = c.deal;
    settings.winnable = c.winnable;
    std::vector<platform::BadSetting> bad;
    const platform::ComfortSettings read = platform::comfort_settings(settings, bad);
    const std::string what =
        c.budget.value_or("-") + " " + c.deal.value_or("-") + " " + c.winnable.value_or("-");
    EXPECT_EQ(read.solver_budget, c.expected_budget) << what;
    EXPECT_EQ(read.deal, c.expected_deal) << what;
    EXPECT_EQ(read.winnable_only, c.expected_winnable) << what;
    std::vector<std::string> bad_lines;
    for (const platform::BadSetting& setting : bad)
      bad_lines.push_back(std::string(setting.name) + "=" + setting.value);
    EXPECT_EQ(bad_lines, c.bad) << what;
  }
}

class ComfortsOfMover : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(CARDHALL_MOVER_PATH, dir_.path() / "MOVER.EXE");
    dir_.install_standin("GOLF.EXE");
  }
  fs::path state() const { return dir_.path() / "state"; }
  e2e::Run run(const std::string& keys, bool journal = false,
               std::vector<std::pair<std::string, std::string>> settings = {},
               const std::string& program = "MOVER.EXE") const {
    if (journal) fs::create_directories(state());
    return dir_.run(program, {.keys = keys,
                              .state = journal ? state().string() : std::string(),
                              .settings = std::move(settings)});
  }
  // The events between the start and the script's end.
  static std::vector<std::string> middle(const e2e::Run& run) {
    std::vector<std::string> events;
    for (const std::string& event : run.events) {
      if (!event.starts_with("start ") && event != "end" && !event.starts_with("exit ") &&
          !event.starts_with("snap ") && !event.starts_with("mode "))
        events.push_back(event);
    }
    return events;
  }
  static std::vector<std::uint32_t> pixels(const e2e::Run& run, const std::string& snapshot) {
    return run.snapshot(snapshot).pixels;
  }
  e2e::GameDirectory dir_;
};

// The comforts are asked at the key read where the host key comes due, with the program as the
// keys before it left it; only their own event is logged for it, then each key as it is read.
TEST_F(ComfortsOfMover, AHostKeyIsAnsweredAtItsKeyReadAndItsKeysAreReadBeforeTheNext) {
  struct Case {
    std::string keys;
    std::vector<std::string> events;
  };
  for (const Case& c : std::vector<Case>{
           {"f<hint>x", {"key f", "hint <right>f from 0", "key <right>", "key f", "key x"}},
           {"<right><right><hint><hint>",
            {"key <right>", "key <right>", "hint <right>f from 2", "key <right>", "key f",
             "hint <right>f from 3", "key <right>", "key f"}},
           // Answers without keys: the read finds no key, and the next item goes on.
           {"<verdict><stats><toggle>x", {"verdict unknown 0", "key x"}},
           // Without a journal there is nothing to go back through.
           {"f<back>x", {"key f", "back 2", "key x"}},
       }) {
    EXPECT_EQ(middle(run(c.keys)), c.events) << c.keys;
  }
}

TEST_F(ComfortsOfMover, WithoutComfortsAHostKeyDoesNothing) {
  const e2e::Run standin = run("a<hint><back><verdict><stats><toggle>b", true, {}, "GOLF.EXE");
  EXPECT_EQ(middle(standin), (std::vector<std::string>{"key a", "key b"}));
}

// A hint's keys are one undo step however many they are; going back to a winnable position goes
// back its steps at once, each of them one redo.
TEST_F(ComfortsOfMover, AHintIsOneUndoStepAndGoingBackTakesItsStepsAtOnce) {
  struct Case {
    std::string what, keys;
    std::string back_to;  // the snapshot the last picture equals
    std::vector<std::string> travels;
  };
  const std::string five = "f<snap k1><right>f<snap k3><right>f<snap k5>";
  for (const Case& c : std::vector<Case>{
           {"a hint undone", "f<snap k1><hint><snap h><undo>", "k1", {"undo 1"}},
           {"a hint undone and redone",
            "f<snap k1><hint><snap h><undo><redo>",
            "h",
            {"undo 1", "redo 3"}},
           {"back two steps", five + "<back>", "k1", {"undo 1"}},
           {"back, then one redo", five + "<back><redo>", "k3", {"undo 1", "redo 3"}},
           {"back from one step: as far as there is", "f<snap k1><right><back>", "k0", {"undo 0"}},
       }) {
    fs::remove_all(state());
    const e2e::Run done = run("<snap k0>" + c.keys + "<snap last>", true);
    EXPECT_TRUE(done.events_starting("error").empty()) << c.what;
    std::vector<std::string> travels;
    for (const std::string& event : done.events)
      if (event.starts_with("undo ") || event.starts_with("redo ")) travels.push_back(event);
    EXPECT_EQ(travels, c.travels) << c.what;
    EXPECT_EQ(pixels(done, "last"), pixels(done, c.back_to)) << c.what;
  }
}

TEST_F(ComfortsOfMover, GoingBackWithNothingToTakeBackGoesOn) {
  const e2e::Run done = run("<right><back>x", true);
  EXPECT_EQ(middle(done), (std::vector<std::string>{"key <right>", "back 2", "key x"}));
}

// The journal holds the keys a hint became: a resume gives them again without asking.
TEST_F(ComfortsOfMover, AResumeReplaysTheKeysAHintBecame) {
  run("f<hint>", true);
  const e2e::Run resumed = run("x", true);
  EXPECT_EQ(middle(resumed), (std::vector<std::string>{"resume 3", "key x"}));
}

TEST_F(ComfortsOfMover, SettingsReachTheProgramAndTheDealOnlyTheFirstToAskForIt) {
  const e2e::Run done =
      run("sqs", false,
          {{"CARDKIT_SOLVER_BUDGET", "5000"}, {"CARDKIT_DEAL", "77"}, {"CARDKIT_WINNABLE", "1"}});
  EXPECT_EQ(done.events_starting("settings "),
            (std::vector<std::string>{"settings budget 5000 deal 77 winnable yes",
                                      "settings budget 5000 deal none winnable yes"}));
  const e2e::Run bad =
      run("s", false,
          {{"CARDKIT_SOLVER_BUDGET", "lots"}, {"CARDKIT_DEAL", "\x01"}, {"CARDKIT_WINNABLE", "2"}});
  EXPECT_EQ(middle(bad), (std::vector<std::string>{"error bad CARDKIT_SOLVER_BUDGET lots",
                                                   "error bad CARDKIT_DEAL \\x01",
                                                   "error bad CARDKIT_WINNABLE 2", "key s",
                                                   "settings budget 0 deal none winnable no"}));
}

}  // namespace
