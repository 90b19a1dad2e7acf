// Checks the PC character set's Unicode table and the glyphs taken from the console fonts.
#include "font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "cp437.h"

namespace platform {
namespace {

TEST(Cp437Table, AsciiShowsItselfAndNoCodeIsAControlCharacter) {
  for (int code = 0x20; code < 0x7F; ++code) EXPECT_EQ(kCp437ToUnicode[code], char32_t(code));
  for (int code = 0; code < 256; ++code) {
    const char32_t character = kCp437ToUnicode[code];
    EXPECT_FALSE(character < 0x20 || (character >= 0x7F && character < 0xA0)) << "code " << code;
  }
}

TEST(Cp437Table, NoTwoCodesShowTheSameCharacterButCodeZeroShowsABlank) {
  std::map<char32_t, int> code_of;
  for (int code = 1; code < 256; ++code) {
    const auto [earlier, inserted] = code_of.emplace(kCp437ToUnicode[code], code);
    EXPECT_TRUE(inserted) << "codes " << earlier->second << " and " << code;
  }
  EXPECT_EQ(kCp437ToUnicode[0], U' ');
}

TEST(Cp437Table, TheSignsTheProgramsDrawSitAtTheirPcCodes) {
  const std::map<int, char32_t> signs = {
      {3, U'♥'},   {4, U'♦'},   {5, U'♣'},   {6, U'♠'},   {24, U'↑'},      {25, U'↓'},
      {26, U'→'},  {27, U'←'},  {127, U'⌂'}, {186, U'║'}, {187, U'╗'},     {188, U'╝'},
      {200, U'╚'}, {201, U'╔'}, {205, U'═'}, {219, U'█'}, {255, U'\u00A0'}};
  for (const auto& [code, sign] : signs) EXPECT_EQ(kCp437ToUnicode[code], sign) << "code " << code;
}

struct GlyphSet {
  const char* name;
  const std::uint8_t* first_row;
  int height;

  std::vector<std::uint8_t> rows(int code) const {
    return {first_row + code * height, first_row + (code + 1) * height};
  }
};

void PrintTo(const GlyphSet& set, std::ostream* out) {
  *out << set.name;
}

class GlyphSetTest : public testing::TestWithParam<GlyphSet> {};

INSTANTIATE_TEST_SUITE_P(BothSizes, GlyphSetTest,
                         testing::Values(GlyphSet{"Cells8x8", &kGlyphs8x8[0][0], 8},
                                         GlyphSet{"Cells8x16", &kGlyphs8x16[0][0], 16}),
                         [](const testing::TestParamInfo<GlyphSet>& info) {
                           return std::string(info.param.name);
                         });

bool is_empty(const std::vector<std::uint8_t>& rows) {
  for (std::uint8_t row : rows) {
    if (row != 0) return false;
  }
  return true;
}

// Runs of set pixels in a row: 1 for a single stroke, 2 for a double one.
int stroke_count(std::uint8_t row) {
  return std::popcount(std::uint8_t(row & ~(row >> 1)));
}

TEST_P(GlyphSetTest, OnlyTheBlankCodesAreEmpty) {
  for (int code = 0; code < 256; ++code) {
    const bool blank = code == 0 || code == ' ' || code == 255;
    EXPECT_EQ(is_empty(GetParam().rows(code)), blank) << "code " << code;
  }
}

// A font that draws ═ like ─ or ▲ like ↑ would make two codes look the same.
TEST_P(GlyphSetTest, NoTwoCodesLookTheSame) {
  // Keyed by the rows as a string of bytes: ordering byte vectors, GCC 12 at -O3 takes their
  // length for a negative one and warns (-Wstringop-overread).
  std::map<std::string, int> code_of;
  for (int code = 1; code < 255; ++code) {
    if (code == ' ') continue;
    const std::vector<std::uint8_t> rows = GetParam().rows(code);
    const auto [earlier, inserted] = code_of.emplace(std::string(rows.begin(), rows.end()), code);
    EXPECT_TRUE(inserted) << "codes " << earlier->second << " and " << code;
  }
}

// The block elements pin down the pixel order: bit 7 on the left, the first row on top.
TEST_P(GlyphSetTest, BlockElementsFillTheirPartOfTheCell) {
  const GlyphSet& set = GetParam();
  const struct {
    int code;
    std::uint8_t every_row;
  } columns[] = {{219, 0xFF}, {221, 0xF0}, {222, 0x0F}};
  for (const auto& [code, every_row] : columns) {
    for (std::uint8_t row : set.rows(code)) EXPECT_EQ(row, every_row) << "code " << code;
  }
  const std::vector<std::uint8_t> upper = set.rows(223), lower = set.rows(220);
  EXPECT_EQ(upper.front(), 0xFF);
  EXPECT_EQ(upper.back(), 0x00);
  EXPECT_EQ(lower.front(), 0x00);
  EXPECT_EQ(lower.back(), 0xFF);
  for (int row = 1; row < set.height; ++row) {
    EXPECT_LE(upper[row], upper[row - 1]) << "upper half, row " << row;
    EXPECT_GE(lower[row], lower[row - 1]) << "lower half, row " << row;
    EXPECT_EQ(upper[row] & lower[row], 0) << "row " << row;
  }
}

TEST_P(GlyphSetTest, FrameLinesAreSingleOrDoubleAsTheirNamesSay) {
  const GlyphSet& set = GetParam();
  const struct {
    int code;
    int strokes;
  } verticals[] = {{179, 1}, {186, 2}};
  for (const auto& [code, strokes] : verticals) {
    for (std::uint8_t row : set.rows(code))
      EXPECT_EQ(stroke_count(row), strokes) << "code " << code;
  }
  const struct {
    int code;
    int lines;
  } horizontals[] = {{196, 1}, {205, 2}};
  for (const auto& [code, lines] : horizontals) {
    const std::vector<std::uint8_t> rows = set.rows(code);
    int runs_of_full_rows = 0;
    for (int row = 0; row < set.height; ++row) {
      if (rows[row] == 0xFF && (row == 0 || rows[row - 1] != 0xFF)) ++runs_of_full_rows;
    }
    EXPECT_EQ(runs_of_full_rows, lines) << "code " << code;
  }
}

// The double frame's corners meet its lines, so that a frame drawn of them is closed.
TEST_P(GlyphSetTest, DoubleFrameCornersJoinTheirLines) {
  const GlyphSet& set = GetParam();
  const std::vector<std::uint8_t> across = set.rows(205), down = set.rows(186);
  const struct {
    int code;
    std::uint8_t towards;  // the edge column the horizontal lines run into
    bool opens_down;
  } corners[] = {{201, 0x01, true}, {187, 0x80, true}, {200, 0x01, false}, {188, 0x80, false}};
  for (const auto& [code, towards, opens_down] : corners) {
    const std::vector<std::uint8_t> corner = set.rows(code);
    for (int row = 0; row < set.height; ++row) {
      if (across[row] == 0xFF) {
        EXPECT_TRUE(corner[row] & towards) << "code " << code << " row " << row;
      }
    }
    EXPECT_EQ(opens_down ? corner.back() : corner.front(), down.front()) << "code " << code;
  }
}

// An arrow's head holds more ink than its shaft, pulling the ink's centre towards it.
TEST_P(GlyphSetTest, ArrowsPointTheirWay) {
  const GlyphSet& set = GetParam();
  const struct {
    int code;
    int across, down;  // direction of the head
  } arrows[] = {{24, 0, -1}, {25, 0, 1}, {26, 1, 0}, {27, -1, 0}};
  for (const auto& [code, across, down] : arrows) {
    const std::vector<std::uint8_t> rows = set.rows(code);
    double ink = 0, sum_x = 0, sum_y = 0;
    int left = 8, right = -1, top = set.height, bottom = -1;
    for (int y = 0; y < set.height; ++y) {
      for (int x = 0; x < 8; ++x) {
        if (!(rows[y] & (0x80 >> x))) continue;
        ink += 1, sum_x += x, sum_y += y;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    ASSERT_GT(ink, 0) << "code " << code;
    const double pull_x = sum_x / ink - (left + right) / 2.0;
    const double pull_y = sum_y / ink - (top + bottom) / 2.0;
    if (across != 0) {
      EXPECT_GT(pull_x * across, 0.2) << "code " << code;
    }
    if (down != 0) {
      EXPECT_GT(pull_y * down, 0.2) << "code " << code;
    }
  }
}

}  // namespace
}  // namespace platform
