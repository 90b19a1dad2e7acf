// Headless runs of the monitor configuration screen: what it writes, its labels and prompt,
// and the preview cards' pixels in each palette.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>

#include "headless_run.h"
#include "launcher_run_helpers.h"

namespace {

using launcher_run::config_write;

// One or more visits to the screen. Writes and final contents are both listed, since a write can
// leave the file with the same word as before.
struct WriteCase {
  const char* name;
  std::optional<std::string> stored;
  const char* adapter;
  std::string keys;                          // from the menu
  std::vector<std::string> expected_writes;  // by the screen, after the key m
  std::string expected_file;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
  *os << c.name;
}

class MonitorWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(MonitorWriteTest, WritesOnlyARepairAndAChangedPaletteThenShowsTheMenu) {
  const WriteCase& c = GetParam();
  e2e::GameDirectory dir;
  if (c.stored) dir.write("VIDEOCFG.DAT", *c.stored);
  const e2e::Run run = dir.run("CARDHALL.EXE", {.keys = c.keys, .adapter = c.adapter});
  // Writes before this key belong to the start-up and are left out. In the case of EGA on the
  // refusing adapter the start-up has already stored COLB, so the screen itself has nothing to
  // write.
  const int entered = run.find_event("key m");
  ASSERT_GE(entered, 0);
  EXPECT_EQ(launcher_run::events_after(run, entered, "write "), c.expected_writes);
  EXPECT_EQ(dir.read("VIDEOCFG.DAT"), c.expected_file);
  // Key 0 leads back to the text screen and the menu.
  const int left = run.find_event("key 0", entered);
  ASSERT_GT(left, entered);
  EXPECT_GT(run.find_event("mode text", left), left);
  // None of the key strings asks for a snapshot of this name; the run supplies it for the last
  // screen.
  const e2e::Snapshot end = run.snapshot("end");
  EXPECT_EQ(end.text_at(23, 27, 29), "Highlight Choice, Press Enter");
  // Row 5, column 29 is the first cell of the bar on entry 1, so the menu is back with its first
  // entry highlighted although m chose the sixth.
  EXPECT_EQ(end.attribute(5, 29), 0x5C);
  EXPECT_TRUE(run.events_starting("error").empty());
}

// The word found on entry is compared with the one shown on leaving, not with the steps between:
// COM with the keys 2, 1, 0 ends where it began and writes nothing. An unusable word is written
// twice, once as a repair on entry and once on leaving. In the last case the second visit must
// compare with COM, which the first one stored; comparing with the original COLG would lose the
// final write.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonitorWriteTest,
    ::testing::Values(
        WriteCase{"ColgLeftAtOnce", "COLG\r\n", "ega", "m0", {}, "COLG\r\n"},
        WriteCase{"ComTwoOneBack", "COM\r\n", "ega", "m210", {}, "COM\r\n"},
        WriteCase{"ColbFourRefused", "COLB\r\n", "cga", "m40", {}, "COLB\r\n"},
        WriteCase{"ColbFourRefusedThenTwo",
                  "COLB\r\n",
                  "cga",
                  "m420",
                  {config_write("COLG")},
                  "COLG\r\n"},
        WriteCase{"EgaTwoStoresColg", "EGA\r\n", "ega", "m20", {config_write("COLG")}, "COLG\r\n"},
        WriteCase{"ColgFourStoresEga", "COLG\r\n", "ega", "m40", {config_write("EGA")}, "EGA\r\n"},
        WriteCase{"UnknownWordRepairedAndWrittenAgain",
                  "XYZ\r\n",
                  "ega",
                  "m0",
                  {config_write("COLB"), config_write("COLB")},
                  "COLB\r\n"},
        WriteCase{"LowerCaseWordRepaired",
                  "colg\r\n",
                  "ega",
                  "m0",
                  {config_write("COLB"), config_write("COLB")},
                  "COLB\r\n"},
        WriteCase{"UnknownWordRepairedThenOne",
                  "XYZ\r\n",
                  "cga",
                  "m10",
                  {config_write("COLB"), config_write("COM")},
                  "COM\r\n"},
        WriteCase{"EgaOnRefusingAdapterAlreadyRepaired", "EGA\r\n", "cga", "m0", {}, "COLB\r\n"},
        WriteCase{"ItemBeforeCommaCounts", "COLG,old\r\n", "ega", "m0", {}, "COLG,old\r\n"},
        WriteCase{"SameDigitTwiceThenLeave",
                  "COLG\r\n",
                  "ega",
                  "m330",
                  {config_write("COLB")},
                  "COLB\r\n"},
        WriteCase{"ThroughEveryPaletteAndBack", "COLB\r\n", "ega", "m41230", {}, "COLB\r\n"},
        WriteCase{"IgnoredKeys", "COLB\r\n", "ega", "m5<f1>a<left> <enter>9/0", {}, "COLB\r\n"},
        WriteCase{"FourIgnoredOnRefusingAdapter", "COM\r\n", "cga", "m4440", {}, "COM\r\n"},
        WriteCase{"FirstStartThenLeave", std::nullopt, "ega", "m0", {}, "COLB\r\n"},
        WriteCase{"SecondVisitComparesAfresh",
                  "COLG\r\n",
                  "ega",
                  "m10m20",
                  {config_write("COM"), config_write("COLG")},
                  "COLG\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MonitorRepairTest, UnusableWordIsReplacedBeforeAnyKeyIsRead) {
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "XYZ\r\n");
  const e2e::Run run = dir.run("CARDHALL.EXE", {.keys = "m<snap entered>"});
  // The search starts at the key m because the start-up leaves an unknown word alone and the
  // repair is the screen's own work.
  const int repaired = run.find_event(config_write("COLB"), run.find_event("key m"));
  ASSERT_GT(repaired, 0);
  // The snapshot is the next thing in the key string, so a repair ahead of it happened without a
  // further key.
  EXPECT_LT(repaired, run.find_event("snap entered"));
  EXPECT_EQ(dir.read("VIDEOCFG.DAT"), "COLB\r\n");
  EXPECT_EQ(run.snapshot("entered").text_at(8, 9, 19), "Current - Palette 3");
}

// A directory named VIDEOCFG.DAT: the file can be neither read nor written, as in a
// read-only game directory.
TEST(MonitorRepairTest, UnwritableConfigurationStillLetsThePlayerPickAndSaysItWasNotSaved) {
  e2e::GameDirectory dir;
  std::filesystem::create_directory(dir.path() / "VIDEOCFG.DAT");
  const e2e::Run run =
      dir.run("CARDHALL.EXE", {.keys = "<snap menu>m<snap three>2<snap two>0<snap back>"});
  // The directory must still be there: a failed write may not remove or replace what stands under
  // that name.
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "VIDEOCFG.DAT"));
  EXPECT_EQ(run.snapshot("menu").text_at(23, 27, 29), "Highlight Choice, Press Enter");
  // A file that cannot be read counts as unusable, so the screen falls back to COLB, which is
  // palette 3.
  EXPECT_EQ(run.snapshot("three").text_at(8, 9, 19), "Current - Palette 3");
  const e2e::Snapshot two = run.snapshot("two");
  EXPECT_EQ(two.text_at(8, 9, 19), "Current - Palette 2");
  // This point lies on the left card's face, which has colour number 1 in palette 2 and 3 in
  // palette 3. It shows that the cards were redrawn and not just the line of text.
  EXPECT_EQ(two.pixel(91, 39), 1u);
  const int left = run.find_event("key 0");
  ASSERT_GT(left, 0);
  // Counted from the key 0, so a report of the failed repair on entry, if there were one, could
  // not satisfy the check. The message is looked up behind the tone, which fixes their order.
  const int tone = run.find_event("tone 500 0.2", left);
  EXPECT_GT(tone, left);
  EXPECT_GT(run.find_event(R"(text 18 9 "Videocfg.dat not written.")", tone), tone);
  EXPECT_EQ(run.snapshot("back").text_at(23, 27, 29), "Highlight Choice, Press Enter");
}

// The three rows that depend on the probe, padded to 26 cells, the width of the longest label.
struct LimitCase {
  const char* adapter;
  std::string row14, row15, row16;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
  *os << c.adapter;
}

class MonitorLabelTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(MonitorLabelTest, FourthLabelAndPromptFollowTheProbe) {
  const LimitCase& c = GetParam();
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "COLB\r\n");
  const e2e::Run run = dir.run("CARDHALL.EXE", {.keys = "m<snap screen>", .adapter = c.adapter});
  const e2e::Snapshot screen = run.snapshot("screen");
  // Reads three cells more than the text has, so leftovers to the right of it would be noticed.
  // The rows below are read over a fixed width for the same reason.
  EXPECT_EQ(screen.text_at(8, 9, 22), "Current - Palette 3   ");
  EXPECT_EQ(screen.text_at(10, 9, 26), "0  Save/Return to menu    ");
  EXPECT_EQ(screen.text_at(11, 9, 26), "1  Palette 1-CGA-Composite");
  EXPECT_EQ(screen.text_at(12, 9, 26), "2  Palette 2-CGA-Color #1 ");
  EXPECT_EQ(screen.text_at(13, 9, 26), "3  Palette 3-CGA-Color #2 ");
  EXPECT_EQ(screen.text_at(14, 9, 26), c.row14);
  EXPECT_EQ(screen.text_at(15, 9, 26), c.row15);
  EXPECT_EQ(screen.text_at(16, 9, 26), c.row16);
}

// On the refusing adapter row 14 stays empty, the prompt stands in row 15 and row 16 is empty,
// matching the lines that menu_lines gives for the limit "3".
INSTANTIATE_TEST_SUITE_P(
    Cases, MonitorLabelTest,
    ::testing::Values(LimitCase{"ega", "4  Palette 4-EGA-Color    ", std::string(26, ' '),
                                "Enter 0,1,2,3 or 4        "},
                      LimitCase{"cga", std::string(26, ' '), "Enter 0,1,2 or 3          ",
                                std::string(26, ' ')}));

TEST(MonitorKeysTest, ShownDigitAndRefusedFourChangeNothingOnTheScreen) {
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "COLB\r\n");
  // COLB is shown from the start, so 3 picks the palette already in use, and 4 is above the limit
  // on this adapter.
  const e2e::Run run =
      dir.run("CARDHALL.EXE", {.keys = "m<snap before>34<snap after>", .adapter = "cga"});
  const e2e::Snapshot before = run.snapshot("before");
  const e2e::Snapshot after = run.snapshot("after");
  // Equal pixels alone would miss a changed colour table, and equal colours would miss a redraw
  // with other colour numbers.
  EXPECT_EQ(before.pixels, after.pixels);
  EXPECT_EQ(before.palette, after.palette);
  const int three = run.find_event("key 3");
  const int snap = run.find_event("snap after");
  ASSERT_GT(three, 0);
  // The log must read key 3, key 4, snap after, which puts the snapshot two places behind the
  // first key. Even a redraw that gives the same picture would add events and fail here.
  EXPECT_EQ(snap, three + 2) << "only the keys 3 and 4 between the snapshots";
}

// A stored palette, the keys that lead to another one, and the events that switch the colours in
// between the "Current" line and the menu lines.
struct ChangeCase {
  const char* name;
  const char* stored;
  std::string keys;  // from the menu; the last key changes the palette
  std::vector<std::string> colour_events;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
  *os << c.name;
}

class MonitorChangeTest : public ::testing::TestWithParam<ChangeCase> {};

// A change of palette draws over the screen as it stands, also when it leaves palette 4: no new
// graphics mode, which would clear the screen first.
TEST_P(MonitorChangeTest, WritesTheCurrentLineSetsTheColoursAndRedrawsWithoutClearing) {
  const ChangeCase& c = GetParam();
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", std::string(c.stored) + "\r\n");
  const e2e::Run run = dir.run("CARDHALL.EXE", {.keys = c.keys + "<snap p>"});
  // Looks at the last change alone: with "m42" the events of going to palette 4 come before this
  // index and are not compared.
  const int key = launcher_run::last_key_index(run);
  const int snap = run.find_event("snap p");
  ASSERT_GT(key, 0);
  ASSERT_GT(snap, key);
  // Copies the events strictly between the key and the snapshot; the two assertions above keep the
  // range from running backwards.
  const std::vector<std::string> shown(run.events.begin() + key + 1, run.events.begin() + snap);
  // The last key is the palette's digit, and the same character ends the "Current" line.
  const char digit = c.keys.back();
  std::vector<std::string> expected = {std::string("text 8 9 \"Current - Palette ") + digit + "\""};
  expected.insert(expected.end(), c.colour_events.begin(), c.colour_events.end());
  // The lines for four palettes, as the run uses its default adapter, on which palette 4 is on
  // offer.
  for (const char* line :
       {R"(text 10 9 "0  Save/Return to menu")", R"(text 11 9 "1  Palette 1-CGA-Composite")",
        R"(text 12 9 "2  Palette 2-CGA-Color #1")", R"(text 13 9 "3  Palette 3-CGA-Color #2")",
        R"(text 14 9 "4  Palette 4-EGA-Color")", R"(text 16 9 "Enter 0,1,2,3 or 4")"}) {
    expected.emplace_back(line);
  }
  // Order and number must match exactly, so a "mode graphics" event anywhere in the redraw fails
  // the case.
  EXPECT_EQ(shown, expected);
}

// Going to palette 4 sets the palette first and then remaps colour 1. Leaving it needs just the
// palette event, which must undo the remapping as well; the preview cases check the resulting
// colours. Palette 1 is the one that selects the other colour set, with "palette 0 1".
INSTANTIATE_TEST_SUITE_P(
    Cases, MonitorChangeTest,
    ::testing::Values(ChangeCase{"FourToOne", "EGA", "m1", {"palette 0 1"}},
                      ChangeCase{"FourToTwo", "EGA", "m2", {"palette 0 0"}},
                      ChangeCase{"FourToThree", "EGA", "m3", {"palette 0 0"}},
                      ChangeCase{"ThreeToFour", "COLB", "m4", {"palette 0 0", "remap 1 7 ok"}},
                      ChangeCase{"OneToTwo", "COM", "m2", {"palette 0 0"}},
                      ChangeCase{"TwoToFourToTwo", "COLG", "m42", {"palette 0 0"}}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr std::uint32_t kBlack = 0x000000;
// Colours as 0xRRGGBB, indexed by colour number, with the background at 0. The grey set equals
// kPalette0 except for colour 1, where light grey takes the place of green; that is the effect of
// the remapping in palette 4.
constexpr std::array<std::uint32_t, 4> kPalette0 = {kBlack, 0x00AA00, 0xAA0000, 0xAA5500};
constexpr std::array<std::uint32_t, 4> kPalette1 = {kBlack, 0x00AAAA, 0xAA00AA, 0xAAAAAA};
constexpr std::array<std::uint32_t, 4> kPalette0Grey = {kBlack, 0xAAAAAA, 0xAA0000, 0xAA5500};

struct PreviewCase {
  const char* name;
  const char* stored;
  std::string keys;  // from the menu, ending in <snap p>
  std::array<std::uint32_t, 4> palette;
  // Faces and the A are given as colour numbers, because the same number has different colours in
  // different palettes: 3 is light grey in palette 1 and brown in palette 3.
  std::uint32_t face;       // colour number of both card faces
  std::uint32_t heart_ace;  // colour number of the A on the heart card
  const char* current;
};

void PrintTo(const PreviewCase& c, std::ostream* os) {
  *os << c.name;
}

class MonitorPreviewTest : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(MonitorPreviewTest, DrawsBothCardsInThePaletteShown) {
  const PreviewCase& c = GetParam();
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", std::string(c.stored) + "\r\n");
  const e2e::Run run = dir.run("CARDHALL.EXE", {.keys = c.keys});
  const e2e::Snapshot p = run.snapshot("p");
  // The checks below rely on an indexed picture, in which a pixel is a colour number and the
  // colours are held in a separate table.
  ASSERT_TRUE(p.indexed);
  ASSERT_EQ(p.width, 320);
  ASSERT_EQ(p.height, 200);
  // Must hold before the first four entries are read.
  ASSERT_GE(p.palette.size(), 4u);
  for (int colour = 0; colour < 4; ++colour) {
    EXPECT_EQ(p.palette[static_cast<std::size_t>(colour)], c.palette[colour])
        << "colour " << colour;
  }
  EXPECT_EQ(p.text_at(8, 9, 19), c.current);
  struct Point {
    int x, y;
    std::uint32_t colour;
    const char* what;
  };
  // Opposite corners fix the extent of a card: the left face reaches from (90, 5) to (116, 40),
  // and the point at x = 117 must already be background. The right face has the same size 120
  // pixels further right. Points inside and just below the heart and the spade show that their
  // fill neither stayed empty nor ran out into the face.
  const Point points[] = {
      {0, 0, 1, "outline corner"},
      {319, 199, 1, "outline corner"},
      {160, 0, 1, "outline top"},
      {0, 120, 1, "outline left"},
      {150, 20, 0, "background between the cards"},
      {300, 180, 0, "background"},
      {90, 5, c.face, "left face corner"},
      {116, 40, c.face, "left face corner"},
      {91, 39, c.face, "left face"},
      {117, 20, 0, "right of the left face"},
      {92, 10, c.heart_ace, "heart card's A"},
      {97, 10, c.heart_ace, "heart card's A"},
      {104, 25, 2, "inside the heart"},
      {98, 25, 2, "heart fill point"},
      {104, 32, 2, "heart tip"},
      {104, 35, c.face, "below the heart"},
      {210, 5, c.face, "right face corner"},
      {236, 40, c.face, "right face corner"},
      {235, 39, c.face, "right face"},
      {212, 10, 0, "spade card's A"},
      {223, 25, 0, "inside the spade"},
      {218, 25, 0, "spade fill point"},
      {223, 33, 0, "spade stem"},
      {223, 36, c.face, "below the spade"},
  };
  // EXPECT lets the loop go on after a wrong pixel, so one run reports all the parts of the
  // picture that are off.
  for (const Point& point : points) {
    EXPECT_EQ(p.pixel(point.x, point.y), point.colour)
        << point.what << " at (" << point.x << ", " << point.y << ")";
  }
}

// Each palette is reached directly from the file and also by a key, and both ways must give the
// same picture. The heart card's A has colour 0 in palette 1 and 2 elsewhere, as heart_ace_colour
// decides. The cases that leave palette 4 expect colour 1 to be green or cyan again, so a
// remapping that outlived the change would show up as grey.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonitorPreviewTest,
    ::testing::Values(
        PreviewCase{"Com", "COM", "m<snap p>", kPalette1, 3, 0, "Current - Palette 1"},
        PreviewCase{"Colg", "COLG", "m<snap p>", kPalette0, 1, 2, "Current - Palette 2"},
        PreviewCase{"Colb", "COLB", "m<snap p>", kPalette0, 3, 2, "Current - Palette 3"},
        PreviewCase{"Ega", "EGA", "m<snap p>", kPalette0Grey, 1, 2, "Current - Palette 4"},
        PreviewCase{"ComThenTwo", "COM", "m2<snap p>", kPalette0, 1, 2, "Current - Palette 2"},
        PreviewCase{"ColbThenOne", "COLB", "m1<snap p>", kPalette1, 3, 0, "Current - Palette 1"},
        PreviewCase{"ColbThenFour", "COLB", "m4<snap p>", kPalette0Grey, 1, 2,
                    "Current - Palette 4"},
        PreviewCase{"EgaThenTwoDropsTheGrey", "EGA", "m2<snap p>", kPalette0, 1, 2,
                    "Current - Palette 2"},
        PreviewCase{"FourThenOne", "COLB", "m41<snap p>", kPalette1, 3, 0, "Current - Palette 1"},
        PreviewCase{"OneThenThree", "COLG", "m13<snap p>", kPalette0, 3, 2, "Current - Palette 3"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
