// FROG.EXE played with the pointer, headless: each gesture gives the screens of the keys a player
// would type for it.
#include <gtest/gtest.h>

#include <string>

#include "headless_run.h"
#include "known_deck.h"
#include "same_screens.h"

namespace {

using same_screens::point;

// Frog's table as drawn: slot s from x 39 s - 32; the lower row (reserve, hand, five wastepiles)
// from y 55, the foundations from y 10; the legend on rows 19 and 20 (cells of 8 x 8).
int slot_x(int s) {
  return 39 * s - 32;
}
std::string pile(int position) {
  return point(slot_x(position) + 17, 68);
}
const std::string kReserve = pile(1), kHand = pile(2);
std::string wastepile(int w) {
  return pile(2 + w);
}
std::string foundation(int f) {
  return point(slot_x(f) + 17, 24);
}
std::string legend_item(int row, int column) {
  return point(8 * (column - 1) + 4, 8 * (row - 1) + 4);
}
const std::string kLeftItem = legend_item(19, 2), kPickUpItem = legend_item(19, 15),
                  kRightItem = legend_item(20, 2), kPutDownItem = legend_item(20, 15),
                  kFoundationsItem = legend_item(20, 26), kQuitItem = legend_item(19, 26);
const std::string kNothing = point(160, 120);

class FrogMouse : public testing::Test {
 protected:
  FrogMouse() { dir_.write("VIDEOCFG.DAT", "COLB\r\n"); }
  // The reserve's ace goes to the first foundation; the hand turns up the queen of diamonds,
  // then the seven of clubs and the king of spades, none of which a foundation takes.
  e2e::RunOptions options(std::string keys) const {
    return {.keys = std::move(keys),
            .random = known_deck::shuffle_numbers(
                known_deck::DeckPlan(2).at(1, 101).at(14, 212).at(15, 307).at(16, 413).cards())};
  }
  void expect_same(const std::string& gestures, const std::string& keys) {
    same_screens::expect_same(dir_, "FROG.EXE", options(gestures), options(keys));
  }
  e2e::GameDirectory dir_;
};

TEST_F(FrogMouse, EachKindOfPlaceGivesTheScreensOfItsKeys) {
  // Click-to-move from the hand (picked up at the first click), a drag from the hand, the
  // reserve refused by a drag with a click on the hand waiting through the complaint, its
  // target by the next click, a double-click and a right-click that no foundation takes.
  expect_same("n<snap deal><click " + kHand + "><snap held><click " + wastepile(1) +
                  "><snap put><drag " + kHand + " " + wastepile(2) + "><snap dragged><drag " +
                  kReserve + " " + wastepile(1) + "><click " + kHand + "><snap waited><click " +
                  wastepile(3) + "><snap third><dclick " + wastepile(1) +
                  "><snap doubled><rclick " + kReserve + "><snap right>",
              "n<snap deal><up><snap held><right><down><snap put><left><up><right><right><down>"
              "<snap dragged><left><left><left><up><right><up><snap waited><right><right><right>"
              "<down><snap third><left><left>f<snap doubled><left><left>f<snap right>");
  const e2e::Run refused =
      dir_.run("FROG.EXE", options("n<drag " + kReserve + " " + wastepile(1) + ">"));
  EXPECT_TRUE(refused.has_event(R"(text 6 10 "The reserve may")")) << "the game's own complaint";
}

TEST_F(FrogMouse, TheLegendsItemsTypeTheirKeysAndNothingElseDoesAnything) {
  expect_same("n<click " + kNothing + "><click " + foundation(1) + "><dclick " + kNothing +
                  "><drag " + foundation(1) + " " + wastepile(1) + "><drag " + kHand + " " + kHand +
                  "><snap nothing><click " + kRightItem + "><snap right><click " + kLeftItem +
                  "><snap left><click " + kPickUpItem + "><snap up><click " + kRightItem +
                  "><click " + kPutDownItem + "><snap down><click " + kFoundationsItem +
                  "><snap f><click " + kQuitItem + "><snap menu>",
              "n<snap nothing><right><snap right><left><snap left><up><snap up><right><down>"
              "<snap down>f<snap f>q<snap menu>");
}

}  // namespace
