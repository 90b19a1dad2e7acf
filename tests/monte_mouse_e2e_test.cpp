// MONTE.EXE played with the pointer, headless: each gesture gives the screens of the keys a
// player would type for it.
#include <gtest/gtest.h>

#include <string>

#include "headless_run.h"
#include "known_deck.h"
#include "same_screens.h"

namespace {

using same_screens::point;

// Monte Carlo's board: place (row, column) from (40 column - 30, 36 row - 28), in reading order
// from 1 to 25; the legend's "N Next cards" on row 20 from column 28 (cells of 8 x 8).
std::string cell(int place) {
  const int row = (place - 1) / 5 + 1, column = (place - 1) % 5 + 1;
  return point(40 * column - 30 + 17, 36 * row - 28 + 14);
}
const std::string kNextCardsItem = point(8 * 27 + 4, 8 * 19 + 4);
const std::string kNothing = point(20, 190);

class MonteMouse : public testing::Test {
 protected:
  MonteMouse() { dir_.write("VIDEOCFG.DAT", "COLB\r\n"); }
  // Aces on places 1, 2 and 7 (each a neighbour of the others), twos on 3 and 4; no other pair
  // on the board.
  e2e::RunOptions options(std::string keys) const {
    return {
        .keys = std::move(keys),
        .random = known_deck::shuffle_numbers(
            known_deck::DeckPlan().at(1, 101).at(2, 201).at(3, 102).at(4, 202).at(7, 301).cards())};
  }
  e2e::GameDirectory dir_;
};

TEST_F(MonteMouse, EachKindOfPlaceGivesTheScreensOfItsKeys) {
  // The first ace has two partners: a click marks it and a click on the second ace takes the
  // pair. A click on the later two of its only pair takes that pair. The third ace has no
  // partner left. A drag of the three onto the seven below it is refused at the second mark;
  // the legend closes up; double- and right-clicks find no foundation.
  same_screens::expect_same(
      dir_, "MONTE.EXE",
      options("n<snap deal><click " + cell(1) + "><snap marked><click " + cell(2) +
              "><snap pair><click " + cell(4) + "><snap later><click " + cell(7) + "><click " +
              kNothing + "><snap nothing><drag " + cell(5) + " " + cell(10) +
              "><snap refused><click " + kNextCardsItem + "><snap closed><dclick " + cell(3) +
              "><rclick " + cell(3) + "><snap no_foundation>"),
      options("n<snap deal>x<snap marked><right>x<snap pair><right>x<right>x<snap later>"
              "<snap nothing><right>x<down>x<snap refused>n<snap closed><snap no_foundation>"));
}

}  // namespace
