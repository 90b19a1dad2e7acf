// UPS, EXIST, DELAY, NOFILE and CARDCOLR.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cardkit.h"
#include "headless_run.h"
#include "in_process_machine.h"
#include "machine.h"

namespace {

TEST(Ups, UpperCasesOnlyTheLettersAToZ) {
  struct Case {
    std::string in, out;
  };
  // The two-byte texts check that a leading zero byte does not end the text: 72 is already the
  // letter H and stays, while q after the zero is raised. The brace is the character just after z,
  // and \x84 lies outside ASCII; both must stay as they are.
  for (const Case& c :
       {Case{"y", "Y"}, Case{"Y", "Y"}, Case{"4", "4"}, Case{"", ""},
        Case{std::string{'\0', 72}, std::string{'\0', 72}},
        Case{std::string{'\0', 'q'}, std::string{'\0', 'Q'}}, Case{"\x84z{", "\x84Z{"}}) {
    // UPS works in place, so it gets a copy of the constant case.
    Text text = c.in;
    UPS(text);
    EXPECT_EQ(text, c.out);
  }
}

using e2e::InTemporaryDirectory;

TEST_F(InTemporaryDirectory, ExistFindsOrdinaryFilesInAnyLetterCase) {
  write("VIDEOCFG.DAT", "COLB\r\n");
  write("readonly.dat", "x");
  chmod("readonly.dat", 0444);
  std::filesystem::create_directory("FOLDER.DAT");
  // This file exists under exactly the name asked for below, yet EXIST must report it as not
  // found, as it must the directory above.
  write(".HIDDEN.DAT", "x");
  struct Case {
    const char* name;
    Integer found;
  };
  // The pattern *.DAT must be taken as a name, not matched against the files that are here.
  for (const Case& c :
       {Case{"VIDEOCFG.DAT", kTrue}, Case{"Videocfg.dat", kTrue}, Case{"readonly.dat", kTrue},
        Case{"FOLDER.DAT", kFalse}, Case{"MISSING.DAT", kFalse}, Case{"", kFalse},
        Case{".HIDDEN.DAT", kFalse}, Case{"../VIDEOCFG.DAT", kFalse}, Case{"*.DAT", kFalse}}) {
    // 99 is neither kTrue nor kFalse, so an EXIST that leaves its result unset fails the check.
    Integer found = 99;
    EXIST(c.name, found);
    EXPECT_EQ(found, c.found) << c.name;
  }
  Integer found = 99;
  EXIST(std::string(64, 'A'), found);
  EXPECT_EQ(found, kFalse);
}

TEST_F(InTemporaryDirectory, CardcolrAppliesTheSchemeOfTheFirstItem) {
  struct Case {
    const char* file;
    const char* word;
    int palette;
    int colour1;  // display colour of colour number 1
    Integer card_colour;
  };
  // Only the first item counts, without its leading blanks and up to the comma. Words are compared
  // with their letter case: "com" is kept as read but takes the fallback scheme, whose palette 1
  // and card colour 3 are the same as COM's. EGA shares palette 0 with COLB and COLG, but its
  // colour 1 is re-mapped from 2 to 7.
  for (const Case& c : {Case{"COLB\r\n", "COLB", 0, 2, 3}, Case{"COLG\r\n", "COLG", 0, 2, 1},
                        Case{"EGA\r\n", "EGA", 0, 7, 1}, Case{"COM\r\n", "COM", 1, 3, 3},
                        Case{"XYZ\r\n", "XYZ", 1, 3, 3}, Case{"COLG,more\r\n", "COLG", 0, 2, 1},
                        Case{"  COLB\r\n", "COLB", 0, 2, 3}, Case{"com\r\n", "com", 1, 3, 3},
                        Case{"", "", 1, 3, 3}}) {
    platform::screen_graphics();
    write("VIDEOCFG.DAT", c.file);
    Text monitor_type = "old";
    Integer card_colour = 0;
    CARDCOLR(monitor_type, card_colour);
    EXPECT_EQ(monitor_type, c.word) << c.file;
    EXPECT_EQ(card_colour, c.card_colour) << c.file;
    const platform::Screen& screen = platform::Machine::get().screen;
    EXPECT_EQ(screen.palette, c.palette) << c.file;
    EXPECT_EQ(screen.background, 0) << c.file;
    EXPECT_EQ(screen.display_colour(1), c.colour1) << c.file;
  }
}

TEST_F(InTemporaryDirectory, CardcolrOnAnUnreadableFileFallsBackQuietly) {
  platform::screen_graphics();
  // A directory under the file's name exists but cannot be read as text, which CARDCOLR must treat
  // like an empty file.
  std::filesystem::create_directory("VIDEOCFG.DAT");
  Text monitor_type = "old";
  Integer card_colour = 0;
  CARDCOLR(monitor_type, card_colour);
  EXPECT_EQ(monitor_type, "");
  EXPECT_EQ(card_colour, 3);
}

// This is why CARDCOLR chooses the palette first and re-maps colour 1 afterwards: the other order
// would lose the light grey.
TEST(Palette, ChoosingAPaletteUndoesTheRemappingOfColourOne) {
  e2e::fresh_graphics_screen();
  platform::set_graphics_colours(0, 0);
  ASSERT_TRUE(platform::remap_colour(1, 7));
  EXPECT_EQ(platform::Machine::get().screen.display_colour(1), 7);
  platform::set_graphics_colours(0, 0);
  EXPECT_EQ(platform::Machine::get().screen.display_colour(1), 2);
}

TEST_F(InTemporaryDirectory, NofileWritesTheNameAndNotFoundInsideTheWindow) {
  platform::screen_graphics();
  const double before = platform::clock_seconds();
  NOFILE("Glyphset.dat");
  const double after = platform::clock_seconds();
  EXPECT_GE(after - before, 2.0);
  EXPECT_EQ(platform::cursor_row(), 8);  // both lines ended
  // "G" drawn at row 6, column 11: its cell holds colour-3 pixels.
  int lit = 0;
  // Cells are 8 pixels square and counted from 1, so row 6 starts at y = 5 x 8 = 40 and column 11
  // at x = 10 x 8 = 80.
  for (int y = 40; y < 48; ++y)
    for (int x = 80; x < 88; ++x) lit += platform::get_pixel(x, y) == 3;
  EXPECT_GT(lit, 0);
}

TEST(Delay, LastsAtLeastItsSecondsAndZeroReturnsAtOnce) {
  e2e::use_headless_machine();
  // Zero and negative seconds must both return without waiting.
  for (const Integer seconds : {Integer{0}, Integer{-1}, Integer{1}, Integer{2}}) {
    const double before = platform::clock_seconds();
    DELAY(seconds);
    const double elapsed = platform::clock_seconds() - before;
    if (seconds <= 0) {
      EXPECT_LT(elapsed, 0.2) << seconds;  // two clock reads of one tick each
    } else {
      EXPECT_GE(elapsed, seconds);
      EXPECT_LT(elapsed, seconds + 0.2);
    }
  }
}

}  // namespace

// The clock starts again from 0 at midnight; a wait across it must still end, and not early.
TEST(DelayEndToEnd, NoticeStartedJustBeforeMidnightEndsAfterItsTwoSeconds) {
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "COLB\r\n");
  // One picture is enough here, since GETDRAW leaves the missing ones empty.
  if (!dir.exists("GLYPHSET.DAT")) dir.write("GLYPHSET.DAT", "BR1\r\n");
  // The clock starts one second before midnight, so a notice of two seconds has to end on the new
  // day.
  const e2e::Run run =
      dir.run("GOLF.EXE", {.keys = "n<snap dealt>", .clock = "2000-01-01 23:59:59"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.has_event("snap dealt"));
  // The seed is 100 x minutes + seconds of the time after the notice: just past midnight.
  const std::vector<std::string> seeds = run.events_starting("seed ");
  // Stops the test here if there is no seed, because the next line reads the first one.
  ASSERT_EQ(seeds.size(), 1u);
  const int seed = std::stoi(seeds[0].substr(5));
  // A notice ending at 00:00:01 gives 100 x 0 + 1 = 1. One cut short at 23:59:59 would give 5959
  // and fail.
  EXPECT_GE(seed, 1);
  EXPECT_LE(seed, 3);
}
