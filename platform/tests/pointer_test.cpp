// Gestures in the key script reach a program as the keys its own translation gives for them:
// the stand-in program spells each gesture out in keys (tests/support/standin.cpp).
#include <gtest/gtest.h>

#include <filesystem>

#include "gestures.h"
#include "headless_run.h"
#include "screen.h"

namespace {

using platform::Gesture;

TEST(GestureWords, ReadBackAsTheGestureTheyName) {
  for (const Gesture& gesture : {
           Gesture{.kind = Gesture::Kind::Click, .x = 0, .y = 0, .to_x = 0, .to_y = 0},
           Gesture{
               .kind = Gesture::Kind::DoubleClick, .x = 319, .y = 199, .to_x = 319, .to_y = 199},
           Gesture{.kind = Gesture::Kind::RightClick, .x = -4, .y = 7, .to_x = -4, .to_y = 7},
           Gesture{.kind = Gesture::Kind::Drag, .x = 10, .y = 20, .to_x = 300, .to_y = 150},
       }) {
    EXPECT_EQ(platform::parse_gesture_words(platform::gesture_words(gesture)), gesture)
        << platform::gesture_words(gesture);
  }
}

TEST(GestureOnScreen, BothEndsMustLieWithinTheModesPixels) {
  platform::Screen screen;
  const auto drag = [](int x, int y, int to_x, int to_y) {
    return Gesture{.kind = Gesture::Kind::Drag, .x = x, .y = y, .to_x = to_x, .to_y = to_y};
  };
  screen.mode = platform::Mode::Graphics;
  EXPECT_TRUE(platform::gesture_on_screen(drag(0, 0, 319, 199), screen));
  EXPECT_FALSE(platform::gesture_on_screen(drag(0, 0, 320, 199), screen));
  EXPECT_FALSE(platform::gesture_on_screen(drag(0, 200, 5, 5), screen));
  EXPECT_FALSE(platform::gesture_on_screen(drag(-1, 0, 5, 5), screen));
  screen.mode = platform::Mode::Text;
  EXPECT_TRUE(platform::gesture_on_screen(drag(639, 399, 320, 200), screen));
  EXPECT_FALSE(platform::gesture_on_screen(drag(639, 400, 5, 5), screen));
}

TEST(KeysOfAnswers, SplitJoinedAnswersIntoCharactersAndExtendedKeys) {
  const std::vector<platform::Key> keys =
      platform::keys_of_answers(std::string{'a', '\0', 77, '\r', '\0'});
  ASSERT_EQ(keys.size(), 3u);  // the zero byte at the end has no scan code: no key
  EXPECT_EQ(keys[0].answer(), "a");
  EXPECT_EQ(keys[1].answer(), std::string({'\0', 77}));
  EXPECT_EQ(keys[2].answer(), "\r");
}

class PointerOfStandin : public ::testing::Test {
 protected:
  void SetUp() override { dir_.install_standin("GOLF.EXE"); }
  e2e::Run run(const std::string& keys, const std::string& state = {}) const {
    return dir_.run("GOLF.EXE", {.keys = keys, .state = state});
  }
  // The events between the start and the script's end.
  static std::vector<std::string> middle(const e2e::Run& run) {
    std::vector<std::string> events;
    for (const std::string& event : run.events) {
      if (!event.starts_with("start ") && event != "end" && !event.starts_with("exit ") &&
          !event.starts_with("snap "))
        events.push_back(event);
    }
    return events;
  }
  e2e::GameDirectory dir_;
};

TEST_F(PointerOfStandin, AGestureIsLoggedWithItsKeysAndThoseKeysAreReadBeforeTheNext) {
  struct Case {
    std::string keys;
    std::vector<std::string> events;
  };
  for (const Case& c : std::vector<Case>{
           {"a<click 12 34>b",
            {"key a", R"(click 12 34 keys "12,34")", "key 1", "key 2", "key ,", "key 3", "key 4",
             "key b"}},
           {"<dclick 5 6><rclick 7 8>",
            {R"(dclick 5 6 keys "d5,6")", "key d", "key 5", "key ,", "key 6",
             R"(rclick 7 8 keys "r7,8")", "key r", "key 7", "key ,", "key 8"}},
           {"<drag 1 2 3 4>",
            {R"(drag 1 2 3 4 keys "1,2<right>3,4")", "key 1", "key ,", "key 2", "key <right>",
             "key 3", "key ,", "key 4"}},
           // What the program translates to nothing, and a place off the text screen's 640 x 400
           // pixels, does nothing; the corner pixel is on it.
           {"<click 0 0><click 640 5><drag 5 5 5 400><click -1 5>x",
            {"click 0 0 none", "click 640 5 none", "drag 5 5 5 400 none", "click -1 5 none",
             "key x"}},
           {"<rclick 639 399>",
            {R"(rclick 639 399 keys "r639,399")", "key r", "key 6", "key 3", "key 9", "key ,",
             "key 3", "key 9", "key 9"}},
           {"<click 1 2 3>y", {"error key script item not understood: <click 1 2 3>", "key y"}},
       }) {
    EXPECT_EQ(middle(run(c.keys)), c.events) << c.keys;
  }
}

// The journal holds the keys a gesture became, so a resume gives the same keys without asking
// the program's translation again.
TEST_F(PointerOfStandin, AResumeReplaysTheKeysAGestureBecame) {
  const std::filesystem::path state = dir_.path() / "state";
  std::filesystem::create_directories(state);
  run("<click 12 34>", state.string());
  const e2e::Run resumed = run("z", state.string());
  EXPECT_EQ(middle(resumed), (std::vector<std::string>{"resume 5", "key z"}));
}

}  // namespace
