// CARDHALL.EXE with the pointer, headless: clicks on the menu's entries, the information page
// and the monitor screen's lines give the screens of their keys.
#include <gtest/gtest.h>

#include <string>

#include "headless_run.h"
#include "same_screens.h"

namespace {

using same_screens::point;
// The menu on the text screen (cells of 8 x 16): entry e on row 3 + 2e, inside the frame's
// columns 28 to 55; the prompt on row 23 from column 27.
std::string entry(int e) {
  return point(300, 16 * (2 + 2 * e) + 8);
}
const std::string kPrompt = point(250, 16 * 22 + 8);
const std::string kFrameSide = point(8 * 26 + 2, 16 * 4 + 8);  // column 27, entry A's row
const std::string kBetweenEntries = point(300, 16 * 5 + 8);    // row 6
// The monitor screen on the graphics screen (cells of 8 x 8): its lines from column 9, leaving
// on row 10 and palette p on row 10 + p.
std::string monitor_line(int row) {
  return point(8 * 8 + 20, 8 * (row - 1) + 4);
}
const std::string kLeaveMonitor = monitor_line(10);
const std::string kPreviewCard = point(20, 20);

class LauncherMouse : public testing::Test {
 protected:
  LauncherMouse() {
    dir_.write("VIDEOCFG.DAT", "COLB\r\n");
    dir_.install_standin("GOLF.EXE");
  }
  // The clock on row 1 runs on at every key read, also one that finds no key: rows 2 to 25.
  void expect_same(const std::string& gestures, const std::string& keys) {
    same_screens::expect_same(dir_, "CARDHALL.EXE", {.keys = gestures}, {.keys = keys}, 2);
  }
  e2e::GameDirectory dir_;
};

TEST_F(LauncherMouse, AnEntryStartsItsGameAndThePromptChoosesTheHighlight) {
  expect_same("<snap menu><click " + entry(2) + ">", "<snap menu>b");
  expect_same("<down><click " + kPrompt + ">", "<down><enter>");
}

TEST_F(LauncherMouse, ClicksOnNothingAndOtherGesturesDoNothing) {
  expect_same("<click " + kFrameSide + "><click " + kBetweenEntries + "><click 640 10><dclick " +
                  entry(2) + "><rclick " + entry(2) + "><drag " + entry(1) + " " + entry(2) +
                  "><snap still><down><snap moved>",
              "<snap still><down><snap moved>");
}

TEST_F(LauncherMouse, TheInformationPageGoesBackOnAClick) {
  expect_same("<click " + entry(7) + "><snap page><click 5 5><snap menu>",
              "r<snap page><enter><snap menu>");
}

TEST_F(LauncherMouse, TheMonitorScreensLinesChooseAPaletteAndLeave) {
  // Back to palette 3 before leaving, so that the second run starts where the first did.
  expect_same("<click " + entry(6) + "><snap monitor><click " + monitor_line(12) +
                  "><snap palette_2><click " + kPreviewCard + "><click " + monitor_line(16) +
                  "><click " + monitor_line(11) + "><snap palette_1><click " + monitor_line(13) +
                  "><click " + kLeaveMonitor + "><snap menu>",
              "m<snap monitor>2<snap palette_2>1<snap palette_1>30<snap menu>");
  dir_.run("CARDHALL.EXE", {.keys = "<click " + entry(6) + "><click " + monitor_line(11) +
                                    "><click " + kLeaveMonitor + ">"});
  EXPECT_EQ(dir_.read("VIDEOCFG.DAT"), "COM\r\n");
}

TEST_F(LauncherMouse, AGestureDuringANoticeWaitsForIt) {
  dir_.remove("GOLF.EXE");
  // "GOLF.EXE not found." stands for three seconds; the click on the page's entry comes after.
  expect_same("<click " + entry(2) + "><click " + entry(7) + "><snap page>", "br<snap page>");
}

}  // namespace
