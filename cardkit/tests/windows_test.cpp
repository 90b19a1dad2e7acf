// OPENW, CLEARW and CLOSEW on the message window, pixel by pixel.
#include <gtest/gtest.h>

#include <array>

#include "cardkit.h"
#include "in_process_machine.h"

namespace {

// Text cells, which OPENW turns into pixels by a factor of 8: the frame runs from x = 64 to 240
// and from y = 24 to 72.
constexpr Integer kLeft = 8, kTop = 3, kRight = 30, kBottom = 9;

// Copies the screen row by row, pixel (x, y) at y * 320 + x, so that whole screens can be compared
// with one check.
std::array<std::uint8_t, 320 * 200> screen_pixels() {
  std::array<std::uint8_t, 320 * 200> pixels{};
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      pixels[y * 320 + x] = static_cast<std::uint8_t>(platform::get_pixel(x, y));
  return pixels;
}

class MessageWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e2e::fresh_graphics_screen();
    // A busy table: every colour number, in a pattern that no window draws.
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) platform::set_pixel(x, y, (x * 7 + y * 3) % 4);
    // Taken once the pattern is complete, as the picture that CLOSEW has to bring back.
    before_ = screen_pixels();
  }
  WindowBuffer buffer_ = WindowBuffer(9740);
  std::array<std::uint8_t, 320 * 200> before_;
};

TEST_F(MessageWindowTest, FrameIsTwoPixelsOfColourOneAroundAnEmptyInside) {
  OPENW(kLeft, kTop, kRight, kBottom, buffer_);
  // The second pixel of the frame lies inward on each side, so columns 63 and 241 already belong
  // to the table.
  for (const int x : {64, 65, 239, 240}) EXPECT_EQ(platform::get_pixel(x, 48), 1) << "column " << x;
  for (const int y : {24, 25, 71, 72}) EXPECT_EQ(platform::get_pixel(150, y), 1) << "row " << y;
  EXPECT_EQ(platform::get_pixel(66, 26), 0);
  EXPECT_EQ(platform::get_pixel(238, 70), 0);
  EXPECT_EQ(platform::get_pixel(63, 48), before_[48 * 320 + 63]);  // outside untouched
  EXPECT_EQ(platform::get_pixel(241, 48), before_[48 * 320 + 241]);
  EXPECT_EQ(platform::get_pixel(150, 73), before_[73 * 320 + 150]);
}

TEST_F(MessageWindowTest, CloseRestoresTheScreenExactly) {
  OPENW(kLeft, kTop, kRight, kBottom, buffer_);
  CLOSEW(kLeft, kTop, buffer_);
  EXPECT_EQ(screen_pixels(), before_);
}

TEST_F(MessageWindowTest, TextAndClearBeforeCloseStillRestoreTheScreen) {
  OPENW(kLeft, kTop, kRight, kBottom, buffer_);
  platform::locate(6, 11);
  platform::write_line("Shuffling");
  CLEARW(kLeft, kTop, kRight, kBottom);
  EXPECT_EQ(platform::get_pixel(90, 44), 0);  // the text is gone, the inside empty again
  // Column 65 is the inner line of the frame, which CLEARW must leave standing.
  EXPECT_EQ(platform::get_pixel(65, 30), 1);
  CLOSEW(kLeft, kTop, buffer_);
  EXPECT_EQ(screen_pixels(), before_);
}

TEST_F(MessageWindowTest, SecondOpenSavesTheFirstWindowWhichCloseThenLeaves) {
  OPENW(kLeft, kTop, kRight, kBottom, buffer_);
  platform::locate(6, 11);
  platform::write_text("first");
  const auto first_window = screen_pixels();
  // The buffer holds one picture: this call replaces the saved table with the first window, so the
  // table can no longer be restored from it.
  OPENW(kLeft, kTop, kRight, kBottom, buffer_);
  CLOSEW(kLeft, kTop, buffer_);
  EXPECT_EQ(screen_pixels(), first_window);
  EXPECT_NE(screen_pixels(), before_);
}

}  // namespace
