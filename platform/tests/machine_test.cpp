// The machine seen from outside: snapshots, the event log, files, the clock and program chains.
#include "machine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cardkit.h"
#include "files.h"
#include "headless/headless_backend.h"
#include "headless_run.h"
#include "in_process_machine.h"
#include "snapshot.h"
#include "unprivileged.h"

namespace {

// The row is checked over its full 40 columns: three characters, two untouched cells read as
// blanks, two cells that match no single glyph read as U+FFFD, then 33 blanks.
TEST(SnapshotText, GraphicsCellsReadBackAsCharactersBlanksOrUnknown) {
  e2e::fresh_graphics_screen();
  platform::locate(1, 1);
  platform::write_text("A\x03\xC9");
  // x = 8 * 5 + 3 = 43 lies in cell 5 counted from 0, which leaves cells 3 and 4 blank between the
  // text and the odd cells.
  platform::set_pixel(8 * 5 + 3, 3, 1);  // a cell with another colour
  platform::set_pixel(8 * 6 + 3, 3, 3);  // a cell that is no glyph
  const std::string dump = platform::snapshot_text(platform::Machine::get().screen);
  const std::string first_row = dump.substr(0, dump.find('\n'));
  EXPECT_EQ(first_row, "A♥╔  \uFFFD\uFFFD" + std::string(33, ' '));
}

TEST(SnapshotText, TextScreenDumpHoldsCharactersAttributesAndBorder) {
  e2e::use_headless_machine();
  platform::screen_text();
  platform::set_text_colours(14, 1);
  platform::clear_screen();
  platform::set_border(11);
  platform::write_text("\xC9\xCD");
  const std::string dump = platform::snapshot_text(platform::Machine::get().screen);
  // Lengths here are bytes of UTF-8: each box character takes three and the blank one, so 3 + 3 +
  // 1 = 7.
  EXPECT_EQ(dump.substr(0, 7), "╔═ ");
  // An empty line parts the characters from the attributes; the 2 steps over both line ends to the
  // first attribute digit.
  const std::size_t attributes = dump.find("\n\n") + 2;
  // Two hex digits for each cell, background before foreground: colours 14 on 1 give 1E, so four
  // digits cover the two cells written.
  EXPECT_EQ(dump.substr(attributes, 4), "1E1E");
  EXPECT_NE(dump.find("\nborder 11\n"), std::string::npos);
}

// Keys and virtual time carry over when a program replaces itself: the stand-in under the
// launcher's name is reached through a game's Q and takes the rest of the script.
TEST(ProgramChain, ReplacedProgramGoesOnWithTheRestOfTheScript) {
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "COLB\r\n");
  if (!dir.exists("GLYPHSET.DAT")) dir.write("GLYPHSET.DAT", "BR1\r\n");
  dir.install_standin("CARDHALL.EXE");
  const e2e::Run run = dir.run("GOLF.EXE", {.keys = "nqqxyz"});
  EXPECT_EQ(run.status, 0);
  // Each search starts at the event found before it, so what is checked is the order: exec, then
  // the new start, then the keys. The assertions stop the test before a failed search is used as a
  // starting point.
  const int exec = run.find_event("exec CARDHALL.EXE");
  ASSERT_GE(exec, 0);
  const int start = run.find_event("start CARDHALL.EXE", exec);
  ASSERT_GT(start, exec);
  EXPECT_GT(run.find_event("key x", start), start);
  EXPECT_GT(run.find_event("key z", start), start);
  EXPECT_TRUE(run.has_snapshot("end"));
}

TEST(RandomNumbers, ScriptRunningOutEndsTheProgramWithStatusThree) {
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "COLB\r\n");
  if (!dir.exists("GLYPHSET.DAT")) dir.write("GLYPHSET.DAT", "BR1\r\n");
  // Two numbers are fewer than the deal begun by n draws, so the script runs dry in the middle of
  // it.
  const e2e::Run run = dir.run("GOLF.EXE", {.keys = "n", .random = {0.5, 0.25}});
  EXPECT_EQ(run.status, 3);
  EXPECT_TRUE(run.has_event("error random exhausted"));
}

using FilesInTemporaryDirectory = e2e::InTemporaryDirectory;

TEST_F(FilesInTemporaryDirectory, WriteReplacesTheFileWholeUnderItsExistingSpelling) {
  // The old content is longer than the new line, so writing over it in place without cutting it
  // off would leave a tail and fail the comparison below.
  std::ofstream("videocfg.dat") << "a much longer old content\r\n";
  EXPECT_TRUE(platform::write_text_line("VIDEOCFG.DAT", "COLG"));
  EXPECT_EQ(read("videocfg.dat"), "COLG\r\n");
  // Where file names ignore case both spellings exist but are one file, which is allowed; two
  // separate files are not.
  EXPECT_FALSE(std::filesystem::exists("VIDEOCFG.DAT") &&
               !std::filesystem::equivalent("VIDEOCFG.DAT", "videocfg.dat"));
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(".")) ++files;
  EXPECT_EQ(files, 1u);  // no temporary file left behind
}

// As the owner of the directory and the file, so that only the directory's mode forbids it.
TEST_F(FilesInTemporaryDirectory, WriteInAReadOnlyDirectoryFailsAndKeepsTheOldFile) {
  std::ofstream("VIDEOCFG.DAT") << "COLB\r\n";
  ASSERT_TRUE(e2e::give_to_unprivileged_user({dir_, dir_ / "VIDEOCFG.DAT"}));
  // Without the write permission the directory can be listed and searched, but no entry in it can
  // be made, renamed or removed.
  std::filesystem::permissions(
      dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Root is not held back by the mode, hence the other user. The result is negated: true means
  // that the write reported failure.
  EXPECT_TRUE(e2e::holds_for_unprivileged_user(
      [] { return !platform::write_text_line("VIDEOCFG.DAT", "COM"); }));
  EXPECT_EQ(read("VIDEOCFG.DAT"), "COLB\r\n");
}

TEST_F(FilesInTemporaryDirectory, WriteOverADirectoryFailsAndLeavesNoTemporaryFile) {
  std::filesystem::create_directory("VIDEOCFG.DAT");  // fails even for root
  EXPECT_FALSE(platform::write_text_line("VIDEOCFG.DAT", "COM"));
  EXPECT_TRUE(std::filesystem::is_directory("VIDEOCFG.DAT"));
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(".")) ++files;
  // The one entry is the directory VIDEOCFG.DAT itself.
  EXPECT_EQ(files, 1u);
}

TEST_F(FilesInTemporaryDirectory, ReadItemsOfAMissingFileIsNothing) {
  EXPECT_FALSE(platform::read_items("NONE.DAT", 1).has_value());
  std::ofstream("EMPTY.DAT");
  // An empty file gives an empty list, not the missing value that stands for a file that could not
  // be read; the name is again found in another case.
  EXPECT_EQ(platform::read_items("empty.dat", 1), std::vector<std::string>{});
  std::filesystem::create_directory("FOLDER.DAT");
  EXPECT_FALSE(platform::read_items("FOLDER.DAT", 1).has_value());
}

TEST_F(FilesInTemporaryDirectory, ReadItemsReadsOnlyTheItemsAskedForOfAHugeFile) {
  // Eight gigabytes of zero bytes that take no room on the disk: one endless first item.
  const int descriptor = open("HUGE.DAT", O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(descriptor, 0);
  ASSERT_EQ(ftruncate(descriptor, 8LL << 30), 0);
  close(descriptor);
  const auto items = platform::read_items("HUGE.DAT", 17);
  ASSERT_TRUE(items.has_value());
  // Seventeen items are asked for, but zero bytes hold no separator: the one item is cut at
  // kLongestItem and no second one is made from the rest.
  ASSERT_EQ(items->size(), 1u);
  EXPECT_EQ(items->front(), std::string(platform::kLongestItem, '\0'));

  // Blank lines beyond the reading limit: what lies after them is not reached.
  write("BLANKS.DAT", std::string(platform::kLongestItemsText + 10, '\n') + "COLB\r\n");
  EXPECT_EQ(platform::read_items("BLANKS.DAT", 1), std::vector<std::string>{});
}

TEST_F(FilesInTemporaryDirectory, WriteCreatesItsTemporaryFileSafely) {
  // A link planted where an older version put its temporary file must not be followed.
  write("outside", "precious\n");
  // The write runs in this very process, so its own pid makes the name it would collide with.
  const std::string planted = ".VIDEOCFG.DAT.tmp" + std::to_string(getpid());
  ASSERT_EQ(symlink("outside", planted.c_str()), 0);
  EXPECT_TRUE(platform::write_text_line("VIDEOCFG.DAT", "COLG"));
  EXPECT_EQ(read("outside"), "precious\n");
  // Had the link been renamed into place, VIDEOCFG.DAT would now be a link to the outside file.
  EXPECT_FALSE(std::filesystem::is_symlink("VIDEOCFG.DAT"));
  EXPECT_EQ(read("VIDEOCFG.DAT"), "COLG\r\n");
}

// The pid of a process that has ended.
pid_t ended_process() {
  const pid_t child = fork();
  // _exit leaves out the exit handlers and the flushing of buffers copied from the test program,
  // which would otherwise run or print twice.
  if (child == 0) _exit(0);
  // Until it is waited for, an ended child remains as a zombie and its pid still counts as
  // existing.
  waitpid(child, nullptr, 0);
  return child;
}

TEST_F(FilesInTemporaryDirectory, WriteRemovesTemporaryFilesLeftByKilledWrites) {
  const std::string dead = std::to_string(ended_process());
  // The parent is a process that is sure to be another than this one and is normally still running
  // while the test does.
  const std::string alive = std::to_string(getppid());
  const std::vector<std::string> leftovers = {".VIDEOCFG.DAT.tmp" + dead,
                                              ".VIDEOCFG.DAT.tmp" + dead + "-a1B2c3"};
  // Three reasons to be kept: the pid in the name is alive, the name is not that of a temporary
  // file, or it belongs to another data file.
  const std::vector<std::string> kept = {".VIDEOCFG.DAT.tmp" + alive + "-a1B2c3",
                                         ".VIDEOCFG.DAT.bak", ".GLYPHSET.DAT.tmp" + dead};
  for (const std::string& name : leftovers) write(name, "COL");
  for (const std::string& name : kept) write(name, "COL");
  EXPECT_TRUE(platform::write_text_line("VIDEOCFG.DAT", "COLB"));
  for (const std::string& name : leftovers) EXPECT_FALSE(std::filesystem::exists(name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(name)) << name;
}

mode_t mode_of(const char* name) {
  struct stat info;
  // The mask keeps the permission bits and drops the file type. A failed stat gives 0, which
  // equals none of the modes expected below.
  return stat(name, &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST_F(FilesInTemporaryDirectory, WriteRespectsAReadOnlyFileAndKeepsAFilesMode) {
  // Judged by the file's mode too, so that this holds for root as well.
  write("VIDEOCFG.DAT", "COLB\r\n");
  chmod("VIDEOCFG.DAT", 0444);
  EXPECT_FALSE(platform::write_text_line("VIDEOCFG.DAT", "COM"));
  EXPECT_EQ(read("VIDEOCFG.DAT"), "COLB\r\n");
  EXPECT_EQ(mode_of("VIDEOCFG.DAT"), 0444u);

  // 0640 differs from the 0644 a new file gets under the common umask, so a replacement that
  // forgot the old mode would show.
  chmod("VIDEOCFG.DAT", 0640);
  EXPECT_TRUE(platform::write_text_line("VIDEOCFG.DAT", "COM"));
  EXPECT_EQ(read("VIDEOCFG.DAT"), "COM\r\n");
  EXPECT_EQ(mode_of("VIDEOCFG.DAT"), 0640u);

  // The umask belongs to the whole process: it is fixed so that the result does not depend on the
  // caller's (0666 without 022 is 0644), and put back before the check.
  const mode_t mask = umask(022);
  EXPECT_TRUE(platform::write_text_line("NEW.DAT", "COLG"));
  umask(mask);
  EXPECT_EQ(mode_of("NEW.DAT"), 0644u);
}

TEST_F(FilesInTemporaryDirectory, RootsRewriteKeepsTheFilesOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another owner";
  write("VIDEOCFG.DAT", "COLB\r\n");
  // Plain numbers serve as owner and group, so no account has to exist for them. A replacement
  // file made by root would belong to root unless it were handed over.
  ASSERT_EQ(chown("VIDEOCFG.DAT", 65534, 65534), 0);
  EXPECT_TRUE(platform::write_text_line("VIDEOCFG.DAT", "COLG"));
  struct stat info;
  ASSERT_EQ(stat("VIDEOCFG.DAT", &info), 0);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 65534u);
}

}  // namespace
