// The window's place and size as handed to the program that replaces this one.
#include "../window_geometry.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Sends geometries through their comma-separated text and back, then checks that the parser
// answers unfit texts with std::nullopt.
TEST(WindowGeometry, ReadsBackWhatWasWritten) {
  for (const WindowGeometry& geometry :
       {WindowGeometry{100, 80, 1280, 960, false}, WindowGeometry{-300, -20, 640, 480, true}}) {
    const std::string text = format_window_geometry(geometry);
    EXPECT_EQ(parse_window_geometry(text), geometry) << text;
  }
  // Pins the text itself: a round trip alone would still pass if writer and reader changed
  // together.
  EXPECT_EQ(format_window_geometry({1, 2, 640, 480, true}), "1,2,640,480,fullscreen");
}

TEST(WindowGeometry, RefusesMalformedOrUnusableSettings) {
  // Covers missing, empty, unknown and surplus fields, stray characters, wrong separators, and
  // sizes too small or too large.
  for (const char* text :
       {"", "1,2,640,480", "1,2,640,480,", "1,2,640,480,maximised", "1,2,640,480,window,7",
        "a,2,640,480,window", "1,2,640 ,480,window", "1,2,10,480,window", "1,2,640,0,window",
        "1,2,640,99999,window", "1;2;640;480;window"}) {
    EXPECT_EQ(parse_window_geometry(text), std::nullopt) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace platform
