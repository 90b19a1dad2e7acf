// GLYPHSET.DAT checked against the rules its pictures must keep, by drawing every string.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "cardkit.h"
#include "in_process_machine.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCardWidth = 34;
constexpr int kCardHeight = 28;
const char* const kRankNames[] = {"",  "A", "2", "3",  "4", "5", "6",
                                  "7", "8", "9", "10", "J", "Q", "K"};
const char* const kSuitNames[] = {"", "hearts", "diamonds", "clubs", "spades"};

// A pixel relative to the card's top-left corner.
struct Spot {
  int x, y;
  auto operator<=>(const Spot&) const = default;
};
using Spots = std::set<Spot>;

// Where a card is drawn: one with room on every side, so that a stray stroke lands on the
// screen, and the bottom-right corner of the screen, where cards also go.
struct Place {
  int x, y;
};
constexpr Place kMiddle{140, 80};
constexpr Place kCorner{286, 172};

std::string text_of(int value) {
  std::string text(1, ' ');
  return text += std::to_string(value);
}

void clear_screen_to(int colour) {
  platform::fill_box(0, 0, 319, 199, colour);
}

// Every pixel of `colour` on the screen, relative to `place`.
Spots pixels_of(int colour, Place place) {
  Spots spots;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      if (platform::get_pixel(x, y) == colour) spots.insert({x - place.x, y - place.y});
  return spots;
}

bool inside_card(const Spot& spot, int margin = 0) {
  return spot.x >= margin && spot.x < kCardWidth - margin && spot.y >= margin &&
         spot.y < kCardHeight - margin;
}

// The pixels that touch `spots`, counting diagonal neighbours, and the spots themselves.
Spots with_neighbours(const Spots& spots) {
  Spots grown;
  for (const Spot& spot : spots)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) grown.insert({spot.x + dx, spot.y + dy});
  return grown;
}

Spots window_of(const Spots& spots, int width, int height) {
  Spots seen;
  for (const Spot& spot : spots)
    if (spot.x < width && spot.y < height) seen.insert(spot);
  return seen;
}

bool disjoint(const Spots& a, const Spots& b) {
  for (const Spot& spot : a)
    if (b.count(spot)) return false;
  return true;
}

// The outline of a suit shape alone, drawn as PUTCARD starts it, on an empty screen.
Spots suit_outline(const Text& shape, Place place) {
  clear_screen_to(0);
  platform::turtle("C2BM" + text_of(place.x + 17) + "," + text_of(place.y + 5) + shape);
  return pixels_of(2, place);
}

// The rank picture alone, drawn as PUTCARD starts it, on an empty screen.
Spots rank_strokes(const Text& picture, Place place, int dx = 0, int dy = 0) {
  clear_screen_to(0);
  platform::turtle("C2BM" + text_of(place.x + dx) + "," + text_of(place.y + dy) + picture);
  return pixels_of(2, place);
}

// The glyph tables as the games load them, from the authored file in the source tree.
class GlyphsetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    e2e::use_headless_machine();
    const fs::path before = fs::current_path();
    fs::current_path(fs::path(CARDHALL_SOURCE_DIR) / "data");
    GETDRAW(rank_glyphs_, suit_glyphs_);
    items_ = platform::read_items("GLYPHSET.DAT", 100).value_or(std::vector<std::string>{});
    fs::current_path(before);
  }
  void SetUp() override { platform::screen_graphics(); }

  // The whole suit shape as PUTCARD leaves it: outline and fill, relative to the card.
  static Spots filled_suit(int suit, Place place) {
    clear_screen_to(0);
    platform::turtle("C2BM" + text_of(place.x + 17) + "," + text_of(place.y + 5) +
                     suit_glyphs_[suit]);
    platform::flood_fill(place.x + 15, place.y + 15, 2, 2);
    return pixels_of(2, place);
  }

  static inline RankGlyphs rank_glyphs_;
  static inline SuitGlyphs suit_glyphs_;
  static inline std::vector<std::string> items_;
};

TEST_F(GlyphsetTest, HoldsSeventeenPicturesInRelativeMovesOnly) {
  ASSERT_EQ(items_.size(), 17u) << "thirteen ranks and four suits, and nothing after them";
  for (const std::string& item : items_) {
    SCOPED_TRACE(item);
    EXPECT_FALSE(item.empty());
    // Moves, blind moves and colours only: an absolute M would put a label in the wrong place.
    EXPECT_EQ(item.find_first_not_of("UDLREFGHBC0123456789 "), std::string::npos);
  }
  for (int rank = 1; rank <= 13; ++rank) {
    SCOPED_TRACE(kRankNames[rank]);
    EXPECT_EQ(rank_glyphs_[rank].find_first_not_of(' '), rank_glyphs_[rank].find('B'))
        << "a rank picture starts with a blind move to its place";
  }
}

TEST_F(GlyphsetTest, GameDirectoryHoldsTheSameFileAsTheSources) {
  const auto contents = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const std::string source = contents(fs::path(CARDHALL_SOURCE_DIR) / "data" / "GLYPHSET.DAT");
  ASSERT_FALSE(source.empty());
  EXPECT_TRUE(contents(fs::path(CARDHALL_GAME_DIR) / "GLYPHSET.DAT") == source)
      << "the game directory holds an old copy; building the target glyphset copies it again";
}

TEST_F(GlyphsetTest, SuitShapesAreClosedAroundTheFillPointAndStayInTheCard) {
  for (int suit = 1; suit <= 4; ++suit) {
    SCOPED_TRACE(kSuitNames[suit]);
    const Place place = kMiddle;
    const Spots outline = suit_outline(suit_glyphs_[suit], place);
    ASSERT_FALSE(outline.empty());
    for (const Spot& spot : outline)
      EXPECT_TRUE(inside_card(spot)) << "outline at " << spot.x << "," << spot.y;
    EXPECT_FALSE(outline.count({15, 15})) << "the fill point lies on the outline";

    // PUTCARD's fill: it must stay clear of the card's edge, or the outline has a gap.
    platform::flood_fill(place.x + 15, place.y + 15, 1, 2);
    const Spots inside = pixels_of(1, place);
    for (const Spot& spot : inside)
      ASSERT_TRUE(inside_card(spot, 1)) << "the fill escapes at " << spot.x << "," << spot.y;

    // What the fill cannot reach from the fill point must be reachable from outside the card:
    // a pocket cut off inside the outline would stay a speck of card colour in the suit.
    platform::flood_fill(0, 0, 3, 2);
    const Spots pockets = pixels_of(0, place);
    EXPECT_TRUE(pockets.empty()) << pockets.size() << " pixels the fill leaves out, e.g. "
                                 << pockets.begin()->x << "," << pockets.begin()->y;
  }
}

TEST_F(GlyphsetTest, SuitShapesAreMirrorImagesAboutTheirMiddleColumn) {
  for (int suit = 1; suit <= 4; ++suit) {
    SCOPED_TRACE(kSuitNames[suit]);
    const Spots outline = suit_outline(suit_glyphs_[suit], kMiddle);
    Spots mirrored;
    for (const Spot& spot : outline) mirrored.insert({34 - spot.x, spot.y});
    EXPECT_EQ(mirrored, outline);
  }
}

TEST_F(GlyphsetTest, SuitShapesDifferAndStayRecognisableWhenCardsOverlap) {
  std::array<Spots, 5> shapes;
  for (int suit = 1; suit <= 4; ++suit) {
    SCOPED_TRACE(kSuitNames[suit]);
    shapes[suit] = filled_suit(suit, kMiddle);
    for (int other = 1; other < suit; ++other)
      EXPECT_NE(shapes[suit], shapes[other]) << "same shape as " << kSuitNames[other];
    // A tableau card covered after 11 rows, and a spread card covered after 15 columns, must
    // still show some of the shape: on a composite monitor it alone tells red from black.
    EXPECT_FALSE(window_of(shapes[suit], kCardWidth, 11).empty());
    EXPECT_FALSE(window_of(shapes[suit], 15, kCardHeight).empty());
  }
}

TEST_F(GlyphsetTest, PicturesDrawTheSameWhereverThePenStarts) {
  for (int suit = 1; suit <= 4; ++suit) {
    SCOPED_TRACE(kSuitNames[suit]);
    EXPECT_EQ(suit_outline(suit_glyphs_[suit], kCorner), suit_outline(suit_glyphs_[suit], kMiddle));
  }
  for (int rank = 1; rank <= 13; ++rank) {
    SCOPED_TRACE(kRankNames[rank]);
    EXPECT_EQ(rank_strokes(rank_glyphs_[rank], kCorner), rank_strokes(rank_glyphs_[rank], kMiddle));
  }
}

TEST_F(GlyphsetTest, RankPicturesStayInTheCornerClearOfEverySuitShape) {
  std::array<Spots, 5> suit_zones;
  for (int suit = 1; suit <= 4; ++suit)
    suit_zones[suit] = with_neighbours(filled_suit(suit, kMiddle));
  for (int rank = 1; rank <= 13; ++rank) {
    SCOPED_TRACE(kRankNames[rank]);
    const Spots strokes = rank_strokes(rank_glyphs_[rank], kMiddle);
    ASSERT_FALSE(strokes.empty());
    EXPECT_FALSE(strokes.count({0, 0})) << "the pen must move away blind before drawing";
    // Inside the corner that overlapping cards leave showing: a tableau pile shows the top 11
    // rows of a covered card, a spread reserve its left 15 columns.
    for (const Spot& spot : strokes)
      EXPECT_TRUE(inside_card(spot) && spot.x < 15 && spot.y < 11)
          << "rank stroke at " << spot.x << "," << spot.y;
    // Not even touching: the rank takes the suit's colour, so a touch would merge the two.
    for (int suit = 1; suit <= 4; ++suit)
      EXPECT_TRUE(disjoint(strokes, suit_zones[suit])) << "touches the " << kSuitNames[suit];
  }
}

TEST_F(GlyphsetTest, RankLabelsFitInsideAnEmptyPlaceWithItsSuit) {
  // An empty foundation is a card outline with the suit drawn as on a card and the rank
  // picture started one pixel right of and below the outline's corner.
  for (int rank = 1; rank <= 13; ++rank) {
    SCOPED_TRACE(kRankNames[rank]);
    const Spots label = rank_strokes(rank_glyphs_[rank], kMiddle, 1, 1);
    for (const Spot& spot : label)
      EXPECT_TRUE(inside_card(spot, 1)) << "label on the outline at " << spot.x << "," << spot.y;
    for (int suit = 1; suit <= 4; ++suit)
      EXPECT_TRUE(disjoint(label, suit_outline(suit_glyphs_[suit], kMiddle)))
          << "crosses the " << kSuitNames[suit];
  }
}

TEST_F(GlyphsetTest, EveryRankPictureDiffersFromEveryOther) {
  std::array<Spots, 14> pictures;
  for (int rank = 1; rank <= 13; ++rank) {
    pictures[rank] = rank_strokes(rank_glyphs_[rank], kMiddle);
    for (int other = 1; other < rank; ++other)
      EXPECT_NE(pictures[rank], pictures[other])
          << kRankNames[rank] << " and " << kRankNames[other] << " look alike";
  }
}

TEST_F(GlyphsetTest, PutcardPaintsEachCardInItsSchemesColours) {
  struct Scheme {
    const char* monitor_type;
    Integer card_colour;
    bool black_ranks;
  };
  const Scheme schemes[] = {
      {"COM", 3, true}, {"COLG", 1, false}, {"COLB", 3, false}, {"EGA", 1, false}};
  std::array<Spots, 5> shapes;
  std::array<Spots, 14> pictures;
  for (int suit = 1; suit <= 4; ++suit) shapes[suit] = filled_suit(suit, kMiddle);
  for (int rank = 1; rank <= 13; ++rank) pictures[rank] = rank_strokes(rank_glyphs_[rank], kMiddle);

  for (const Scheme& scheme : schemes) {
    for (Integer suit = 1; suit <= 4; ++suit) {
      const int suit_colour = suit < 3 ? 2 : 0;
      for (Integer rank = 1; rank <= 13; ++rank) {
        SCOPED_TRACE(std::string(scheme.monitor_type) + " " + kRankNames[rank] + " of " +
                     kSuitNames[suit]);
        clear_screen_to(0);
        const auto x = static_cast<Integer>(kMiddle.x), y = static_cast<Integer>(kMiddle.y);
        PUTCARD(suit, x, y, scheme.card_colour, scheme.monitor_type, rank, rank_glyphs_,
                suit_glyphs_);
        int wrong = 0;
        for (int dy = 0; dy < kCardHeight; ++dy) {
          for (int dx = 0; dx < kCardWidth; ++dx) {
            const int expected = pictures[rank].count({dx, dy})
                                     ? (scheme.black_ranks ? 0 : suit_colour)
                                 : shapes[suit].count({dx, dy}) ? suit_colour
                                                                : scheme.card_colour;
            if (platform::get_pixel(x + dx, y + dy) != expected && wrong++ < 3)
              ADD_FAILURE() << "pixel " << dx << "," << dy << " is colour "
                            << platform::get_pixel(x + dx, y + dy) << ", not " << expected;
          }
        }
      }
    }
  }
}

}  // namespace
