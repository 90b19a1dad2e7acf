// GOLF.EXE played with the pointer, headless: each gesture gives the screens of the keys a
// player would type for it, the shell's question, page and menu answer clicks, and a whole deal
// is won with the mouse alone.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "headless_run.h"
#include "known_deck.h"
#include "same_screens.h"

namespace {

using known_deck::DeckPlan;

// Golf's table as drawn: the columns' cards, the foundation card and the key legend's lines.
int column_x(int c) {
  return 40 * c - 26;
}
int position(int column, int depth) {
  return 7 * (depth - 1) + column;
}
constexpr int kFoundationX = 134, kFoundationY = 142;
constexpr int kFoundationPosition = 36, kFirstHandPosition = 37;

// Points inside the places and lines, in the screen's pixels.
using same_screens::point;
// A column's first card stays its place, also when the column is empty.
std::string column(int c) {
  return point(column_x(c) + 17, 30);
}
const std::string kFoundation = point(kFoundationX + 17, kFoundationY + 14);
// The legend from row 18, column 25; the message window's question and the menu from row 5,
// column 11; text cells of 8 x 8 pixels.
std::string legend_line(int row) {
  return point(8 * 24 + 4, 8 * (row - 1) + 4);
}
const std::string kLeftLine = legend_line(18), kRightLine = legend_line(19),
                  kFoundationLine = legend_line(20), kNextCardLine = legend_line(21),
                  kQuitLine = legend_line(22);
std::string window_line(int row) {
  return point(8 * 10 + 4, 8 * (row - 1) + 4);
}
const std::string kQuestion = window_line(6);
const std::string kSameCardsLine = window_line(5), kNewCardsLine = window_line(6),
                  kLeaveLine = window_line(7), kReturnLine = window_line(8);
const std::string kNothing = point(5, 100);  // inside the frame, left of the first column

// The cards of a deal that the mouse can win in order: the foundation's king takes nothing, so
// the first move is the turn of the hand's first card, an ace; from there every column's cards,
// bottom card first and column by column, each one rank from the card before. The chain goes
// up from the ace to the queen, down to the ace, up to the queen and down to the ten.
std::vector<std::int16_t> won_deck() {
  std::vector<int> ranks;
  for (int r = 1; r <= 12; ++r) ranks.push_back(r);
  for (int r = 11; r >= 1; --r) ranks.push_back(r);
  for (int r = 2; r <= 12; ++r) ranks.push_back(r);
  ranks.push_back(11);
  ranks.push_back(10);
  std::array<int, 14> used{};
  const auto card = [&](int rank) { return static_cast<std::int16_t>(100 * ++used[rank] + rank); };
  DeckPlan plan;
  plan.at(kFoundationPosition, 413);
  plan.at(kFirstHandPosition, card(ranks[0]));
  std::size_t next = 1;
  for (int c = 1; c <= 7; ++c) {
    for (int d = 5; d >= 1; --d) plan.at(position(c, d), card(ranks[next++]));
  }
  return plan.cards();
}

class GolfMouse : public testing::Test {
 protected:
  GolfMouse() { dir_.write("VIDEOCFG.DAT", "COLB\r\n"); }
  e2e::RunOptions options(std::string keys) const {
    return {.keys = std::move(keys), .random = known_deck::shuffle_numbers(won_deck())};
  }
  void expect_same(const std::string& gestures, const std::string& keys) {
    same_screens::expect_same(dir_, "GOLF.EXE", options(gestures), options(keys));
  }
  e2e::GameDirectory dir_;
};

TEST_F(GolfMouse, EachKindOfPlaceGivesTheScreensOfItsKeys) {
  // The turn by the foundation; the second column's seven refused on the ace by a drag, with a
  // click on the first column waiting through the complaint; the first column's next cards by a
  // right-click, a double-click on its own, a drag, and a click with the double-click's second
  // press after it (one card); the legend's lines; clicks on nothing and off the screen.
  const std::string first = column(1);
  expect_same("n<snap deal><click " + kFoundation + "><snap turned><drag " + column(2) + " " +
                  kFoundation + "><click " + first + "><snap waited><rclick " + first +
                  "><snap right><dclick " + first + "><snap doubled><drag " + first + " " +
                  kFoundation + "><snap dragged><click " + first + "><dclick " + first +
                  "><snap paired><click " + kNothing + "><click 320 10><click -1 5><dclick " +
                  kNothing + "><drag " + kNothing + " " + kFoundation + "><snap nothing><click " +
                  kRightLine + "><click " + kRightLine + "><snap right_line><click " + kLeftLine +
                  "><snap left_line><click " + kFoundationLine + "><snap foundation_line><click " +
                  kNextCardLine + "><snap next_card_line><click " + kQuitLine +
                  "><snap menu><click " + kReturnLine + "><snap back>",
              "n<snap deal>n<snap turned><right>f<left>f<snap waited>f<snap right>f<snap doubled>f"
              "<snap dragged>f<snap paired><snap nothing><right><right><snap right_line><left>"
              "<snap left_line>f<snap foundation_line>n<snap next_card_line>q<snap menu>r"
              "<snap back>");
}

TEST_F(GolfMouse, ARefusedDragGivesTheGamesOwnComplaint) {
  // The foundation's king takes nothing: the first column's bottom card is refused.
  const std::string drag = "<drag " + column(1) + " " + kFoundation + ">";
  expect_same("n" + drag + "<snap refused>", "nf<snap refused>");
  const e2e::Run run = dir_.run("GOLF.EXE", options("n" + drag));
  EXPECT_TRUE(run.has_event("drag " + column(1) + " " + kFoundation + R"( keys "f")"));
  EXPECT_TRUE(run.has_event(R"(text 6 10 "You can't put")")) << "the king's complaint";
}

TEST_F(GolfMouse, TheQuestionThePageAndTheMenuAnswerClicks) {
  expect_same("<click " + kQuestion + "><snap page><click 300 190><snap table>",
              "y<snap page><enter><snap table>");
  expect_same("<click 5 190><snap table>", "n<snap table>");
  // A double-click on a menu line deals once: its second press finds the new table.
  expect_same("n<click " + kQuitLine + "><click " + kSameCardsLine + "><dclick " + kSameCardsLine +
                  "><snap same><click " + kQuitLine + "><click " + kNothing + "><snap still_menu>",
              "nqs<snap same>q<snap still_menu>");
}

TEST_F(GolfMouse, AWholeDealIsWonWithTheMouseAlone) {
  // Double-clicks, clicks, right-clicks and drags by turns, one a card (no double-click right
  // after a click at its spot, which would be that click's second press), then the menu's way
  // out.
  std::string script = "<click 5 190><click " + kFoundation + ">";
  int played = 0;
  for (int c = 1; c <= 7; ++c) {
    for (int d = 5; d >= 1; --d, ++played) {
      switch (played % 4) {
        case 0:
          script += "<dclick " + column(c) + ">";
          break;
        case 1:
          script += "<click " + column(c) + ">";
          break;
        case 2:
          script += "<rclick " + column(c) + ">";
          break;
        default:
          script += "<drag " + column(c) + " " + kFoundation + ">";
      }
    }
  }
  dir_.install_standin("CARDHALL.EXE");
  const e2e::Run run =
      dir_.run("GOLF.EXE", options(script + "<snap won><click " + kLeaveLine + ">"));
  EXPECT_TRUE(run.has_event(R"(text 6 15 "You won!!")"));
  EXPECT_TRUE(run.has_event(R"(text 22 11 " 0 ")")) << "the score";
  EXPECT_EQ(run.snapshot("won").text_at(5, 11, 18), "S Again/same cards");
  EXPECT_TRUE(run.has_event("start CARDHALL.EXE")) << "the menu's Q line left for the launcher";
  EXPECT_TRUE(run.events_starting("key ").size() >= 37u);
  for (const char* gesture : {"click ", "dclick ", "rclick ", "drag "}) {
    for (const std::string& event : run.events_starting(gesture))
      EXPECT_EQ(event.find(" none"), std::string::npos) << event;
  }
}

}  // namespace
