// The test kit's card reader, on cards drawn by GETDRAW and PUTCARD from the kit's glyph file.
#include "card_reader.h"

#include <gtest/gtest.h>

#include "in_process_machine.h"

namespace {

using card_reader::read_card;
using card_reader::Shown;

constexpr Integer kCardColour = 3;

class CardReaderTest : public e2e::InTemporaryDirectory {
 protected:
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    write("GLYPHSET.DAT", card_reader::glyph_file());
    GETDRAW(rank_glyphs_, suit_glyphs_);
    platform::screen_graphics();
  }
  void put(int card, int x, int y, Integer colour = kCardColour) {
    Integer suit = 0, rank = 0;
    WHATCARD(suit, static_cast<Integer>(card), rank);
    PUTCARD(suit, static_cast<Integer>(x), static_cast<Integer>(y), colour, "COLB", rank,
            rank_glyphs_, suit_glyphs_);
  }
  static e2e::Snapshot screen() {
    e2e::Snapshot snapshot;
    snapshot.width = 320;
    snapshot.height = 200;
    snapshot.indexed = true;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x)
        snapshot.pixels.push_back(static_cast<std::uint32_t>(platform::get_pixel(x, y)));
    }
    return snapshot;
  }
  RankGlyphs rank_glyphs_;
  SuitGlyphs suit_glyphs_;
};

TEST_F(CardReaderTest, ReadsEveryCardOfThePackWholeAndByTheLeastPartThatShows) {
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) {
      const int card = 100 * suit + rank;
      platform::fill_box(0, 0, 319, 199, 0);
      put(card, 100, 60);
      const e2e::Snapshot s = screen();
      EXPECT_EQ(read_card(s, 100, 60, kCardColour, card_reader::kWhole), card);
      EXPECT_EQ(read_card(s, 100, 60, kCardColour), card);
      EXPECT_EQ(read_card(s, 100, 60, 1), 0) << card << ": read in another card colour";
      EXPECT_EQ(read_card(s, 101, 60, kCardColour), 0) << card << ": one pixel off";
      EXPECT_EQ(read_card(s, 100, 59, kCardColour), 0) << card << ": one pixel off";
    }
  }
}

// Cards laid over others the ways the games lay them: the covered card reads by the part that
// shows, and not as a whole card.
TEST_F(CardReaderTest, ReadsACoveredCardByThePartThatShows) {
  struct Case {
    const char* layout;
    int dx, dy;
    Shown shown;
  };
  for (const Case& c : {Case{"a tableau pile 11 rows apart", 0, 11, Shown{34, 11}},
                        Case{"a column 20 rows apart", 0, 20, Shown{34, 20}},
                        Case{"a spread 15 columns apart", 15, 0, Shown{15, 28}}}) {
    for (const int card : {101, 213, 312, 404, 113}) {
      platform::fill_box(0, 0, 319, 199, 0);
      put(card, 100, 60);
      put(413, 100 + c.dx, 60 + c.dy);
      const e2e::Snapshot s = screen();
      EXPECT_EQ(read_card(s, 100, 60, kCardColour, c.shown), card) << c.layout;
      EXPECT_EQ(read_card(s, 100, 60, kCardColour), card) << c.layout;
      EXPECT_EQ(read_card(s, 100, 60, kCardColour, card_reader::kWhole), 0) << c.layout;
      EXPECT_EQ(read_card(s, 100 + c.dx, 60 + c.dy, kCardColour, card_reader::kWhole), 413);
    }
  }
}

// A card at the right or bottom edge of the screen shows as far as the screen goes.
TEST_F(CardReaderTest, ReadsACardThatTheScreensEdgeCuts) {
  put(213, 289, 100);
  put(404, 10, 180);
  const e2e::Snapshot s = screen();
  EXPECT_EQ(read_card(s, 289, 100, kCardColour, card_reader::kWhole), 213);
  EXPECT_EQ(read_card(s, 10, 180, kCardColour, card_reader::kWhole), 404);
}

// What is drawn at the place, on a blank screen or over the three of clubs, and what reads there.
TEST_F(CardReaderTest, ReadsNothingWhereThePartThatShouldShowIsNotACard) {
  struct Case {
    const char* what;
    bool over_the_card;
    void (*draw)();
    Shown shown;
    int expected;
  };
  const Case cases[] = {
      {"an empty place", false, [] { platform::draw_box(100, 60, 133, 87, 1); },
       card_reader::kWhole, 0},
      {"a block of the card colour", false, [] { platform::fill_box(100, 60, 133, 87, 3); },
       card_reader::kWhole, 0},
      {"a pixel wrong in the part that shows", true, [] { platform::set_pixel(104, 69, 0); },
       card_reader::kLeastShown, 0},
      {"a pixel wrong in the rank's row", true, [] { platform::set_pixel(130, 62, 2); },
       card_reader::kWhole, 0},
      {"a pixel wrong below the part that shows", true, [] { platform::set_pixel(104, 71, 0); },
       Shown{34, 11}, 307},
      {"a pixel wrong right of the part that shows", true, [] { platform::set_pixel(115, 80, 0); },
       Shown{15, 28}, 307},
      {"a mark over the card's edge", true, [] { platform::draw_box(100, 60, 133, 87, 2); },
       card_reader::kWhole, 307},
  };
  for (const Case& c : cases) {
    platform::fill_box(0, 0, 319, 199, 0);
    if (c.over_the_card) put(307, 100, 60);
    c.draw();
    EXPECT_EQ(read_card(screen(), 100, 60, kCardColour, c.shown), c.expected) << c.what;
  }
}

// A card colour that is also a suit's colour leaves nothing to read the picture by.
TEST_F(CardReaderTest, ReadsNothingOnACardColourThatASuitShares) {
  put(101, 100, 60, 2);
  put(401, 200, 60, 0);
  const e2e::Snapshot s = screen();
  EXPECT_EQ(read_card(s, 100, 60, 2), 0);
  EXPECT_EQ(read_card(s, 200, 60, 0), 0);
}

}  // namespace
