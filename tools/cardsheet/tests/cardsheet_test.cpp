// The card sheet run headless in a game directory: its colours per scheme and its missing files.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "headless_run.h"
#include "sheet_layout.h"

namespace {

namespace fs = std::filesystem;

// Runs the card sheet program in a game directory and checks its exit status, text events and
// final snapshot. The first test writes each scheme word to VIDEOCFG.DAT, then compares palette,
// caption, sample points of the 52 cards and the inside of both backs; the second takes data files
// away and expects messages instead of a sheet. Pixels are compared as colour numbers, and
// positions come from the same layout header that the program draws with.
constexpr std::uint32_t kBlack = 0x000000, kGreen = 0x00AA00, kCyan = 0x00AAAA, kRed = 0xAA0000,
                        kMagenta = 0xAA00AA, kBrown = 0xAA5500, kLightGrey = 0xAAAAAA;

// GoogleTest builds a new fixture, and so a new dir_, for each test; SetUp copies the program in
// because the tests start it by its bare name.
class CardsheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(CARDSHEET_PATH, dir_.path() / "cardsheet", fs::copy_options::overwrite_existing);
  }
  e2e::GameDirectory dir_;
};

TEST_F(CardsheetTest, DrawsEveryCardAndBothBacksInTheChosenScheme) {
  struct Scheme {
    const char* word;
    std::array<std::uint32_t, 4> palette;
    int card_colour;
  };
  // COLG and COLB share a palette and differ in the card colour alone: number 1, green, against
  // number 3, brown.
  const Scheme schemes[] = {
      {"COM", {kBlack, kCyan, kMagenta, kLightGrey}, 3},
      {"COLG", {kBlack, kGreen, kRed, kBrown}, 1},
      {"COLB", {kBlack, kGreen, kRed, kBrown}, 3},
      {"EGA", {kBlack, kLightGrey, kRed, kBrown}, 1},
  };
  for (const Scheme& scheme : schemes) {
    SCOPED_TRACE(scheme.word);
    dir_.write("VIDEOCFG.DAT", std::string(scheme.word) + "\r\n");
    const e2e::Run run = dir_.run("cardsheet", {});
    EXPECT_EQ(run.status, 0);
    ASSERT_TRUE(run.has_snapshot("end")) << "the sheet waits for a key";
    const e2e::Snapshot sheet = run.snapshot("end");
    // The loop below indexes four entries, so a shorter palette must end the test here.
    ASSERT_GE(sheet.palette.size(), 4u);
    for (int colour = 0; colour < 4; ++colour)
      EXPECT_EQ(sheet.palette[colour], scheme.palette[colour]) << "colour " << colour;
    EXPECT_NE(sheet.text[0].find(std::string("Card sheet: ") + scheme.word), std::string::npos)
        << sheet.text[0];

    // Every card: its block corners in the card colour, its suit filled at the fill point in
    // red or black.
    for (int suit = 1; suit <= 4; ++suit) {
      for (int rank = 1; rank <= 13; ++rank) {
        const int place = cardsheet::card_place(suit, rank);
        const int x = cardsheet::place_x(place), y = cardsheet::place_y(place);
        SCOPED_TRACE("suit " + std::to_string(suit) + " rank " + std::to_string(rank));
        EXPECT_EQ(sheet.pixel(x, y), static_cast<std::uint32_t>(scheme.card_colour));
        EXPECT_EQ(sheet.pixel(x + 33, y + 27), static_cast<std::uint32_t>(scheme.card_colour));
        // Suits 1 and 2, hearts and diamonds, are filled with colour 2, which is red except under
        // COM, where the palette makes it magenta.
        EXPECT_EQ(sheet.pixel(x + 15, y + 15), suit < 3 ? 2u : 0u);
        // A card spans x to x + 33 and the next starts at x + 35, so x + 34 is the blank column.
        EXPECT_EQ(sheet.pixel(x + 34, y + 14), 0u) << "cards keep a gap between them";
      }
    }

    // The backs: an outline in colour 1, the inside painted with the tile, fixed to the screen.
    const struct {
      int place;
      std::string tile;
    } backs[] = {{cardsheet::kBandBackPlace, "\xA0\xA0\xA0\x0F\x0F\x0F"},
                 {cardsheet::kSquareBackPlace, "\xA0\xA0\x0F\x0F"}};
    for (const auto& back : backs) {
      const int x = cardsheet::place_x(back.place), y = cardsheet::place_y(back.place);
      EXPECT_EQ(sheet.pixel(x, y), 1u);
      EXPECT_EQ(sheet.pixel(x + 33, y + 27), 1u);
      for (int py = y + 1; py < y + 27; ++py) {
        for (int px = x + 1; px < x + 33; ++px) {
          const auto row = static_cast<unsigned char>(back.tile[py % back.tile.size()]);
          // The tile row follows the screen's y, not the card's, so moving a back can shift its
          // bands. Each byte holds four two-bit pixels, leftmost in the high bits: 0xA0 gives
          // colours 2, 2, 0, 0 for px % 4 from 0 to 3.
          const auto expected = static_cast<std::uint32_t>((row >> (6 - 2 * (px % 4))) & 3);
          ASSERT_EQ(sheet.pixel(px, py), expected) << "back at " << px << "," << py;
        }
      }
    }
  }
}

TEST_F(CardsheetTest, NamesEachMissingFileAndEndsWithStatusOne) {
  struct Case {
    bool videocfg, glyphset;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {false, true, {R"(text 1 1 "VIDEOCFG.DAT not found.")"}},
      {true, false, {R"(text 1 1 "GLYPHSET.DAT not found.")"}},
      {false,
       false,
       {R"(text 1 1 "VIDEOCFG.DAT not found.")", R"(text 2 1 "GLYPHSET.DAT not found.")"}},
  };
  // Kept before any case can remove the file, so that the cases may come in any order.
  const std::string glyphset = dir_.read("GLYPHSET.DAT").value_or("");
  ASSERT_FALSE(glyphset.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("VIDEOCFG.DAT ") + (c.videocfg ? "present" : "missing") +
                 ", GLYPHSET.DAT " + (c.glyphset ? "present" : "missing"));
    if (c.videocfg)
      dir_.write("VIDEOCFG.DAT", "COLB\r\n");
    else
      dir_.remove("VIDEOCFG.DAT");
    if (c.glyphset)
      dir_.write("GLYPHSET.DAT", glyphset);
    else
      dir_.remove("GLYPHSET.DAT");
    const e2e::Run run = dir_.run("cardsheet", {});
    EXPECT_EQ(run.status, 1);
    // Comparing the whole list also proves that a file which is present gets no line, and that two
    // missing files are both named in one run.
    EXPECT_EQ(run.events_starting("text "), c.lines);
    EXPECT_FALSE(run.has_snapshot("end")) << "it must not wait for a key";
  }
}

}  // namespace
