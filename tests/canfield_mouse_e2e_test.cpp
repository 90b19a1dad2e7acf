// CANFIELD.EXE played with the pointer, headless: each gesture gives the screens of the keys a
// player would type for it.
#include <gtest/gtest.h>

#include <string>

#include "headless_run.h"
#include "known_deck.h"
#include "same_screens.h"

namespace {

using same_screens::point;

// Canfield's table as drawn: pile p (the hand 1, the wastepile 2, the reserve 3, the tableau 4
// to 7) from x 40 p - 36, y 11; the foundation of suit s at (284, 33 s + 14); the legend from
// row 11, column 2 (cells of 8 x 8).
std::string pile(int p) {
  return point(40 * p - 36 + 17, 20);
}
const std::string kHand = pile(1), kWastepile = pile(2), kReserve = pile(3);
std::string tableau(int t) {
  return pile(3 + t);
}
std::string foundation(int suit) {
  return point(284 + 17, 33 * suit + 14 + 14);
}
std::string legend_line(int row) {
  return point(8 + 4, 8 * (row - 1) + 4);
}
const std::string kNothing = point(160, 150);

class CanfieldMouse : public testing::Test {
 protected:
  CanfieldMouse() { dir_.write("VIDEOCFG.DAT", "COLB\r\n"); }
  // The cursor goes round the wastepile, the reserve and the tableau. The foundations start from
  // fives (the five of hearts dealt); the tableau: the five of
  // diamonds, the nine of clubs, the eight of hearts, the queen of spades; the wastepile's top
  // the jack of diamonds; the reserve's top the king of hearts, then the three of clubs.
  e2e::RunOptions options(std::string keys) const {
    return {.keys = std::move(keys),
            .random = known_deck::shuffle_numbers(known_deck::DeckPlan()
                                                      .at(12, 303)
                                                      .at(13, 113)
                                                      .at(14, 205)
                                                      .at(15, 309)
                                                      .at(16, 108)
                                                      .at(17, 412)
                                                      .at(18, 105)
                                                      .at(21, 211)
                                                      .cards())};
  }
  e2e::GameDirectory dir_;
};

TEST_F(CanfieldMouse, EachKindOfPlaceGivesTheScreensOfItsKeys) {
  // A click sends the five of diamonds to its foundation (the king comes from the reserve); a
  // drag puts the eight on the nine; a click plays the wastepile's jack on the queen; the three
  // refused on the king by a drag, with a click on the hand waiting through the complaint; a
  // double-click the foundation does not take; the legend's lines; clicks on nothing.
  same_screens::expect_same(
      dir_, "CANFIELD.EXE",
      options("n<snap deal><click " + tableau(1) + "><snap foundation><drag " + tableau(3) + " " +
              tableau(2) + "><snap moved><click " + kWastepile + "><snap jack><drag " + kReserve +
              " " + tableau(1) + "><click " + kHand + "><snap waited><dclick " + tableau(2) +
              "><snap refused><click " + legend_line(11) + "><snap left><click " + legend_line(16) +
              "><snap f><click " + kNothing + "><click " + foundation(1) + "><snap nothing>"),
      options("n<snap deal><right><right>f<snap foundation><right><right><up><left><down>"
              "<snap moved><right><right><right><up><left><down><snap jack>"
              "<right><right><up><right><down><left><down>n<snap waited>"
              "<right><right>f<snap refused><left><snap left>f<snap f><snap nothing>"));
}

}  // namespace
