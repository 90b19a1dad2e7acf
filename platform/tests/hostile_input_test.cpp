// The real programs given huge, endless, unreadable or forged input: they neither crash, hang,
// nor write anything into the event log that they did not do.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "headless/script_file.h"
#include "headless_run.h"

namespace {

// A file of zero bytes far larger than memory that takes no room on the disk.
void write_sparse(const e2e::GameDirectory& dir, const char* name, off_t size) {
  const int descriptor = open((dir.path() / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(descriptor, 0);
  ASSERT_EQ(ftruncate(descriptor, size), 0);
  close(descriptor);
}

constexpr off_t kEightGigabytes = off_t{8} << 30;

TEST(HostileInput, EndlessDataFilesAreReadOnlyAsFarAsNeeded) {
  e2e::GameDirectory dir;
  write_sparse(dir, "VIDEOCFG.DAT", kEightGigabytes);
  const e2e::Run launcher = dir.run("CARDHALL.EXE", {.keys = "<snap menu>"});
  EXPECT_EQ(launcher.status, 0);
  EXPECT_TRUE(launcher.has_snapshot("menu"));

  dir.write("VIDEOCFG.DAT", "COLB\r\n");
  write_sparse(dir, "GLYPHSET.DAT", kEightGigabytes);
  const e2e::Run game = dir.run("GOLF.EXE", {.keys = "n<snap deal>"});
  EXPECT_EQ(game.status, 0);
  EXPECT_TRUE(game.has_snapshot("deal"));
}

TEST(HostileInput, EndlessOrUnreadableScriptsEndTheRunWithAnError) {
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "COLB\r\n");
  const std::string longest = std::to_string(platform::kLongestScript);
  const e2e::Run keys = dir.run("CARDHALL.EXE", {.keys_path = "/dev/zero"});
  EXPECT_EQ(keys.status, 3);
  EXPECT_TRUE(keys.has_event("error key script longer than " + longest + " bytes: /dev/zero"));
  EXPECT_FALSE(keys.has_event("end"));

  const e2e::Run missing = dir.run("CARDHALL.EXE", {.keys_path = "/nonexistent/keys"});
  EXPECT_EQ(missing.status, 3);
  EXPECT_TRUE(missing.has_event("error cannot read key script /nonexistent/keys"));

  const e2e::Run random = dir.run("GOLF.EXE", {.keys = "n", .random_path = "/dev/zero"});
  EXPECT_EQ(random.status, 3);
  EXPECT_TRUE(
      random.has_event("error random numbers longer than " + longest + " bytes: /dev/zero"));
  EXPECT_TRUE(random.has_event("error random exhausted"));
}

// Strokes of the whole 16-bit plane, which all but leave the screen: a deal must cost what is
// seen of them, not seconds of stepping through the invisible part.
TEST(HostileInput, LongStrokesInTheGlyphFileDoNotFreezeTheDrawing) {
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "COLB\r\n");
  std::string picture;
  while (picture.size() + 12 <= 4096) picture += "U32767D32767";
  std::string glyphs;
  for (int item = 0; item < 17; ++item) glyphs += picture + "\r\n";
  dir.write("GLYPHSET.DAT", glyphs);
  const e2e::Run run = dir.run("GOLF.EXE", {.keys = "n<snap deal>", .cpu_seconds = 2});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.has_snapshot("deal"));
}

TEST(HostileInput, AnUnreadableGlyphFileIsReportedNotPlayedWithBlankCards) {
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "COLB\r\n");
  ASSERT_EQ(chmod((dir.path() / "GLYPHSET.DAT").c_str(), 0), 0);
  const e2e::Run run = dir.run("GOLF.EXE", {.keys = "n", .unprivileged = true});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.has_event(R"(text 6 11 "Glyphset.dat")"));
  EXPECT_TRUE(run.has_event(R"(text 7 11 "not found.")"));
  EXPECT_TRUE(run.has_event("error cannot read GLYPHSET.DAT: Permission denied"));
}

// Texts that come from outside (a snapshot's name, a bad clock setting, a script's path) are
// escaped, so a line end in them cannot add an event of its own.
TEST(HostileInput, TextsFromOutsideCannotForgeEvents) {
  e2e::GameDirectory dir;
  dir.install_standin("STANDIN.EXE");
  const e2e::Run run =
      dir.run("STANDIN.EXE", {.keys = "<snap a\nexit 0>", .clock = "noon\nexit 0"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.events_starting("exit").size(), 1u);
  EXPECT_TRUE(run.has_event(R"(snap a\nexit 0)"));
  EXPECT_TRUE(run.has_event(R"(error bad CARDKIT_CLOCK noon\nexit 0)"));
  EXPECT_TRUE(run.has_snapshot("a_exit 0"));

  const e2e::Run path = dir.run("STANDIN.EXE", {.keys_path = "/nonexistent/a\nexit 0"});
  EXPECT_EQ(path.events_starting("exit").size(), 1u);
  EXPECT_TRUE(path.has_event(R"(error cannot read key script /nonexistent/a\nexit 0)"));
}

}  // namespace
