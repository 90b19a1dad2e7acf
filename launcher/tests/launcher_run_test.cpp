// Headless runs of CARDHALL.EXE: start-up, the menu's picture and keys, starting a game, the
// information page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include "game_registry.h"
#include "headless_run.h"
#include "launcher_run_helpers.h"
#include "launcher_texts.h"

namespace {

using launcher_run::config_write;

// Text attribute bytes keep the background colour in the high four bits and the foreground in the
// low four: 0x1E is background 1, blue, with foreground 14, yellow. The two below read the same
// way, 0x5C being magenta 5 under light red 12.
constexpr int kYellowOnBlue = 0x1E;
constexpr int kLightRedOnBlack = 0x0C;
constexpr int kLightRedOnMagenta = 0x5C;

// Takes a string as the piece because box characters take several bytes in UTF-8 and key names
// such as "<down>" are whole words. A count of 0 gives an empty string, which the walk over the
// game entries needs for its first entry.
std::string repeated(std::string_view piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

// The games' program files may be in the game directory; these tests want them missing.
void remove_games(const e2e::GameDirectory& dir) {
  // The names come from the launcher's own list, so a game added there is removed here too.
  for (const std::string& name : launcher::program_names()) dir.remove(name);
}

// The menu's frame rows as the text dump shows them, from column 26 to 57.
std::string frame_row(std::string_view left, std::string_view fill, std::string_view right) {
  // A blank, the left piece, 28 fills, the right piece and a blank make 32 cells, columns 26 to
  // 57. The string has more than 32 bytes because of the box characters, while text_at is asked
  // for 32 columns.
  std::string row(1, ' ');
  row += left;
  row += repeated(fill, 28);
  row += right;
  return row += ' ';
}

// The row starts at column 26, so the frame stands in column 27, the letter in column 30 and the
// text from column 33. The padding to 28 must come before the frame is added: resize counts bytes,
// which equal cells only while the string is plain ASCII.
std::string entry_row(char letter, std::string_view text) {
  std::string inside = "  " + std::string(1, letter) + "  " + std::string(text);
  inside.resize(28, ' ');
  return " ║" + inside + "║ ";
}

// The 35 characters of the prompt are padded with 42 blanks to the page width of 77. The event
// shows that the blanks are written too, which a snapshot of an already empty row could not tell.
std::string information_event_row23() {
  std::string text = " PRESS ANY KEY TO RETURN TO MENU...";
  text.resize(77, ' ');
  return "text 23 1 \"" + text + "\"";
}

// The launcher's menu with entry `highlighted` under the bar, checked cell by cell.
void expect_menu(const e2e::Snapshot& menu, int highlighted) {
  // In menu order; `highlighted` and the loop below count entries from 1, hence the - 1 at each
  // lookup.
  static const char* const kTexts[] = {"Canfield",
                                       "Golf",
                                       "Monte Carlo",
                                       "Grand Duchess",
                                       "Frog",
                                       "Monitor Configuration",
                                       "Registration Info",
                                       "Exit, Return to DOS"};
  // A failed ASSERT leaves this helper but not the test that called it, so a caller's later checks
  // still run. It guards the row accesses below.
  ASSERT_EQ(menu.text.size(), 25u);
  ASSERT_EQ(menu.attributes.size(), 25u);
  EXPECT_EQ(menu.border, 11);
  // The 57 cells of the title fill columns 13 to 69, between the date on the left and the clock
  // from column 72. The suits appear here as UTF-8 characters, whereas title_line() holds them as
  // the bytes 3 to 6.
  EXPECT_EQ(menu.text_at(1, 13, 57), "♥ ♦ ♣ ♠ CARDHALL ---- (c) The CARDHALL developers ♠ ♣ ♦ ♥");
  EXPECT_EQ(menu.text_at(3, 26, 32), frame_row("╔", "═", "╗"));
  // Entry n stands on row 3 + 2n with a blank frame row above it: entry 1 on row 5 under row 4,
  // entry 8 on row 19 under row 18.
  for (int entry = 1; entry <= 8; ++entry) {
    EXPECT_EQ(menu.text_at(2 + 2 * entry, 26, 32), frame_row("║", " ", "║"));
    EXPECT_EQ(menu.text_at(3 + 2 * entry, 26, 32),
              entry_row("ABCDEMRX"[entry - 1], kTexts[entry - 1]));
  }
  EXPECT_EQ(menu.text_at(21, 26, 32), frame_row("╚", "═", "╝"));
  EXPECT_EQ(menu.text_at(23, 27, 29), "Highlight Choice, Press Enter");
  // The bar runs from one blank before the letter to one blank after the text. For entry 1,
  // "Canfield" fills columns 33 to 40, so the bar covers columns 29 to 41 of row 5.
  const int bar_row = 3 + 2 * highlighted;
  const int bar_end = 33 + static_cast<int>(std::string_view(kTexts[highlighted - 1]).size());
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      // Later tests override earlier ones: the screen's colours, then the box in rows 3 to 21,
      // then the bar inside the box. Swapping the last two would let the box hide the bar.
      int expected = kYellowOnBlue;
      if (row >= 3 && row <= 21 && column >= 26 && column <= 57) expected = kLightRedOnBlack;
      if (row == bar_row && column >= 29 && column <= bar_end) expected = kLightRedOnMagenta;
      // ASSERT stops at the first wrong cell; with EXPECT a wrong screen could report up to 2000
      // failures.
      ASSERT_EQ(menu.attribute(row, column), expected) << "row " << row << ", column " << column;
    }
  }
}

TEST(LauncherStartTest, FirstStartWithoutVideocfgCreatesColbAndShowsTheMenu) {
  e2e::GameDirectory dir;
  const e2e::Run run = dir.run("CARDHALL.EXE", {.keys = "<snap menu>"});
  EXPECT_EQ(dir.read("VIDEOCFG.DAT"), "COLB\r\n");
  // The position must be checked on its own first: an event that was not found would otherwise
  // make the comparison below succeed against a negative index.
  const int written = run.find_event(config_write("COLB"));
  EXPECT_GE(written, 0);
  // The file is filled before the adapter is probed, so the probe already works with a stored
  // word.
  EXPECT_GT(run.find_event("remap 1 7 ok"), written);
  ASSERT_TRUE(run.has_snapshot("menu"));
  expect_menu(run.snapshot("menu"), 1);
}

// One start of the launcher: the file and adapter it meets, and the file and writes it must leave.
// The writes are listed separately because the final contents cannot show whether a file was left
// alone or rewritten with the same word.
struct StartCase {
  const char* name;
  std::optional<std::string> stored;  // VIDEOCFG.DAT before the start, nullopt: none
  const char* adapter;
  std::string expected_file;
  std::vector<std::string> expected_writes;
};

// GoogleTest finds this overload by the argument's type and prints the name in failure messages
// instead of the raw bytes of the struct. It must therefore stay in the same namespace as
// StartCase.
void PrintTo(const StartCase& c, std::ostream* os) {
  *os << c.name;
}

class LauncherStartFileTest : public ::testing::TestWithParam<StartCase> {};

// The launcher ends at once on "x"; what matters is what the start-up did to the file.
TEST_P(LauncherStartFileTest, SettlesVideocfgAndProbesWithoutATrace) {
  const StartCase& c = GetParam();
  e2e::GameDirectory dir;
  // nullopt leaves the directory without a file, while an empty string creates an empty one; both
  // end as COLB but are separate cases.
  if (c.stored) dir.write("VIDEOCFG.DAT", *c.stored);
  const e2e::Run run = dir.run("CARDHALL.EXE", {.keys = "<snap menu>x", .adapter = c.adapter});
  EXPECT_EQ(dir.read("VIDEOCFG.DAT"), c.expected_file);
  // The whole list is compared, so with an empty expectation a single write fails the case, even
  // one that leaves the contents as they were.
  EXPECT_EQ(run.events_starting("write "), c.expected_writes);
  // Of the two adapters in the table, "cga" is the one that refuses the remapping.
  const bool refusing = std::string_view(c.adapter) == "cga";
  EXPECT_TRUE(run.has_event(refusing ? "remap 1 7 refused" : "remap 1 7 ok"));
  // The graphics screen of the probe is never shown: nothing is drawn, no key or clock is read
  // (which would show the picture) before the text screen is back.
  const int graphics = run.find_event("mode graphics");
  // Both positions bound the loop below, so the assertions have to hold before it starts.
  const int text = run.find_event("mode text");
  ASSERT_GE(graphics, 0);
  ASSERT_GT(text, graphics);
  // Strictly between the two mode changes, anything but a probe or a configuration write is a
  // failure. Writes are allowed because the repair of an EGA word follows from the probe's result.
  for (int i = graphics + 1; i < text; ++i) {
    const std::string& event = run.events[static_cast<std::size_t>(i)];
    EXPECT_TRUE(event.rfind("remap ", 0) == 0 || event.rfind("write ", 0) == 0) << event;
  }
  expect_menu(run.snapshot("menu"), 1);
  EXPECT_TRUE(run.has_event("exit 0"));
  EXPECT_FALSE(run.has_event("end"));
}

// A missing, empty or blank file becomes COLB on either adapter. A stored EGA, taken up to the
// comma and in upper case, is replaced only where remapping is refused. Other words, known or not,
// survive the start; an unknown one is repaired later, when the monitor screen is entered.
// GoogleTest needs the names at the end to be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, LauncherStartFileTest,
    ::testing::Values(
        StartCase{"MissingOnEga", std::nullopt, "ega", "COLB\r\n", {config_write("COLB")}},
        StartCase{"MissingOnCga", std::nullopt, "cga", "COLB\r\n", {config_write("COLB")}},
        StartCase{"EgaOnCgaRewritten", "EGA\r\n", "cga", "COLB\r\n", {config_write("COLB")}},
        StartCase{"ColgOnCgaUntouched", "COLG\r\n", "cga", "COLG\r\n", {}},
        StartCase{"EgaOnEgaUntouched", "EGA\r\n", "ega", "EGA\r\n", {}},
        StartCase{"ComOnEgaUntouched", "COM\r\n", "ega", "COM\r\n", {}},
        StartCase{"UnknownWordOnEgaUntouched", "XYZ\r\n", "ega", "XYZ\r\n", {}},
        StartCase{"UnknownWordOnCgaUntouched", "XYZ\r\n", "cga", "XYZ\r\n", {}},
        StartCase{"LowerCaseEgaOnCgaUntouched", "ega\r\n", "cga", "ega\r\n", {}},
        StartCase{"EgaWithMoreTextOnCgaRewritten",
                  "EGA,old\r\n",
                  "cga",
                  "COLB\r\n",
                  {config_write("COLB")}},
        StartCase{"EmptyFileFilled", "", "ega", "COLB\r\n", {config_write("COLB")}},
        StartCase{"BlankFileFilled", "  \r\n", "cga", "COLB\r\n", {config_write("COLB")}}),
    [](const auto& info) { return std::string(info.param.name); });

// The start time is given to the run, which lets the test expect exact texts. Month and day
// differ, 01 and 02, so a swapped order would show.
TEST(LauncherMenuTest, ShowsDateTitleAndRunningClockOnTheTopRow) {
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "COLG\r\n");
  const e2e::Run run =
      dir.run("CARDHALL.EXE", {.keys = "<snap menu>", .clock = "2003-01-02 10:20:30"});
  const e2e::Snapshot menu = run.snapshot("menu");
  // Ten characters of date and two blanks reach column 12, right up to the title in column 13.
  EXPECT_EQ(menu.text_at(1, 1, 12), "01-02-2003  ");
  // Columns 70 and 71 separate the end of the title from the clock.
  EXPECT_EQ(menu.text_at(1, 70, 2), "  ");
  EXPECT_EQ(menu.text_at(1, 72, 8), "10:20:30");
  expect_menu(menu, 1);
}

TEST(LauncherMenuTest, IgnoredKeysLeaveTheHighlightWhileTheClockRuns) {
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "COLG\r\n");
  const e2e::Run run = dir.run("CARDHALL.EXE", {.keys = "z<wait 5>q<snap later>"});
  // Everything after the first ignored key is examined, so the loop covers the wait and the second
  // key q as well.
  const int key = run.find_event("key z");
  ASSERT_GE(key, 0);
  for (const std::string& event : launcher_run::events_after(run, key, "text ")) {
    // An ignored key must not redraw the menu; the clock at row 1, column 72 may go on drawing.
    EXPECT_EQ(event.rfind("text 1 72 ", 0), 0u) << "drawn after an ignored key: " << event;
  }
  const e2e::Snapshot later = run.snapshot("later");
  // Comparing strings is enough here, as zero-padded HH:MM:SS sorts in time order. The bound is a
  // minimum because the clock may have moved on past the five seconds of the wait.
  EXPECT_GE(later.text_at(1, 72, 8), "12:00:05");
  expect_menu(later, 1);
}

TEST(LauncherMenuTest, ArrowsRepaintOnlyTheTwoEntryLinesConcerned) {
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "COLG\r\n");
  const e2e::Run run = dir.run("CARDHALL.EXE", {.keys = "<down><snap second><up><up><snap last>"});
  const int down = run.find_event("key <down>");
  ASSERT_GE(down, 0);
  // Three events after the key are read by index below.
  ASSERT_LT(down + 3, static_cast<int>(run.events.size()));
  // The line that loses the bar is drawn first, then the one that gains it, each from column 29
  // with the blank on either side that belongs to the bar. The next event must already be the
  // clock, which rules out a redraw of further lines.
  EXPECT_EQ(run.events[down + 1], R"(text 5 29 " A  Canfield ")");
  EXPECT_EQ(run.events[down + 2], R"(text 7 29 " B  Golf ")");
  EXPECT_EQ(run.events[down + 3].rfind("text 1 72 ", 0), 0u);
  expect_menu(run.snapshot("second"), 2);
  // Up from the second entry, then up from the first wraps to the last.
  const int wrap = run.find_event("key <up>", run.find_event("key <up>") + 1);
  // The inner search finds the first <up>, and the outer one starts one event later to reach the
  // second. The first key goes from entry 2 to entry 1, the second from entry 1 to entry 8 on row
  // 3 + 2 * 8 = 19.
  ASSERT_GE(wrap, 0);
  EXPECT_EQ(run.events[wrap + 1], R"(text 5 29 " A  Canfield ")");
  EXPECT_EQ(run.events[wrap + 2], R"(text 19 29 " X  Exit, Return to DOS ")");
  expect_menu(run.snapshot("last"), 8);
}

// A key sequence from the freshly started menu and the single event that identifies the entry it
// chose.
struct KeyCase {
  const char* name;
  std::string keys;
  std::string next_event;  // what the launcher does right after the deciding (last) key
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class LauncherMenuKeyTest : public ::testing::TestWithParam<KeyCase> {};

// The event right after the last key shows what was chosen, and that a letter chooses at once
// without moving the highlight first.
TEST_P(LauncherMenuKeyTest, ChoosesTheEntry) {
  const KeyCase& c = GetParam();
  e2e::GameDirectory dir;
  // Without the programs a chosen game ends in the not-found message and not in an exec, so the
  // status checked at the end is the launcher's own.
  remove_games(dir);
  dir.write("VIDEOCFG.DAT", "COLG\r\n");
  const e2e::Run run = dir.run("CARDHALL.EXE", {.keys = c.keys});
  // Every key is logged, so the deciding one is found from the end of the log; arrows before it
  // have their own repaint events.
  const int key = launcher_run::last_key_index(run);
  ASSERT_GE(key, 0);
  // Makes sure that there is an event after the key before it is read.
  ASSERT_LT(key + 1, static_cast<int>(run.events.size()));
  EXPECT_EQ(run.events[static_cast<std::size_t>(key + 1)], c.next_event);
  EXPECT_EQ(run.status, 0);
}

// These are the first events of the possible choices. The game messages share a position and
// differ in the program name, which is how a case tells one game from another.
const std::string kCanfield = R"(text 12 30 "Checking CANFIELD.EXE.")";
const std::string kGolf = R"(text 12 30 "Checking GOLF.EXE.")";
const std::string kMonte = R"(text 12 30 "Checking MONTE.EXE.")";
const std::string kDuchess = R"(text 12 30 "Checking DUCHESS.EXE.")";
const std::string kFrog = R"(text 12 30 "Checking FROG.EXE.")";
const std::string kMonitor = "mode graphics";
// Taken from the launcher's own page, as the first row contains the program version and a literal
// would break when that changes.
const std::string kInformation = "text 1 1 \"" + launcher::information_lines()[0] + "\"";
const std::string kExit = "exit 0";

// The menu starts on entry 1 and wraps at both ends: eight times down returns to Canfield, twice
// up reaches entry 7, the information page, and four down with one up stops at entry 4, Grand
// Duchess. Several letter cases move the bar first, to show that the letter wins over the
// highlighted entry. The last case sends a row of ignored keys, after which Enter must still
// choose the first entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, LauncherMenuKeyTest,
    ::testing::Values(KeyCase{"EnterAtOnce", "<enter>", kCanfield},
                      KeyCase{"DownDownEnter", "<down><down><enter>", kMonte},
                      KeyCase{"DownFiveEnter", "<down><down><down><down><down><enter>", kMonitor},
                      KeyCase{"UpWrapsToExit", "<up><enter>", kExit},
                      KeyCase{"UpUpEnter", "<up><up><enter>", kInformation},
                      KeyCase{"DownEightWrapsToFirst",
                              "<down><down><down><down><down><down><down><down><enter>", kCanfield},
                      KeyCase{"DownThenUpToDuchess", "<down><down><down><down><up><enter>",
                              kDuchess},
                      KeyCase{"LowerA", "<down>a", kCanfield}, KeyCase{"UpperA", "A", kCanfield},
                      KeyCase{"LowerB", "b", kGolf}, KeyCase{"UpperB", "<down><down>B", kGolf},
                      KeyCase{"LowerC", "c", kMonte}, KeyCase{"UpperC", "C", kMonte},
                      KeyCase{"LowerD", "d", kDuchess}, KeyCase{"UpperD", "D", kDuchess},
                      KeyCase{"LowerE", "e", kFrog}, KeyCase{"UpperE", "E", kFrog},
                      KeyCase{"LowerM", "m", kMonitor}, KeyCase{"UpperM", "<up>M", kMonitor},
                      KeyCase{"LowerR", "r", kInformation}, KeyCase{"UpperR", "R", kInformation},
                      KeyCase{"LowerX", "x", kExit}, KeyCase{"UpperX", "<down>X", kExit},
                      KeyCase{"IgnoredKeysThenEnter",
                              "zqF1 9<left><right><f1><f10><esc><tab><home><pgdn><del>"
                              "<backspace><enter>",
                              kCanfield}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LauncherGameTest, PresentGameIsCheckedLoadedAndReplacesTheLauncher) {
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "COLB\r\n");
  dir.install_standin("GOLF.EXE");
  const e2e::Run run = dir.run("CARDHALL.EXE", {.keys = "b"});
  const int checking = run.find_event(R"(text 12 30 "Checking GOLF.EXE.")");
  // The three blanks wipe what is left of the message before it: "Checking GOLF.EXE." has 18
  // characters and "Loading GOLF.EXE." has 17.
  const int loading = run.find_event(R"(text 12 30 "Loading GOLF.EXE.   ")");
  const int exec = run.find_event("exec GOLF.EXE");
  const int start = run.find_event("start GOLF.EXE");
  // With the first position known to exist, the chain of comparisons below also proves that the
  // other events were found.
  ASSERT_GE(checking, 0);
  EXPECT_GT(loading, checking);
  EXPECT_GT(exec, loading);
  EXPECT_GT(start, exec);
  // The tone belongs to a missing game, and a usable COLB gives the start-up no reason to write.
  EXPECT_TRUE(run.events_starting("tone ").empty());
  EXPECT_TRUE(run.events_starting("write ").empty());
}

// Entry k of the menu shows the registry's game k, and choosing it starts that game's program,
// which is the game the entry names.
TEST(LauncherGameTest, EachGameEntryStartsTheGameItShows) {
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "COLB\r\n");
  std::set<std::string> started;
  for (int k = 1; k <= launcher::kGameCount; ++k) {
    // Entries count from 1 and the registry from 0.
    const game_registry::Game& game = game_registry::kGames[static_cast<std::size_t>(k - 1)];
    SCOPED_TRACE("entry " + std::to_string(k));
    const e2e::Run run =
        dir.run("CARDHALL.EXE", {.keys = "<snap menu>" + repeated("<down>", k - 1) + "<enter>"});
    // Column 33 is where the entry's text starts, and 23 cells reach column 55, the last one
    // inside the frame.
    std::string shown = run.snapshot("menu").text_at(3 + 2 * k, 33, 23);
    // If the cells were all blank, find_last_not_of would give npos, and npos + 1 is 0, so the
    // string would simply become empty and fail the comparison.
    shown.erase(shown.find_last_not_of(' ') + 1);
    EXPECT_EQ(shown, game.title);
    const std::string program(game.program_file);
    const int exec = run.find_event("exec " + program);
    ASSERT_GE(exec, 0) << program;
    // The search begins at the exec event, which ties the start to this choice.
    const int start = run.find_event("start " + program, exec);
    ASSERT_GT(start, exec) << program;
    // The title is built from the text read off the menu, not from the registry, so the picture
    // and the started program are compared directly. The quotation marks make the match cover the
    // complete drawn text, such as "Golf - Solitaire".
    const std::string title = "\"" + shown + " - Solitaire\"";
    const std::vector<std::string> texts = launcher_run::events_after(run, start, "text ");
    EXPECT_TRUE(std::any_of(
        texts.begin(), texts.end(),
        [&](const std::string& event) { return event.find(title) != std::string::npos; }))
        << program << " does not show " << title;
    started.insert(program);
  }
  // A set drops duplicates, so a smaller size would mean that two entries start the same program.
  EXPECT_EQ(started.size(), static_cast<std::size_t>(launcher::kGameCount));
}

TEST(LauncherGameTest, MissingGameSoundsTheToneShowsNotFoundForThreeSecondsThenTheMenu) {
  e2e::GameDirectory dir;
  remove_games(dir);
  dir.write("VIDEOCFG.DAT", "COLB\r\n");
  const e2e::Run run = dir.run("CARDHALL.EXE", {.keys = "e<snap back>"});
  const int checking = run.find_event(R"(text 12 30 "Checking FROG.EXE.")");
  const int tone = run.find_event("tone 500 0.2");
  const int missing = run.find_event(R"(text 12 30 "FROG.EXE not found.")");
  ASSERT_GE(checking, 0);
  EXPECT_GT(tone, checking);
  EXPECT_GT(missing, tone);
  // The launcher looks for the program before it announces loading, so a missing one must leave
  // neither this text nor an exec.
  EXPECT_FALSE(run.has_event(R"(text 12 30 "Loading FROG.EXE.   ")"));
  EXPECT_TRUE(run.events_starting("exec ").empty());
  EXPECT_TRUE(run.events_starting("write ").empty());
  // The clock before the choice and the first one of the menu drawn again.
  int before = -1;
  // `before` is overwritten until the choice and ends as the last clock drawn ahead of it; `after`
  // is set once, by the first clock following the message. Both stay -1 if there is no such clock.
  int after = -1;
  for (int i = 0; i < static_cast<int>(run.events.size()); ++i) {
    const int seconds = launcher_run::clock_seconds_of(run.events[static_cast<std::size_t>(i)]);
    if (seconds < 0) continue;
    if (i < checking) before = seconds;
    if (i > missing && after < 0) after = seconds;
  }
  ASSERT_GE(before, 0);
  ASSERT_GE(after, 0);
  // The clock shows whole seconds and the last one drawn can be almost a second old. A choice at
  // 12:00:00.9 after a clock of 12:00:00 may come back at 12:00:04, a difference of 4 for a wait
  // of three seconds.
  EXPECT_GE(after - before, 3);
  EXPECT_LE(after - before, 4);
  // The bar is on the first entry again, although the letter chose the fifth.
  expect_menu(run.snapshot("back"), 1);
}

TEST(LauncherGameTest, ALauncherStartedByAGameStartsFromTheBeginning) {
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "EGA\r\n");
  // A "game" that is the launcher itself: what a game's return to the menu starts.
  std::filesystem::copy_file(dir.path() / "CARDHALL.EXE", dir.path() / "GOLF.EXE",
                             std::filesystem::copy_options::overwrite_existing);
  // The EGA word on an adapter that refuses remapping makes the first start repair the file. The
  // <down> leaves the first launcher's bar on entry 2, so a second menu with entry 1 highlighted
  // cannot be the old one.
  const e2e::Run run = dir.run("CARDHALL.EXE", {.keys = "<down>b<snap again>", .adapter = "cga"});
  const int second = run.find_event("start GOLF.EXE");
  ASSERT_GT(second, 0);
  // The second start probes again and finds the file the first one repaired.
  EXPECT_EQ(run.events_starting("remap 1 7 refused").size(), 2u);
  // Searching from the second start keeps the first launcher's probe from satisfying the check;
  // the text mode below is looked up in the same way.
  EXPECT_GT(run.find_event("remap 1 7 refused", second), second);
  // One write for both starts: the second finds COLB, which needs no repair.
  EXPECT_EQ(run.events_starting("write "), std::vector<std::string>{config_write("COLB")});
  EXPECT_GT(run.find_event("mode text", second), second);
  expect_menu(run.snapshot("again"), 1);
}

TEST(LauncherInformationTest, ShowsThePageUntilAnExtendedKeyThenTheMenu) {
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "COLB\r\n");
  const e2e::Run run = dir.run("CARDHALL.EXE", {.keys = "r<snap page><left><snap back>"});
  const e2e::Snapshot page = run.snapshot("page");
  const std::vector<std::string> lines = launcher::information_lines();
  ASSERT_EQ(page.text.size(), 25u);
  // Page rows have 77 characters, so three blanks complete the 80 columns of the screen.
  for (int row = 1; row <= 23; ++row) {
    EXPECT_EQ(page.text_at(row, 1, 80), lines[static_cast<std::size_t>(row - 1)] + "   ")
        << "row " << row;
  }
  // The first five are the page's separator rows; 24 and 25 lie below its 23 rows and must have
  // been cleared of the menu.
  for (const int row : {3, 9, 13, 20, 22, 24, 25}) {
    EXPECT_EQ(page.text_at(row, 1, 80), std::string(80, ' ')) << "row " << row;
  }
  EXPECT_TRUE(run.has_event(information_event_row23()));
  // Covers all 2000 cells, so colours left over from the menu's box or bar would be found even
  // under blanks.
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      ASSERT_EQ(page.attribute(row, column), kYellowOnBlue) << row << "," << column;
    }
  }
  EXPECT_EQ(page.border, 11);
  expect_menu(run.snapshot("back"), 1);
}

}  // namespace
