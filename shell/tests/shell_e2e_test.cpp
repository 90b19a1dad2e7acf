// The shared game flow run end to end through GOLF.EXE: start-up, instructions, shuffling, menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card_reader.h"
#include "headless_run.h"
#include "known_deck.h"

namespace {

// One entry for each screen row, 14 in all, shown from row 4 to row 17. The padding blanks count,
// because the tests compare each entry at its full length.
const std::vector<std::string> kGolfPage = {
    " The object of play is remove all of  ", " tableau cards by playing them to the ",
    " foundation.  A perfect score is zero.", "                                      ",
    " The bottom card of each tableau pile ", " may be played on the foundation      ",
    " either up or down regardless of suit.", "                                      ",
    " However, sequence of rank is not cir-", " cular.  Only a two may be played on  ",
    " an ace and nothing may be played on a", " king.                                ",
    "                                      ", " Press any key to continue..."};

class ShellFlow : public testing::Test {
 protected:
  // Both files the game looks for at start-up are in place by default, so a test about a missing
  // or different one removes or rewrites it before calling run().
  ShellFlow() {
    dir_.write("VIDEOCFG.DAT", "COLB\r\n");
    dir_.write("GLYPHSET.DAT", card_reader::glyph_file());
  }
  e2e::Run run(const std::string& keys, std::vector<double> random = {}) {
    return dir_.run("GOLF.EXE", {.keys = keys, .random = std::move(random)});
  }
  // Events from `first` (exclusive) to `last` (exclusive) that are not key presses or snaps.
  static std::vector<std::string> effects_between(const e2e::Run& run, const std::string& first,
                                                  const std::string& last) {
    const int from = run.find_event(first), to = run.find_event(last, from + 1);
    std::vector<std::string> effects;
    // A missing marker gives a non-empty list, so that a test expecting no effects fails instead
    // of passing because there was nothing to look at.
    if (from < 0 || to < 0) return {"missing " + first + " or " + last};
    for (int i = from + 1; i < to; ++i) {
      const std::string& event = run.events[static_cast<std::size_t>(i)];
      if (event.rfind("key ", 0) != 0 && event.rfind("snap ", 0) != 0) effects.push_back(event);
    }
    return effects;
  }
  e2e::GameDirectory dir_;
};

TEST_F(ShellFlow, MissingVideoConfigIsReportedBeforeAnythingElse) {
  // Both files are removed to show the order of the checks: only the first may be reported, and
  // the run must end before the second is looked for or the "n" is read.
  dir_.remove("VIDEOCFG.DAT");
  dir_.remove("GLYPHSET.DAT");
  const e2e::Run result = run("n");
  EXPECT_TRUE(result.has_event(R"(text 6 11 "Videocfg.dat")"));
  EXPECT_TRUE(result.has_event(R"(text 7 11 "not found.")"));
  EXPECT_TRUE(result.has_event("exit 1"));
  // The blank after the row number matters: "text 1 " matches writes on row 1 but not those on
  // rows 10 to 19.
  EXPECT_TRUE(result.events_starting("text 1 ").empty()) << "no title before the report";
  EXPECT_FALSE(result.has_event(R"(text 6 11 "Glyphset.dat")"));
  EXPECT_TRUE(result.events_starting("key ").empty());
  EXPECT_TRUE(result.events_starting("write ").empty());
}

TEST_F(ShellFlow, MissingGlyphSetIsReportedUnderTheTitle) {
  dir_.remove("GLYPHSET.DAT");
  const e2e::Run result = run("n");
  const int title = result.find_event(R"(text 1 11 "Golf - Solitaire")");
  const int credit =
      result.find_event(R"(text 2 10 "CARDHALL )" CARDHALL_VERSION R"(, MIT licence")");
  const int arrow = result.find_event(R"(text 1 39 "\x19")");
  const int arrow_erased = result.find_event(R"(text 1 39 " ")");
  const int report = result.find_event(R"(text 6 11 "Glyphset.dat")");
  // Only the title needs a check of its own against 0. A missing event has a negative index, so
  // each later one that is absent fails its comparison with the event before it.
  ASSERT_GE(title, 0);
  EXPECT_GT(credit, title);
  EXPECT_GT(arrow, credit);
  EXPECT_GT(arrow_erased, arrow);
  EXPECT_GT(report, arrow_erased);
  EXPECT_GT(result.find_event(R"(text 7 11 "not found.")"), report);
  EXPECT_GT(result.find_event("exit 1"), report);
  EXPECT_FALSE(result.has_event(R"(text 6 11 "Do you want")"));
}

TEST_F(ShellFlow, StartUpAppliesTheColourFileAndAsksForInstructions) {
  dir_.write("VIDEOCFG.DAT", "EGA\r\n");
  // The snapshot comes before the "n", so it shows the question while the game still waits for the
  // answer.
  const e2e::Run result = run("<snap question>n");
  EXPECT_TRUE(result.has_event("palette 0 0"));
  EXPECT_TRUE(result.has_event("remap 1 7 ok"));
  const e2e::Snapshot question = result.snapshot("question");
  EXPECT_EQ(question.text_at(1, 11, 16), "Golf - Solitaire");
  EXPECT_EQ(question.text_at(2, 10, 27), "CARDHALL " CARDHALL_VERSION ", MIT licence");
  EXPECT_EQ(question.text_at(1, 39, 1), " ") << "the captured arrow is erased";
  EXPECT_EQ(question.text_at(6, 11, 11), "Do you want");
  EXPECT_EQ(question.text_at(7, 11, 14), "instructions? ");
  // The message window's frame: two lines of colour 1 on each side.
  for (int x : {64, 65, 239, 240}) EXPECT_EQ(question.pixel(x, 48), 1u) << x;
  for (int y : {24, 25, 71, 72}) EXPECT_EQ(question.pixel(150, y), 1u) << y;
  // The pixel just inside the left edge is background, so the frame is no thicker than the two
  // lines at 64 and 65.
  EXPECT_EQ(question.pixel(66, 48), 0u);
}

// The name is separate from the answer because GoogleTest allows only letters, digits and
// underscores in a test's name, which rules out an answer such as "<enter>".
struct AnswerCase {
  const char* name;
  const char* answer;
  bool shows_page;
};

class InstructionsAnswer : public ShellFlow, public testing::WithParamInterface<AnswerCase> {};

TEST_P(InstructionsAnswer, OnlyYesShowsThePage) {
  const std::string answer = GetParam().answer;
  const e2e::Run result = run(answer + "<snap after>x");
  // Keys are logged in the same notation as the script uses, so the answer "<esc>" is found as
  // "key <esc>".
  const int key = result.find_event("key " + answer);
  ASSERT_GE(key, 0);
  if (GetParam().shows_page) {
    // Written over the title and the window, each cell whole, from row 4 on.
    const e2e::Snapshot page = result.snapshot("after");
    for (std::size_t i = 0; i < kGolfPage.size(); ++i) {
      const int row = 4 + static_cast<int>(i);
      EXPECT_EQ(page.text_at(row, 1, static_cast<int>(kGolfPage[i].size())), kGolfPage[i]) << row;
    }
    EXPECT_EQ(page.text_at(1, 11, 16), "Golf - Solitaire");
  } else {
    // Row 4, column 1 is where the page would begin. The shuffling notice must be the very next
    // event after the key, so that nothing at all is drawn in between.
    EXPECT_TRUE(result.events_starting("text 4 1 ").empty());
    EXPECT_EQ(result.find_event(R"(text 6 11 "Shuffling")"), key + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shell, InstructionsAnswer,
    testing::Values(AnswerCase{"lower_y", "y", true}, AnswerCase{"upper_y", "Y", true},
                    AnswerCase{"upper_n", "N", false}, AnswerCase{"enter", "<enter>", false},
                    AnswerCase{"escape", "<esc>", false}, AnswerCase{"digit", "5", false},
                    AnswerCase{"arrow", "<up>", false}, AnswerCase{"function_key", "<f1>", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellFlow, AnyKeyEndsThePageAndAFreshWindowSavesIt) {
  // The "q" is the telling case: during a deal it opens the menu, so here it must be used up by
  // the page and not reach the deal.
  for (const std::string key : {"<down>", "q", "<enter>"}) {
    const e2e::Run result = run("y" + key + "<snap deal>");
    const int page_end = result.find_event(R"(text 17 1 " Press any key to continue...")");
    const int shuffling = result.find_event(R"(text 6 11 "Shuffling")");
    ASSERT_GE(page_end, 0) << key;
    // The key is looked for from the page's last line on, so that only a press made while the page
    // is showing counts.
    EXPECT_GT(shuffling, result.find_event("key " + key, page_end)) << key;
    EXPECT_TRUE(result.has_snapshot("deal")) << key << ": the page key did not quit the deal";
  }
}

TEST_F(ShellFlow, TheShuffleIsSeededWithMinutesAndSeconds) {
  struct ClockCase {
    const char* clock;
    int low, high;  // the notice's two seconds pass before the seed is taken
  };
  // The seed is minutes times 100 plus seconds, without the hour. 12:34:50 gives 3450 and 23:07:05
  // gives 705; the range starts 2 above that for the notice's pause and leaves 2 more for the
  // clock running on.
  for (const ClockCase& c :
       {ClockCase{"2000-01-01 12:34:50", 3452, 3454}, ClockCase{"2000-01-01 23:07:05", 707, 709}}) {
    const e2e::Run result = dir_.run("GOLF.EXE", {.keys = "n", .clock = c.clock});
    const std::vector<std::string> seeds = result.events_starting("seed ");
    // Must stop the test when it fails, since the next line reads the first entry.
    ASSERT_EQ(seeds.size(), 1u) << c.clock;
    const int seed = std::stoi(seeds[0].substr(5));
    EXPECT_GE(seed, c.low) << c.clock;
    EXPECT_LE(seed, c.high) << c.clock;
  }
}

TEST_F(ShellFlow, TheMenuIgnoresUnnamedKeysAndReturnsToTheTableAsItWas) {
  // Some keys are played before the menu opens, and the "before" snapshot is taken after them, so
  // the return is compared with the table in play and not with the fresh deal.
  const e2e::Run result =
      run("n<right>f<snap before>q<snap menu><up><enter><esc>x5<f1>"
          "<snap ignored>r<snap back>");
  const e2e::Snapshot menu = result.snapshot("menu");
  EXPECT_EQ(menu.text_at(5, 11, 18), "S Again/same cards");
  EXPECT_EQ(menu.text_at(6, 11, 17), "N Again/new cards");
  EXPECT_EQ(menu.text_at(7, 11, 16), "Q Return to menu");
  EXPECT_EQ(menu.text_at(8, 11, 16), "R Return to game");
  EXPECT_EQ(result.snapshot("ignored").pixels, menu.pixels);
  // Equal pixels would not reveal a menu redrawn in the same place, so the event log is checked
  // too: between the two snapshots it may hold nothing but key presses.
  EXPECT_TRUE(effects_between(result, "snap menu", "snap ignored").empty());
  EXPECT_EQ(result.snapshot("back").pixels, result.snapshot("before").pixels);
}

struct MenuCase {
  const char* name;
  const char* keys;  // after the deal
  const char* expected_event;
};

class MenuAnswer : public ShellFlow, public testing::WithParamInterface<MenuCase> {};

TEST_P(MenuAnswer, LowerAndUpperCaseAnswersAlike) {
  // Needed by the two Q cases, which leave the game for the launcher; the other cases stay in the
  // program.
  dir_.install_standin("CARDHALL.EXE");
  const e2e::Run result = run(std::string("n<snap deal>") + GetParam().keys);
  const int menu = result.find_event(R"(text 8 11 "R Return to game")");
  ASSERT_GE(menu, 0);
  // The search starts at the menu because the same text may have been written earlier: "Shuffling"
  // already appears for the first deal, and finding that one would say nothing about the answer.
  // An absent event gives a negative index and fails as well.
  EXPECT_GT(result.find_event(GetParam().expected_event, menu), menu);
}

// For S and N, the lower-case case looks for the first line of the notice and the upper-case case
// for the second, so together they cover both lines. The R cases expect a write on row 22 after
// the menu, with no cards played in between.
INSTANTIATE_TEST_SUITE_P(Shell, MenuAnswer,
                         testing::Values(MenuCase{"lower_s", "qs", R"(text 6 11 "Gathering")"},
                                         MenuCase{"upper_s", "qS",
                                                  R"(text 7 11 "up the cards...")"},
                                         MenuCase{"lower_n", "qn", R"(text 6 11 "Shuffling")"},
                                         MenuCase{"upper_n", "qN", R"(text 7 11 "the cards...")"},
                                         MenuCase{"lower_r", "qr", R"(text 22 11 " 35 ")"},
                                         MenuCase{"upper_r", "qR", R"(text 22 11 " 35 ")"},
                                         MenuCase{"lower_q", "qq", "exec CARDHALL.EXE"},
                                         MenuCase{"upper_q", "qQ", "exec CARDHALL.EXE"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellFlow, SameCardsDealsTheSavedOrderWithoutShufflingAgain) {
  const std::vector<double> numbers = known_deck::shuffle_numbers(known_deck::mixed_deck(11));
  // Keys are played between the first deal and the first "qs", so the cards have to be put back in
  // order. The second "s" follows a deal that was itself gathered, which shows that the saved
  // order outlasts being dealt from once.
  const e2e::Run result =
      run("n<snap first>f<right>nnf<left>fqs<snap second>q<snap menu>s<snap third>", numbers);
  // One seed event for three deals: only the first was shuffled.
  EXPECT_EQ(result.events_starting("seed ").size(), 1u);
  const e2e::Snapshot first = result.snapshot("first");
  EXPECT_EQ(result.snapshot("second").pixels, first.pixels);
  EXPECT_EQ(result.snapshot("second").text, first.text);
  EXPECT_EQ(result.snapshot("third").pixels, first.pixels);
}

TEST_F(ShellFlow, NewCardsShufflesAgain) {
  std::vector<double> numbers = known_deck::shuffle_numbers(known_deck::mixed_deck(21));
  const std::vector<double> more = known_deck::shuffle_numbers(known_deck::mixed_deck(22));
  // The run draws its random numbers from a single list, so those for the second shuffle follow
  // those for the first. The last check makes sure that the two shuffles did not use up more than
  // the list holds.
  numbers.insert(numbers.end(), more.begin(), more.end());
  const e2e::Run result = run("n<snap first>qn<snap second>", numbers);
  EXPECT_EQ(result.events_starting("seed ").size(), 2u);
  EXPECT_NE(result.snapshot("second").pixels, result.snapshot("first").pixels);
  EXPECT_FALSE(result.has_event("error random exhausted"));
}

TEST_F(ShellFlow, QuitLeavesForTheLauncher) {
  dir_.install_standin("CARDHALL.EXE");
  // The "n" declines the instructions, the first "q" opens the menu and the second picks its Q
  // line.
  const e2e::Run result = run("nqq");
  const int exec = result.find_event("exec CARDHALL.EXE");
  ASSERT_GE(exec, 0);
  EXPECT_GT(result.find_event("start CARDHALL.EXE", exec), exec);
  EXPECT_FALSE(result.has_event(R"(text 6 11 "CARDHALL.EXE")"));
}

TEST_F(ShellFlow, AMissingLauncherIsReportedAndEndsTheGame) {
  dir_.remove("CARDHALL.EXE");
  const e2e::Run result = run("nqq");
  const int report = result.find_event(R"(text 6 11 "CARDHALL.EXE")");
  // The report uses the same two rows as the one for a missing data file, the name on row 6 and
  // "not found." on row 7, and the exit status is 1 here too.
  ASSERT_GE(report, 0);
  EXPECT_GT(result.find_event(R"(text 7 11 "not found.")", report), report);
  EXPECT_GT(result.find_event("exit 1", report), report);
  EXPECT_FALSE(result.has_event("exec CARDHALL.EXE"));
  EXPECT_FALSE(result.has_event("end")) << "the game ended before the script did";
}

}  // namespace
