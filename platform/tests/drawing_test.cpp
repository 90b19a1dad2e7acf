// Lines, fills, screen copies and the turtle language, all clipped to the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "cardkit.h"
#include "in_process_machine.h"

namespace {

int count_colour(int colour, int x1 = 0, int y1 = 0, int x2 = 319, int y2 = 199) {
  int count = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) count += platform::get_pixel(x, y) == colour;
  return count;
}

TEST(Drawing, LinesIncludeBothEndsAndFollowTheirStyleMask) {
  e2e::fresh_graphics_screen();
  platform::draw_line(10, 10, 25, 10, 1, 0xAAAA);  // every other pixel, bit 15 first
  EXPECT_EQ(platform::get_pixel(10, 10), 1);
  EXPECT_EQ(platform::get_pixel(11, 10), 0);
  EXPECT_EQ(platform::get_pixel(24, 10), 1);
  EXPECT_EQ(count_colour(1), 8);
  platform::draw_line(5, 20, 5, 30, 2);
  EXPECT_EQ(count_colour(2), 11);
}

TEST(Drawing, EverythingOffTheScreenIsDroppedWithoutWrapping) {
  e2e::fresh_graphics_screen();
  platform::draw_line(-50, 100, 400, 100, 3);
  platform::fill_box(300, 190, 1000, 1000, 2);
  platform::set_pixel(320, 0, 1);
  platform::set_pixel(-1, 5, 1);
  EXPECT_EQ(count_colour(3), 320);
  EXPECT_EQ(count_colour(2), 20 * 10);
  EXPECT_EQ(count_colour(1), 0);
  EXPECT_EQ(platform::get_pixel(-1, 5), 0);
}

// Plain Bresenham, stepping every point and keeping those on the screen: what a line must look
// like however it is drawn.
std::vector<int> stepped_line(int x1, int y1, int x2, int y2, std::uint16_t style) {
  std::vector<int> colours(320 * 200, 0);
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int error = dx + dy, bit = 15;
  for (;;) {
    if ((style & (1u << bit)) && x1 >= 0 && x1 < 320 && y1 >= 0 && y1 < 200)
      colours[y1 * 320 + x1] = 1;
    bit = bit == 0 ? 15 : bit - 1;
    if (x1 == x2 && y1 == y2) break;
    const int twice = 2 * error;
    if (twice >= dy) error += dy, x1 += sx;
    if (twice <= dx) error += dx, y1 += sy;
  }
  return colours;
}

std::vector<int> screen_colours() {
  std::vector<int> colours;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) colours.push_back(platform::get_pixel(x, y));
  return colours;
}

// Lines that start or end off the screen skip their invisible part, and must still put every
// visible point, and the style mask, exactly where stepping all of them would.
TEST(Drawing, LinesReachingOffTheScreenKeepTheirVisiblePointsExactly) {
  struct Line {
    int x1, y1, x2, y2;
    std::uint16_t style;
  };
  std::vector<Line> lines = {
      {-32768, -32768, 32767, 32767, 0xFFFF}, {32767, 5, -32768, 150, 0xF0F0},
      {160, 100, 160, -32768, 0xFFFF},        {-5, -5, 324, 204, 0xAAAA},
      {-1000, 199, 1000, 199, 0xFFFF},        {319, -300, 319, 500, 0x8001},
      {-400, 250, 700, -60, 0xFFFF},          {500, 500, 600, 600, 0xFFFF},
  };
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(-700, 1000);
  for (int i = 0; i < 300; ++i)
    lines.push_back({coordinate(random), coordinate(random), coordinate(random), coordinate(random),
                     static_cast<std::uint16_t>(random())});
  for (const Line& line : lines) {
    e2e::fresh_graphics_screen();
    platform::draw_line(line.x1, line.y1, line.x2, line.y2, 1, line.style);
    EXPECT_EQ(screen_colours(), stepped_line(line.x1, line.y1, line.x2, line.y2, line.style))
        << line.x1 << "," << line.y1 << " to " << line.x2 << "," << line.y2;
  }
}

TEST(Drawing, BoxOutlineAndFilledBoxAcceptCornersInEitherOrder) {
  e2e::fresh_graphics_screen();
  platform::draw_box(20, 20, 10, 10, 1);
  EXPECT_EQ(count_colour(1), 40);
  platform::fill_box(20, 20, 10, 10, 2);
  EXPECT_EQ(count_colour(2), 121);
}

TEST(FloodFill, FillsTheRegionBoundedByTheBorderColourOnly) {
  e2e::fresh_graphics_screen();
  platform::draw_box(10, 10, 30, 30, 1);
  platform::set_pixel(20, 20, 2);  // another colour inside does not bound the fill
  platform::flood_fill(15, 15, 3, 1);
  EXPECT_EQ(count_colour(3, 11, 11, 29, 29), 19 * 19);
  EXPECT_EQ(platform::get_pixel(5, 5), 0);
}

TEST(FloodFill, TileFillsTheWholeInsideEvenWhenTheTileHoldsTheBorderColour) {
  e2e::fresh_graphics_screen();
  platform::draw_box(0, 0, 33, 27, 2);
  const std::string tile = {char(160), char(160), char(160), char(15), char(15), char(15)};
  platform::flood_fill_tile(16, 16, tile, 2);
  // Byte 160 is the row 2, 2, 0, 0 and byte 15 the row 0, 0, 3, 3, fixed to the screen grid.
  for (int x = 4; x < 8; ++x) EXPECT_EQ(platform::get_pixel(x, 1), x % 4 < 2 ? 2 : 0) << x;
  for (int x = 4; x < 8; ++x) EXPECT_EQ(platform::get_pixel(x, 3), x % 4 < 2 ? 0 : 3) << x;
  EXPECT_EQ(platform::get_pixel(5, 6), 2);    // row 6 starts the cell again
  EXPECT_EQ(platform::get_pixel(30, 23), 3);  // the far corner is reached
  EXPECT_EQ(platform::get_pixel(34, 10), 0);  // and nothing outside
}

TEST(FloodFill, StartingOnTheBorderOrOffTheScreenPaintsNothing) {
  e2e::fresh_graphics_screen();
  platform::draw_box(10, 10, 30, 30, 1);
  platform::flood_fill(10, 20, 3, 1);
  platform::flood_fill(-5, 20, 3, 1);
  EXPECT_EQ(count_colour(3), 0);
}

TEST(ScreenCopy, PutsBackExactlyOrByExclusiveOr) {
  e2e::fresh_graphics_screen();
  for (int x = 0; x < 8; ++x) platform::set_pixel(100 + x, 50, x % 4);
  std::vector<std::int16_t> image(platform::image_words(100, 50, 107, 56));
  platform::copy_image(100, 50, 107, 56, image);
  platform::fill_box(0, 0, 319, 199, 1);
  platform::put_image(10, 10, image, platform::PutMode::Replace);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(platform::get_pixel(10 + x, 10), x % 4);
  EXPECT_EQ(platform::get_pixel(10, 16), 0);
  EXPECT_EQ(platform::get_pixel(10, 17), 1);
  platform::put_image(10, 10, image, platform::PutMode::Xor);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(platform::get_pixel(10 + x, 10), 0);
  platform::put_image(10, 10, image, platform::PutMode::Xor);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(platform::get_pixel(10 + x, 10), x % 4);
  platform::put_image(316, 196, image, platform::PutMode::Replace);  // clipped, no wrap
  EXPECT_EQ(platform::get_pixel(0, 197), 1);
}

TEST(Turtle, MovesDrawFromPointToPointAndThePenPersists) {
  e2e::fresh_graphics_screen();
  platform::turtle("BM 10, 10 C2 R5");
  platform::turtle("D3 C1 BL1 E2");
  EXPECT_EQ(count_colour(2), 6 + 3 - 1);  // E crosses the D line at (15, 12)
  EXPECT_EQ(platform::get_pixel(15, 13), 2);
  EXPECT_EQ(platform::get_pixel(14, 13), 1);  // the blind move left no trace, E starts at (14, 13)
  EXPECT_EQ(platform::get_pixel(16, 11), 1);
  EXPECT_EQ(count_colour(1), 3);
}

TEST(Turtle, DiagonalsAndTheBlindPrefixApplyToOneMoveOnly) {
  e2e::fresh_graphics_screen();
  platform::turtle("BM100,100C3BF5G5H5");
  EXPECT_EQ(platform::get_pixel(103, 103), 0);  // the blind F
  EXPECT_EQ(platform::get_pixel(102, 108), 3);  // G from (105, 105) to (100, 110)
  EXPECT_EQ(platform::get_pixel(97, 107), 3);   // H from (100, 110) to (95, 105)
}

TEST(Turtle, MalformedCommandsAreSkippedAndHugeMovesClipped) {
  e2e::fresh_graphics_screen();
  platform::turtle("BM160,100 C3 Q?!M5 XZ R99999999 M,,, C L D-");
  platform::turtle("");
  platform::turtle("B");
  platform::turtle("M");
  EXPECT_EQ(count_colour(3), 160);      // the long R reaches the right edge and stops drawing there
  platform::turtle("BM10,10 U D R L");  // numberless moves go one pixel
  EXPECT_EQ(platform::get_pixel(10, 9), 3);
  EXPECT_EQ(platform::get_pixel(11, 10), 3);
}

}  // namespace
