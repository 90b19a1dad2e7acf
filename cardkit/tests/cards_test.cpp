// WHATCARD and PUTCARD, checked on the card numbers and pixel by pixel.
#include <gtest/gtest.h>

#include <filesystem>

#include "cardkit.h"
#include "in_process_machine.h"

namespace {

TEST(Whatcard, SplitsCardNumbersIntoSuitAndRank) {
  struct Case {
    Integer card, suit, rank;
  };
  for (const Case& c :
       {Case{101, 1, 1}, Case{413, 4, 13}, Case{210, 2, 10}, Case{0, 0, 0}, Case{307, 3, 7}}) {
    Integer suit = -9, rank = -9;
    WHATCARD(suit, c.card, rank);
    EXPECT_EQ(suit, c.suit) << c.card;
    EXPECT_EQ(rank, c.rank) << c.card;
  }
}

TEST(Whatcard, AcceptsTheCardInOneOfItsOwnOutArguments) {
  Integer card = 212, rank = 0;
  WHATCARD(card, card, rank);
  EXPECT_EQ(card, 2);
  EXPECT_EQ(rank, 12);
}

// A plain square suit shape and a short rank stroke, enough to see every step of PUTCARD.
class PutcardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e2e::fresh_graphics_screen();
    for (Text& glyph : suit_glyphs_)
      glyph = "BL5R10D12L10U12";  // box from (x+12, y+5) to (x+22, y+17)
    suit_glyphs_[0].clear();
    for (Text& glyph : rank_glyphs_) glyph = "BR2BD2D4";  // stroke from (x+2, y+2) to (x+2, y+6)
    rank_glyphs_[0].clear();
  }
  RankGlyphs rank_glyphs_;
  SuitGlyphs suit_glyphs_;
};

TEST_F(PutcardTest, DrawsBlockShapeFillAndRankInTheSchemesColours) {
  struct Case {
    Integer suit, card_colour;
    const char* monitor_type;
    int shape, rank;
  };
  // Red suits take colour 2, black ones colour 0; only "COM" turns the rank black.
  for (const Case& c :
       {Case{1, 3, "COLB", 2, 2}, Case{1, 3, "COM", 2, 0}, Case{4, 3, "COM", 0, 0},
        Case{2, 1, "COLG", 2, 2}, Case{3, 1, "EGA", 0, 0}, Case{1, 3, "XYZ", 2, 2}}) {
    platform::fill_box(0, 0, 319, 199, 0);
    PUTCARD(c.suit, 40, 50, c.card_colour, c.monitor_type, 5, rank_glyphs_, suit_glyphs_);
    SCOPED_TRACE(std::string(c.monitor_type) + " suit " + std::to_string(c.suit));
    EXPECT_EQ(platform::get_pixel(40, 50), c.card_colour);  // block corner
    EXPECT_EQ(platform::get_pixel(73, 77), c.card_colour);  // opposite corner
    EXPECT_EQ(platform::get_pixel(74, 77), 0);              // just outside
    EXPECT_EQ(platform::get_pixel(52, 55), c.shape);        // outline
    EXPECT_EQ(platform::get_pixel(55, 65), c.shape);        // filled inside
    EXPECT_EQ(platform::get_pixel(42, 54), c.rank);         // rank stroke
    EXPECT_EQ(platform::get_pixel(51, 65), c.card_colour);  // beside the shape
  }
}

TEST_F(PutcardTest, CardBelowByTwentyRowsHidesOnlyTheLowerEightRowsOfTheOneAbove) {
  PUTCARD(1, 14, 15, 3, "COLB", 1, rank_glyphs_, suit_glyphs_);
  PUTCARD(4, 14, 35, 1, "COLB", 1, rank_glyphs_, suit_glyphs_);
  EXPECT_EQ(platform::get_pixel(14, 34), 3);  // the upper card's row 19 shows
  EXPECT_EQ(platform::get_pixel(14, 35), 1);  // the lower card starts at row 20
  EXPECT_EQ(platform::get_pixel(14, 62), 1);  // and shows whole
  EXPECT_EQ(platform::get_pixel(16, 40), 0);  // with its black rank stroke
}

TEST_F(PutcardTest, CardAtTheRightEdgeReachesTheLastColumn) {
  PUTCARD(2, 286, 0, 3, "COLB", 13, rank_glyphs_, suit_glyphs_);
  EXPECT_EQ(platform::get_pixel(319, 0), 3);
  EXPECT_EQ(platform::get_pixel(285, 0), 0);
}

TEST_F(PutcardTest, BlackShapeFillStaysInsideItsOwnOutlineOnAColouredBlock) {
  PUTCARD(4, 100, 100, 3, "COLB", 1, rank_glyphs_, suit_glyphs_);
  EXPECT_EQ(platform::get_pixel(115, 115), 0);
  EXPECT_EQ(platform::get_pixel(110, 115), 3);  // left of the outline, still the block
  EXPECT_EQ(platform::get_pixel(99, 115), 0);   // the table
}

TEST_F(PutcardTest, OpenSuitShapeNeverFloodsTheTable) {
  suit_glyphs_[1] = "BL5R10D12L10";  // one side missing
  platform::fill_box(0, 0, 319, 199, 1);
  PUTCARD(1, 100, 100, 3, "COLB", 1, rank_glyphs_, suit_glyphs_);
  EXPECT_EQ(platform::get_pixel(50, 50), 1);    // the table is untouched
  EXPECT_EQ(platform::get_pixel(115, 115), 3);  // the shape stays an outline on the block
  EXPECT_EQ(platform::get_pixel(115, 105), 2);  // its outline is drawn
}

// GETDRAW reads its file from the current directory.
class GetdrawTest : public e2e::InTemporaryDirectory {
 protected:
  static void write(const std::string& text) { InTemporaryDirectory::write("GLYPHSET.DAT", text); }
};

TEST_F(GetdrawTest, ReadsSeventeenItemsInOrderOneLineEachWithQuotedShapes) {
  std::string text;
  for (int rank = 1; rank <= 13; ++rank) text += "  BR" + std::to_string(rank) + "\r\n";
  text += "\"BD5E3,R3\"\r\n\"H1\"\r\nG2\r\n\"F4\"\r\nNEVER READ\r\n";
  write(text);
  RankGlyphs ranks;
  SuitGlyphs suits;
  GETDRAW(ranks, suits);
  EXPECT_EQ(ranks[0], "");
  EXPECT_EQ(ranks[1], "BR1");
  EXPECT_EQ(ranks[13], "BR13");
  EXPECT_EQ(suits[0], "");
  EXPECT_EQ(suits[1], "BD5E3,R3");
  EXPECT_EQ(suits[2], "H1");
  EXPECT_EQ(suits[3], "G2");
  EXPECT_EQ(suits[4], "F4");
}

TEST_F(GetdrawTest, ShortFileLeavesTheMissingPicturesEmpty) {
  write("BR1,BR2\r\n");
  RankGlyphs ranks;
  SuitGlyphs suits;
  ranks.fill("old");
  suits.fill("old");
  GETDRAW(ranks, suits);
  EXPECT_EQ(ranks[2], "BR2");
  EXPECT_EQ(ranks[3], "");
  EXPECT_EQ(suits[4], "");
}

}  // namespace
