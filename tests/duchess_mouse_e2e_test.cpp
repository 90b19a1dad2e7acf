// DUCHESS.EXE played with the pointer, headless: each gesture gives the screens of the keys a
// player would type for it.
#include <gtest/gtest.h>

#include <string>

#include "headless_run.h"
#include "known_deck.h"
#include "same_screens.h"

namespace {

using same_screens::point;

// Grand Duchess's table as drawn: slot s from x 40 s - 37; the foundations in slots 1 to 8 from
// y 10, the four piles in slots 3 to 6 and the face-down reserve in slot 8 from y 85; the legend's
// "N Next cards" on row 18 from column 2 (cells of 8 x 8).
int slot_x(int s) {
  return 40 * s - 37;
}
std::string pile(int t) {
  return point(slot_x(t + 2) + 17, 98);
}
std::string foundation(int f) {
  return point(slot_x(f) + 17, 24);
}
const std::string kReserve = point(slot_x(8) + 17, 98);
const std::string kNextCardsItem = point(12, 140);
const std::string kNothing = point(200, 50);

class DuchessMouse : public testing::Test {
 protected:
  DuchessMouse() { dir_.write("VIDEOCFG.DAT", "COLB\r\n"); }
  // The first group: the ace of hearts, the king of spades, the two and the three of hearts
  // on the piles, the four of hearts on the reserve.
  e2e::RunOptions options(std::string keys) const {
    return {.keys = std::move(keys),
            .random =
                known_deck::shuffle_numbers(known_deck::DeckPlan(2).at(1, 101).at(2, 413).cards())};
  }
  e2e::GameDirectory dir_;
};

TEST_F(DuchessMouse, EachKindOfPlaceGivesTheScreensOfItsKeys) {
  // A click plays the ace, a drag the king; the three refused by a drag onto the ace's
  // foundation, with a click on the two waiting through the complaint; the three by a
  // right-click; the legend's next cards; clicks on nothing and on the face-down reserve.
  same_screens::expect_same(
      dir_, "DUCHESS.EXE",
      options("n<snap deal><click " + pile(1) + "><snap ace><drag " + pile(2) + " " +
              foundation(4) + "><snap king><drag " + pile(4) + " " + foundation(5) + "><click " +
              pile(3) + "><snap waited><rclick " + pile(4) + "><snap three><click " +
              kNextCardsItem + "><snap next><click " + kNothing + "><click " + kReserve +
              "><dclick " + kNothing + "><drag " + kReserve + " " + foundation(1) +
              "><snap nothing>"),
      options("n<snap deal>f<snap ace><right>f<snap king><right><right>f<left>f<snap waited>"
              "<right>f<snap three>n<snap next><snap nothing>"));
  const e2e::Run refused =
      dir_.run("DUCHESS.EXE", options("nf<drag " + pile(4) + " " + foundation(5) + ">"));
  EXPECT_EQ(refused.events_starting("drag ").size(), 1u);
  EXPECT_EQ(refused.events_starting("drag ").front().find(" none"), std::string::npos);
  EXPECT_TRUE(refused.has_event(R"(text 6 10 "That card")")) << "the game's own complaint";
}

}  // namespace
