// The icon's picture: cards cut from the sheet with square pixels, fanned, scaled by area.
#include "icon_picture.h"

#include <gtest/gtest.h>

#include <array>

#include "sheet_layout.h"

namespace {

using Rgba = std::array<int, 4>;

// Channels are widened to int so that a failed comparison prints numbers, not characters, and
// expected values can be written as plain sums.
Rgba pixel(const icon::Picture& picture, int x, int y) {
  const std::uint8_t* p = picture.at(x, y);
  return {p[0], p[1], p[2], p[3]};
}

// The right and bottom edges are exclusive: 0, 0, 2, 4 fills columns 0 and 1 of rows 0 to 3.
void fill(icon::Picture& picture, int x0, int y0, int x1, int y1, Rgba colour) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      for (int c = 0; c < 4; ++c) picture.at(x, y)[c] = static_cast<std::uint8_t>(colour[c]);
}

// A sheet whose every pixel tells where it is: red = x, green = y.
icon::Picture coordinate_sheet() {
  icon::Picture sheet(320, 200);
  // Red holds only x modulo 256, so blue carries the rest: x = 300 gives red 44 and blue 1, and no
  // two pixels are alike.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) fill(sheet, x, y, x + 1, y + 1, {x % 256, y, x / 256, 255});
  return sheet;
}

TEST(IconScaleTest, TransparentPixelsLendNoColourAndCoverageSetsAlpha) {
  icon::Picture picture(4, 4);
  fill(picture, 0, 0, 2, 4, {200, 10, 20, 255});  // right half stays transparent black
  const icon::Picture half = icon::scale_down(picture, 2);
  EXPECT_EQ(pixel(half, 0, 1), (Rgba{200, 10, 20, 255}));
  EXPECT_EQ(pixel(half, 1, 0)[3], 0);
  const icon::Picture one = icon::scale_down(picture, 1);
  // Half of the 16 pixels are opaque, so alpha is 255 / 2 rounded up to 128, while red stays 200:
  // averaging in the transparent black would have made it 100.
  EXPECT_EQ(pixel(one, 0, 0), (Rgba{200, 10, 20, 128}));
}

// From 7 pixels to 2, 4 or 5 the ratio is 3.5, 1.75 or 1.4, so source pixels are split between
// neighbours. Weights that did not add up to the whole would darken the colour or lower the alpha.
TEST(IconScaleTest, AnUnevenRatioKeepsAFlatOpaquePictureFlatAndOpaque) {
  for (const int size : {2, 4, 5}) {
    icon::Picture picture(7, 7);
    fill(picture, 0, 0, 7, 7, {30, 60, 90, 255});
    const icon::Picture small = icon::scale_down(picture, size);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        EXPECT_EQ(pixel(small, x, y), (Rgba{30, 60, 90, 255})) << size << ": " << x << "," << y;
  }
}

TEST(IconCardTest, ACutCardHasItsGapAroundItAndSquarePixels) {
  const icon::Picture sheet = coordinate_sheet();
  const int place = cardsheet::card_place(4, 1);
  const int x = cardsheet::place_x(place), y = cardsheet::place_y(place);
  const icon::Picture card = icon::cut_card(sheet, place);
  ASSERT_EQ(card.width, 180);
  ASSERT_EQ(card.height, 180);
  EXPECT_EQ(pixel(card, 0, 0), (Rgba{x - 1, y - 1, 0, 255}));
  EXPECT_EQ(pixel(card, 4, 5), (Rgba{x - 1, y - 1, 0, 255}));  // one sheet pixel is 5 x 6
  EXPECT_EQ(pixel(card, 5, 6), (Rgba{x, y, 0, 255}));
  // Column 179 / 5 = 35 and row 179 / 6 = 29, counted from the gap pixel at x - 1, y - 1, give x +
  // 34 and y + 28.
  EXPECT_EQ(pixel(card, 179, 179), (Rgba{x + 34, y + 28, 0, 255}));
}

TEST(IconCardTest, TheFanLaysTheCardsBackToFrontOnATransparentSquare) {
  const icon::Picture sheet = coordinate_sheet();
  const std::vector<int> places = icon::fan_places();
  ASSERT_EQ(places.size(), 3u);
  const icon::Picture picture = icon::fan(sheet, places);
  ASSERT_EQ(picture.width, icon::kFullSize);
  const auto corner = [&](int place) {
    return Rgba{cardsheet::place_x(place) - 1, cardsheet::place_y(place) - 1, 0, 255};
  };
  EXPECT_EQ(pixel(picture, 0, 0), corner(places[0]));
  // Each card is 180 wide and starts 38 further right and down, so this point also lies within the
  // first card; seeing the second card's corner shows that later cards cover earlier ones. The
  // third runs from 76 to 255.
  EXPECT_EQ(pixel(picture, 38, 38), corner(places[1]));
  EXPECT_EQ(pixel(picture, 76, 76), corner(places[2]));
  EXPECT_EQ(pixel(picture, 255, 0)[3], 0);
  EXPECT_EQ(pixel(picture, 0, 255)[3], 0);
  EXPECT_EQ(pixel(picture, 255, 255)[3], 255);
}

}  // namespace
