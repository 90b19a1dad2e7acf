// The window's mouse as gestures: window points on the letterboxed picture, and the presses and
// releases that make clicks, double-clicks, right-clicks and drags.
#include "../pointer_gestures.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using Button = GestureRecognizer::Button;
using Kind = Gesture::Kind;

// A margin of 1/32 is 640 / 32 = 20 and 480 / 32 = 15. The window point (320, 240) is thus 300 of
// 600 pixels across and 225 of 450 down, which is (160, 100) on a 320 x 200 screen. On the 1920 x
// 1080 display the face starts at x = 240 and its margins are 45 and 33, the latter rounded down
// from 33.75.
TEST(ScreenPoint, MapsThePictureAndNothingOfItsBorder) {
  struct Case {
    int x, y, window_width, window_height, screen_width, screen_height;
    // Empty outside the picture, and also for a window of size 0, which has no picture to divide
    // by. In the 640 x 400 rows, cutting off 599 * 640 / 600 would give 638, so the expected 639
    // shows that a window pixel is not simply scaled from its left edge.
    std::optional<ScreenPoint> point;
  };
  // A 640 x 480 window shows the picture at (20, 15), 600 x 450, inside the border's margin.
  for (const Case& c : std::vector<Case>{
           {20, 15, 640, 480, 320, 200, ScreenPoint{0, 0}},
           {619, 464, 640, 480, 320, 200, ScreenPoint{319, 199}},
           {320, 240, 640, 480, 320, 200, ScreenPoint{160, 100}},
           {19, 100, 640, 480, 320, 200, std::nullopt},   // the left margin
           {620, 100, 640, 480, 320, 200, std::nullopt},  // the right margin
           {100, 14, 640, 480, 320, 200, std::nullopt},   // the top margin
           {100, 465, 640, 480, 320, 200, std::nullopt},  // the bottom margin
           {20, 15, 640, 480, 640, 400, ScreenPoint{0, 0}},
           {619, 464, 640, 480, 640, 400, ScreenPoint{639, 399}},
           // Full screen on a wide display: bars left and right of a 1440 x 1080 face.
           {240, 540, 1920, 1080, 320, 200, std::nullopt},
           {240 + 45, 33, 1920, 1080, 320, 200, ScreenPoint{0, 0}},
           {1920 - 240 - 46, 1080 - 34, 1920, 1080, 320, 200, ScreenPoint{319, 199}},
           // A window made tall after a resize: bars above and below.
           {400, 100, 800, 1000, 320, 200, std::nullopt},
           {400, 500, 800, 1000, 320, 200, ScreenPoint{160, 100}},
           {0, 0, 0, 0, 320, 200, std::nullopt},
       }) {
    EXPECT_EQ(
        screen_point(c.x, c.y, c.window_width, c.window_height, c.screen_width, c.screen_height),
        c.point)
        << c.x << "," << c.y << " in " << c.window_width << "x" << c.window_height;
  }
}

// One step of the mouse, and the gesture its release made (nullopt: none, or not a release).
struct Step {
  // Chooses the call: true feeds press(), false feeds release().
  bool press;
  Button button;
  // In screen pixels, as screen_point gives them; empty when the mouse is off the picture.
  std::optional<ScreenPoint> at;
  // The desktop's count of quick presses in a row. It is passed on with a press only.
  int clicks = 1;
  std::optional<Gesture> made = std::nullopt;
};

// Leaves `made` empty, as a press gives nothing to compare.
Step down(int x, int y, int clicks = 1, Button button = Button::Left) {
  return {true, button, ScreenPoint{x, y}, clicks};
}
// The 1 only fills the place of `clicks`, which a release does not use.
Step up(int x, int y, std::optional<Gesture> made, Button button = Button::Left) {
  return {false, button, ScreenPoint{x, y}, 1, made};
}
// A gesture at a single point has it as both start and end. For a click that trembles this is the
// press, so the release point does not appear in it.
Gesture at(Kind kind, int x, int y) {
  return Gesture{.kind = kind, .x = x, .y = y, .to_x = x, .to_y = y};
}
Gesture drag(int x, int y, int to_x, int to_y) {
  return Gesture{.kind = Kind::Drag, .x = x, .y = y, .to_x = to_x, .to_y = to_y};
}

// Up to 3 pixels off on either axis is still a click, as from (10, 10) to (13, 7), while 4 pixels
// make a drag. A double-click needs a desktop count of exactly 2 and also a click just before it
// close by: 1 pixel away passes, 5 do not. The count alone is not enough, since it is 2 after a
// drag as well.
TEST(GestureRecognizer, TellsClicksDoubleClicksRightClicksAndDragsApart) {
  // Written out in full because down() and up() always have a point.
  const Step border_down{true, Button::Left, std::nullopt, 1};
  const Step border_up{false, Button::Left, std::nullopt, 1};
  struct Case {
    const char* what;
    // Played in order on one recognizer, so that a later press can depend on an earlier click.
    std::vector<Step> steps;
  };
  for (const Case& c : std::vector<Case>{
           {"a click", {down(10, 10), up(10, 10, at(Kind::Click, 10, 10))}},
           {"a click that trembles stays one, at its press",
            {down(10, 10), up(13, 7, at(Kind::Click, 10, 10))}},
           {"moved farther it is a drag", {down(10, 10), up(14, 10, drag(10, 10, 14, 10))}},
           {"a double-click: its first click is delivered at once",
            {down(50, 60), up(50, 60, at(Kind::Click, 50, 60)), down(51, 61, 2),
             up(51, 61, at(Kind::DoubleClick, 51, 61))}},
           {"the second press too far from the first is a click of its own",
            {down(50, 60), up(50, 60, at(Kind::Click, 50, 60)), down(55, 60, 2),
             up(55, 60, at(Kind::Click, 55, 60))}},
           {"too late for the desktop's double-click time: two clicks",
            {down(50, 60), up(50, 60, at(Kind::Click, 50, 60)), down(50, 60, 1),
             up(50, 60, at(Kind::Click, 50, 60))}},
           {"a third quick press starts again",
            {down(5, 5), up(5, 5, at(Kind::Click, 5, 5)), down(5, 5, 2),
             up(5, 5, at(Kind::DoubleClick, 5, 5)), down(5, 5, 3),
             up(5, 5, at(Kind::Click, 5, 5))}},
           {"a drag is no first click of a double-click",
            {down(5, 5), up(40, 5, drag(5, 5, 40, 5)), down(40, 5, 2),
             up(40, 5, at(Kind::Click, 40, 5))}},
           {"a second press that drags is a drag",
            {down(5, 5), up(5, 5, at(Kind::Click, 5, 5)), down(5, 5, 2),
             up(90, 80, drag(5, 5, 90, 80))}},
           {"the right button",
            {down(7, 8, 1, Button::Right), up(7, 8, at(Kind::RightClick, 7, 8), Button::Right)}},
           {"the right button dragged does nothing",
            {down(7, 8, 1, Button::Right), up(70, 8, std::nullopt, Button::Right)}},
           {"the middle button does nothing",
            {down(7, 8, 1, Button::Other), up(7, 8, std::nullopt, Button::Other)}},
           {"a press in the border does nothing", {border_down, up(10, 10, std::nullopt)}},
           {"a drag let go in the border does nothing", {down(10, 10), border_up}},
           {"another button pressed meanwhile is left out",
            {down(10, 10), down(10, 10, 1, Button::Right), up(10, 10, std::nullopt, Button::Right),
             up(10, 10, at(Kind::Click, 10, 10))}},
       }) {
    // A new one for each row: it remembers the button held and the last click, which would
    // otherwise turn the next row's first click into something else.
    GestureRecognizer recognizer;
    for (const Step& step : c.steps) {
      if (step.press) {
        recognizer.press(step.button, step.at, step.clicks);
      } else {
        // Releases that should make nothing are compared too, against an empty `made`. A failure
        // does not stop the row, so the steps after it still run.
        EXPECT_EQ(recognizer.release(step.button, step.at), step.made) << c.what;
      }
    }
  }
}

}  // namespace
}  // namespace platform
