// The solve command as a whole: its deals in order from options or standard input, the verdict
// lines, the same lines from parallel jobs, bad deals and bad command lines, and the budget.
#include "solve_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "deck_text.h"

namespace solve {
namespace {

// The words of an answer line are the verdict, the count of positions, the time and, for a
// winnable deal, the keys.
struct Output {
  int status;
  std::vector<std::vector<std::string>> lines;  // standard output, split at blanks
  std::vector<std::string> errors;              // standard error, line by line
};

std::vector<std::string> words_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The command runs inside the test process on string streams. By default its input is empty and
// its environment has no budget setting.
Output run(const std::vector<std::string>& arguments, const std::string& input = "",
           const Environment& environment = {}) {
  std::istringstream in(input);
  std::ostringstream out, err;
  Output output;
  output.status = run_solve(arguments, in, out, err, environment);
  std::istringstream out_lines(out.str()), err_lines(err.str());
  for (std::string line; std::getline(out_lines, line);) output.lines.push_back(words_of(line));
  for (std::string line; std::getline(err_lines, line);) output.errors.push_back(line);
  return output;
}

// The lines without their times, which differ from run to run.
std::vector<std::vector<std::string>> timeless(std::vector<std::vector<std::string>> lines) {
  for (auto& words : lines) {
    // The time is the third word. Shorter lines are left alone, as erasing at index 2 would be out
    // of range there.
    if (words.size() >= 3) words.erase(words.begin() + 2);
  }
  return lines;
}

// A two-pack deck as text: 104 names of two characters with one blank between them and none at the
// end, so tests can add " AH" or cut the first card with substr(3).
const std::string kSeedOne = deck_text(seeded_deck(1, 2));
const std::string kSeedTwo = deck_text(seeded_deck(2, 2));

TEST(SolveCommand, AnswersEachDealOnALineInTheOrderGiven) {
  const Output out = run({"frog", "--seed", "1", "--deck", kSeedTwo, "--budget", "3000"});
  EXPECT_EQ(out.status, kAnswered);
  ASSERT_EQ(out.lines.size(), 2u);
  // Frog's deal 1 is won within the budget; deal 2 is not answered within it.
  ASSERT_EQ(out.lines[0].size(), 4u);
  EXPECT_EQ(out.lines[0][0], "winnable");
  EXPECT_NE(out.lines[0][3].find("<up>"), std::string::npos);
  // The time is taken from the line itself, so the comparison fixes the other two words and the
  // length: an unknown deal has no keys.
  EXPECT_EQ(out.lines[1], (std::vector<std::string>{"unknown", "3000", out.lines[1][2]}));
  ASSERT_EQ(out.errors.size(), 1u);
  // A find with rfind at position 0 matches only at the start, so the varying rest of the summary
  // is not compared.
  EXPECT_EQ(out.errors[0].rfind("cardhall solve frog: 2 deals: 1 winnable, 0 lost, 1 unknown; ", 0),
            0u)
      << out.errors[0];
}

TEST(SolveCommand, ReadsStandardInputSkippingBlankAndCommentLines) {
  // The input mixes a comment, an empty line, a line of blanks with a carriage return and a deal
  // ending in one; only the two deals may count. The capital in Frog must not matter either.
  const Output from_input = run({"Frog", "--budget", "3000"},
                                "# two deals\n\n" + kSeedOne + "\n  \r\n" + kSeedTwo + "\r\n");
  const Output from_seeds = run({"frog", "--seed", "1..2", "--budget", "3000"});
  EXPECT_EQ(from_input.status, kAnswered);
  EXPECT_EQ(timeless(from_input.lines), timeless(from_seeds.lines));
  // Two empty outputs would also be equal, so the count is checked separately.
  EXPECT_EQ(from_input.lines.size(), 2u);
}

TEST(SolveCommand, GivesTheSameLinesFromParallelJobs) {
  const Output one = run({"frog", "--seed", "1..12", "--budget", "3000"});
  const Output four = run({"frog", "--seed", "1..12", "--budget", "3000", "--jobs", "4"});
  EXPECT_EQ(four.status, kAnswered);
  // With the size fixed at 12, the comparison below also proves that four jobs keep the order of
  // the deals.
  EXPECT_EQ(one.lines.size(), 12u);
  EXPECT_EQ(timeless(four.lines), timeless(one.lines));
}

TEST(SolveCommand, ReportsABadDealByItsLineAndAnswersTheOthers) {
  // Seed two's deck with its first card that is no ace of hearts made a third one.
  std::string three_aces = kSeedTwo;
  // Each name and its blank take three characters. Replacing a card keeps the count at 104, so the
  // reader can only object to the third ace, not to the number of cards.
  for (std::size_t at = 0; at < three_aces.size(); at += 3) {
    if (three_aces.compare(at, 2, "AH") != 0) {
      three_aces.replace(at, 2, "AH");
      break;
    }
  }
  const std::string input = kSeedOne + "\n" + kSeedOne.substr(3) + "\nAH AH\nno cards\n" +
                            kSeedTwo + " AH\n" + three_aces + "\n" + kSeedTwo + "\n";
  const Output out = run({"frog", "--budget", "3000"}, input);
  // One bad deal is enough for this status, though the good ones are still answered.
  EXPECT_EQ(out.status, kBadInput);
  ASSERT_EQ(out.lines.size(), 2u);
  EXPECT_EQ(out.lines[0][0], "winnable");
  EXPECT_EQ(out.lines[1][0], "unknown");
  // Five faults and the closing summary; the bad deals leave no line on standard output.
  ASSERT_EQ(out.errors.size(), 6u);
  EXPECT_EQ(out.errors[0], "cardhall solve: line 2: 103 cards, not 104");
  EXPECT_EQ(out.errors[1], "cardhall solve: line 3: 2 cards, not 104");
  EXPECT_EQ(out.errors[2],
            "cardhall solve: line 4: card 1 \"no\" is no card name (a rank A 2-9 T J Q K, then "
            "a suit H D C S)");
  EXPECT_EQ(out.errors[3], "cardhall solve: line 5: more than 104 cards");
  // Where the third ace stands depends on the shuffle, so the message is matched around the card's
  // position.
  EXPECT_EQ(out.errors[4].rfind("cardhall solve: line 6: card ", 0), 0u);
  EXPECT_NE(out.errors[4].find(" AH is there more than twice"), std::string::npos);
  EXPECT_EQ(out.errors[5].find("7 deals: 1 winnable, 0 lost, 1 unknown, 5 bad"),
            std::string("cardhall solve frog: ").size());
  // A deck from the option is reported under the option's name, as it has no input line.
  const Output deck = run({"frog", "--deck", "AH 2H"});
  EXPECT_EQ(deck.status, kBadInput);
  EXPECT_EQ(deck.errors[0], "cardhall solve: --deck: 2 cards, not 104");
}

TEST(SolveCommand, RefusesABadCommandLineWithItsUsage) {
  // Among these are a range that runs backwards, a seed too large for 32 bits and an option
  // without its value.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"chess"},
      {"frog", "--budget", "0"},
      {"frog", "--budget", "lots"},
      {"frog", "--jobs", "0"},
      {"frog", "--jobs", "1000"},
      {"frog", "--seed", "x"},
      {"frog", "--seed", "5..2"},
      {"frog", "--seed", "99999999999"},
      {"frog", "--colour", "red"},
      {"frog", "--seed"},
  };
  for (const auto& arguments : cases) {
    const Output out = run(arguments);
    EXPECT_EQ(out.status, kBadInput) << testing::PrintToString(arguments);
    EXPECT_TRUE(out.lines.empty());
    // Stops here if there are fewer than two error lines, as both are indexed next.
    ASSERT_GE(out.errors.size(), 2u);
    EXPECT_EQ(out.errors[0].rfind("cardhall solve: ", 0), 0u);
    EXPECT_EQ(out.errors[1].rfind("usage: cardhall solve GAME", 0), 0u);
  }
}

TEST(SolveCommand, TakesItsBudgetFromTheOptionThenTheSettingThenTheDefault) {
  // Seed 2 is not answered even in 3000 positions, so with a smaller budget the search uses all of
  // it, and the count in the second word shows which budget applied.
  const auto positions = [](const std::vector<std::string>& arguments, const Environment& e) {
    const Output out = run(arguments, "", e);
    EXPECT_EQ(out.status, kAnswered);
    return out.lines.empty() ? std::string() : out.lines[0][1];
  };
  const Environment setting{.budget_setting = "700"};
  EXPECT_EQ(positions({"frog", "--seed", "2"}, setting), "700");
  EXPECT_EQ(positions({"frog", "--seed", "2", "--budget", "900"}, setting), "900");
  EXPECT_EQ(positions({"frog", "--seed", "2", "--budget", "900"}, {}), "900");
  // A bad setting is refused like a bad option, and the message names the variable.
  const Output bad = run({"frog", "--seed", "2"}, "", {.budget_setting = "-1"});
  EXPECT_EQ(bad.status, kBadInput);
  EXPECT_EQ(bad.errors[0],
            "cardhall solve: CARDKIT_SOLVER_BUDGET is not a count of positions from 1 to 10^12");
}

}  // namespace
}  // namespace solve
