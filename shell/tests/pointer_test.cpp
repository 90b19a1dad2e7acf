// What gestures become on a small fixture table and on the shell's answer screens.
#include "pointer.h"

#include <gtest/gtest.h>

#include "key_cases.h"
#include "legend.h"
#include "shell.h"

namespace shell {
namespace {

using Kind = platform::Gesture::Kind;
using key_cases::extended;

const std::string kRight = extended(77);
const std::string kLeft = extended(75);

constexpr Place kHand{PlaceKind::Hand, 1};
constexpr Place kWaste{PlaceKind::Wastepile, 1};
constexpr Place kFoundation1{PlaceKind::Foundation, 1};
constexpr Place kFoundation2{PlaceKind::Foundation, 2};
constexpr Place kColumn1{PlaceKind::Tableau, 1};
constexpr Place kColumn2{PlaceKind::Tableau, 2};
constexpr Place kColumn3{PlaceKind::Tableau, 3};
constexpr Place kColumn4{PlaceKind::Tableau, 4};

// A place's rectangle: ten pixels square, from (x, y).
PlaceRect at(Place place, int x, int y) {
  return {place, {x, y, x + 9, y + 9}};
}

// A table of places in a row at y 0 and a row at y 20, a legend line below, and plays chosen
// so that each kind of click has its place: column 1 goes to a foundation or to column 2, the
// wastepile has one play, column 2 has two (sharing the way there and the pick-up), column 3
// none.
class FixtureGame : public Game {
 public:
  FixtureGame() {
    places_ = {at(kHand, 0, 0),         at(kWaste, 20, 0),   at(kFoundation1, 40, 0),
               at(kFoundation2, 60, 0), at(kColumn1, 0, 20), at(kColumn2, 20, 20),
               at(kColumn3, 40, 20),    at(kColumn4, 60, 20)};
    buttons_ = {{cell_rect(20, 1, 11), "N"}, {cell_rect(21, 1, 6), "Q"}};
    plays_ = {{PlayKind::Turn, kHand, kWaste, 0, "N"},
              {PlayKind::Move, kColumn1, kColumn2, 101, "m12"},
              {PlayKind::Move, kColumn1, kFoundation2, 101, "f1"},
              {PlayKind::Move, kWaste, kColumn4, 102, "w4"},
              {PlayKind::Move, kColumn2, kColumn3, 103, kRight + kRight + "P" + kLeft + "D"},
              {PlayKind::Move, kColumn2, kColumn4, 103, kRight + kRight + "P" + kRight + "D"}};
  }
  void prepare(Shell&) override {}
  void deal(Shell&) override {}
  void write_counts(const Shell&) const override {}
  bool won() const override { return false; }
  KeyResult play_key(Shell&, const Text&) override { return {}; }
  MessageLines message(Integer) const override { return {}; }

  std::vector<PlaceRect> places(const Shell&) const override { return places_; }
  std::vector<Button> buttons(const Shell&) const override { return buttons_; }
  void plays(std::vector<Play>& out) const override { out = plays_; }
  // A listed play's own keys; two board cells marked in turn ("c<from>x<to>x"); a card from one
  // column to another picked up and put down; any other pair "<from kind><from index>-<to
  // kind><to index>".
  Keys keys_for(Place from, Place to) const override {
    for (const Play& play : plays_) {
      if (play.from == from && play.to == to) return play.keys;
    }
    if (from.kind == PlaceKind::Cell && to.kind == PlaceKind::Cell)
      // Appended: GCC 12 at -O3 takes "c" put in front of a temporary for an overlapping copy.
      return std::string("c").append(std::to_string(from.index)).append("x") +
             std::to_string(to.index) + "x";
    if (from.kind == PlaceKind::Tableau && to.kind == PlaceKind::Tableau) {
      // The cursor walked right from before column 1, P, walked to the target, D.
      Keys keys;
      for (int i = 0; i < from.index; ++i) keys += kRight;
      keys += "P";
      for (int i = from.index; i != to.index; i += to.index > from.index ? 1 : -1)
        keys += to.index > from.index ? kRight : kLeft;
      return keys += "D";
    }
    return std::to_string(static_cast<int>(from.kind)) + std::to_string(from.index) + "-" +
           std::to_string(static_cast<int>(to.kind)) + std::to_string(to.index);
  }

  std::vector<PlaceRect> places_;
  std::vector<Button> buttons_;
  std::vector<Play> plays_;
};

platform::Gesture click(int x, int y) {
  return {Kind::Click, x, y, x, y};
}
platform::Gesture double_click(int x, int y) {
  return {Kind::DoubleClick, x, y, x, y};
}
platform::Gesture right_click(int x, int y) {
  return {Kind::RightClick, x, y, x, y};
}
platform::Gesture drag(int x1, int y1, int x2, int y2) {
  return {Kind::Drag, x1, y1, x2, y2};
}

// One gesture and the keys it must become; `name` says what it shows.
struct Step {
  platform::Gesture gesture;
  Keys keys;
};
struct Scenario {
  const char* name;
  std::vector<Step> steps;
};

class PointerTest : public testing::Test {
 protected:
  void run(const Scenario& scenario) {
    Pointer pointer;
    pointer.show_table();
    for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
      const Step& step = scenario.steps[i];
      EXPECT_EQ(pointer.keys(step.gesture, game_, shell_), step.keys)
          << scenario.name << ", gesture " << i + 1;
    }
  }
  FixtureGame game_;
  GameValues values_{};
  Shell shell_{values_, game_};
};

TEST_F(PointerTest, AClickPlaysItsPlacesObviousPlayOrSelectsItForTheNextClick) {
  const Scenario scenarios[] = {
      {"to a foundation before any other play", {{click(5, 25), "f1"}}},
      {"the only play from there", {{click(25, 5), "w4"}}},
      {"the hand turns", {{click(5, 5), "N"}}},
      {"a legend line types its key", {{click(3, 155), "N"}, {click(40, 163), "Q"}}},
      {"past the end of a legend line", {{click(88, 155), ""}}},
      {"nothing there", {{click(15, 15), ""}, {click(319, 199), ""}}},
      {"a place no play leaves from, where the hand does not land", {{click(45, 25), ""}}},
      {"several plays: the keys they share, then the target completes it",
       {{click(25, 25), kRight + kRight + "P"},
        {click(65, 25), kRight + kRight + "P" + kRight + "D"}}},
      {"click-to-move types a refused pair all the same",
       {{click(25, 25), kRight + kRight + "P"}, {click(45, 5), "32-21"}}},
      {"a click on the selected place ends the selection",
       {{click(25, 25), kRight + kRight + "P"}, {click(25, 25), ""}, {click(65, 25), ""}}},
      {"a click on nothing ends the selection",
       {{click(25, 25), kRight + kRight + "P"}, {click(15, 15), ""}, {click(5, 25), "f1"}}},
      {"a legend line ends the selection",
       {{click(25, 25), kRight + kRight + "P"}, {click(3, 155), "N"}, {click(5, 25), "f1"}}},
      {"the hand is no target: it turns and ends the selection",
       {{click(25, 25), kRight + kRight + "P"}, {click(5, 5), "N"}, {click(65, 25), ""}}},
  };
  for (const Scenario& scenario : scenarios) run(scenario);
}

TEST_F(PointerTest, DragsDoubleClicksAndRightClicksBecomeTheKeysOfTheirMove) {
  const Scenario scenarios[] = {
      {"a drag is its pair's keys", {{drag(5, 25, 25, 25), "m12"}}},
      {"a drag the rules refuse is typed anyway",
       {{drag(5, 25, 45, 25), kRight + "P" + kRight + kRight + "D"}}},
      {"a drag let go where it was taken", {{drag(5, 25, 8, 28), ""}}},
      {"a drag from or to nothing", {{drag(15, 15, 25, 25), ""}, {drag(5, 25, 15, 15), ""}}},
      {"a drag ends a selection",
       {{click(25, 25), kRight + kRight + "P"},
        {drag(5, 5, 45, 25), "01-33"},
        {click(65, 25), ""}}},
      {"a right-click plays to a foundation", {{right_click(5, 25), "f1"}}},
      {"a right-click where no foundation takes the card: the first one's keys",
       {{right_click(45, 25), "33-21"}}},
      {"a right-click on nothing", {{right_click(15, 15), ""}}},
      {"a double-click on its own plays to a foundation", {{double_click(45, 25), "33-21"}}},
      {"a double-click whose first press did the only play does nothing more",
       {{click(25, 5), "w4"}, {double_click(26, 6), ""}}},
      {"a double-click whose first press selected plays to a foundation",
       {{click(25, 25), kRight + kRight + "P"}, {double_click(25, 25), "32-21"}}},
      {"a double-click apart from the click before it is on its own",
       {{click(25, 5), "w4"}, {double_click(5, 25), "f1"}}},
  };
  for (const Scenario& scenario : scenarios) run(scenario);
}

TEST_F(PointerTest, TheHandsTurnAndRedealAreItsOwnAndWhereTheTurnedCardShows) {
  // Golf's way: no hand is drawn, and its cards are turned onto the foundation.
  game_.places_ = {at(kFoundation1, 40, 0), at(kColumn1, 0, 20), at(kColumn2, 20, 20)};
  game_.plays_ = {{PlayKind::Turn, kHand, kFoundation1, 0, "N"},
                  {PlayKind::Move, kColumn1, kFoundation1, 101, "f"}};
  run({"the foundation turns the hand", {{click(45, 5), "N"}, {click(5, 25), "f"}}});
  // Grand Duchess's way: the turn deals onto a tableau pile, the redeal starts from one; a
  // click there is no turn and no redeal.
  game_.plays_ = {{PlayKind::Turn, kHand, kColumn1, 0, "n"},
                  {PlayKind::Redeal, kColumn2, kHand, 0, "r"}};
  run({"a pile is no place of the turn", {{click(5, 25), ""}, {click(25, 25), ""}}});
  // Canfield's way: the emptied hand is redealt from the wastepile.
  game_.places_ = {at(kHand, 0, 0), at(kWaste, 20, 0)};
  game_.plays_ = {{PlayKind::Redeal, kWaste, kHand, 0, "r"},
                  {PlayKind::Move, kWaste, kColumn4, 102, "w4"}};
  run({"the hand redeals, the wastepile plays its card",
       {{click(5, 5), "r"}, {click(25, 5), "w4"}}});
  game_.plays_.clear();
  run({"with no turn left, nothing", {{click(45, 5), ""}, {click(5, 5), ""}}});
}

TEST_F(PointerTest, APairIsAPlayOfBothItsCards) {
  // Monte Carlo's way: a pair is listed once, from its earlier card to its later one.
  const auto cell = [](int index) {
    return Place{PlaceKind::Cell, static_cast<std::int16_t>(index)};
  };
  game_.places_ = {at(cell(1), 0, 0), at(cell(2), 20, 0), at(cell(3), 40, 0), at(cell(4), 60, 0)};
  game_.plays_ = {{PlayKind::Pair, cell(1), cell(2), 101, "c1x2x"},
                  {PlayKind::Pair, cell(1), cell(3), 101, "c1x3x"},
                  {PlayKind::Pair, cell(2), cell(4), 102, "c2x4x"}};
  run({"the later card of its only pair", {{click(45, 5), "c1x3x"}}});
  run({"a card of two pairs, one each way: marked, then the partner",
       {{click(25, 5), "c2x"}, {click(5, 5), "c2x1x"}}});
  run({"the earlier card of two pairs", {{click(5, 5), "c1x"}, {click(45, 5), "c1x3x"}}});
}

TEST_F(PointerTest, ASelectionEndsWithAKeyThatChangedTheCards) {
  Pointer pointer;
  pointer.show_table();
  EXPECT_EQ(pointer.keys(click(25, 25), game_, shell_), kRight + kRight + "P");
  pointer.end_selection();
  EXPECT_EQ(pointer.keys(click(65, 25), game_, shell_), "");
  EXPECT_EQ(pointer.keys(click(5, 25), game_, shell_), "f1");
}

TEST_F(PointerTest, AnswerScreensTakeOnlyAClick) {
  Pointer pointer;
  pointer.show_answers({{{cell_rect(7, 12, 11), "Y"}}, "N"});
  EXPECT_EQ(pointer.keys(click(90, 50), game_, shell_), "Y");
  EXPECT_EQ(pointer.keys(click(5, 25), game_, shell_), "N") << "a place of the table is hidden";
  EXPECT_EQ(pointer.keys(right_click(90, 50), game_, shell_), "");
  EXPECT_EQ(pointer.keys(double_click(90, 50), game_, shell_), "");
  EXPECT_EQ(pointer.keys(drag(90, 50, 91, 50), game_, shell_), "");
  EXPECT_TRUE(pointer.takes(0, 0, game_, shell_));

  pointer.show_answers({{{cell_rect(7, 12, 11), "S"}}, ""});
  EXPECT_EQ(pointer.keys(click(0, 0), game_, shell_), "");
  EXPECT_FALSE(pointer.takes(0, 0, game_, shell_));
  EXPECT_TRUE(pointer.takes(90, 50, game_, shell_));
}

TEST_F(PointerTest, TheSecondPressOfADoubleClickOnAMenuLineIsLostWithTheMenu) {
  Pointer pointer;
  pointer.show_answers({{{{0, 20, 99, 29}, "N"}}, ""});
  EXPECT_EQ(pointer.keys(click(5, 25), game_, shell_), "N");
  // The menu dealt anew; the second press lands on the new table's column 1.
  pointer.show_table();
  EXPECT_EQ(pointer.keys(double_click(5, 25), game_, shell_), "");
  EXPECT_EQ(pointer.keys(double_click(5, 25), game_, shell_), "f1") << "one that is its own";
}

TEST_F(PointerTest, ThePointerTakesPlacesAndLegendLinesOnTheTable) {
  Pointer pointer;
  pointer.show_table();
  EXPECT_TRUE(pointer.takes(5, 25, game_, shell_));
  EXPECT_TRUE(pointer.takes(3, 155, game_, shell_));
  EXPECT_FALSE(pointer.takes(15, 15, game_, shell_));
}

}  // namespace
}  // namespace shell
