// Frog's screen: the deal, the counts, and what each command did, drawn in the order it shows.
#include "frog_game.h"

#include <string_view>

#include "frog_messages.h"
#include "frog_tuning.h"
#include "legend.h"
#include "solver/hint_choice.h"
#include "solver/table_solver.h"

namespace frog {
namespace {

// Keeps the screen in step with the table: deal paints the whole layout, and after that each key
// repaints just the parts it changed. play_key copies the table, lets command work out the
// outcome, stores the new table and passes the old one with the Move to draw, so the drawing
// methods read table_ as it stands after the move. prepare has to run before any drawing, because
// it fills the slot positions and the word lists used for a held card's name. Questions about
// plays, state keys and solving go to FrogRules and draw nothing.
constexpr Integer kCardRight = 33, kCardBottom = 27;  // a card covers x to x + 33, y to y + 27
constexpr int kLineColour = 1;
// The pointer stands over its pile's slot; erasing it blanks the box its lit pixels lie in.
constexpr Integer kPointerOffsetX = 13, kPointerY = 48;
constexpr Integer kPointerRight = 6, kPointerBottom = 5;
// Row 16 names the held card from column 18, after "You are holding ".
constexpr int kHeldRow = 16, kHeldColumn = 18;
// The twelve blanks cover the longest card name, the queen of diamonds.
constexpr char kNoCardsHeld[] = "no cards.            ";
constexpr int kCountRow = 13;

// The key legend: each row is written at once from column 2, its items at their columns.
constexpr int kLegendColumn = 2;
// draw_layout writes just the rows listed here, so a legend item given another row would get a
// button but no text.
constexpr std::array<int, 2> kLegendRows = {19, 20};
using Item = shell::LegendItem;
using shell::ShellState;
constexpr std::array<Item, 6> kLegend = {{
    {19, 2, "", &ShellState::arrow_left, " Move left", shell::kLeftKey},
    {19, 15, "", &ShellState::arrow_up, " Pick up", shell::kUpKey},
    {19, 26, "", nullptr, "Q Quit", kQuitKey},
    {20, 2, "", &ShellState::arrow_right, " Move right", shell::kRightKey},
    {20, 15, "", &ShellState::arrow_down, " Put down", shell::kDownKey},
    {20, 26, "", nullptr, "F Foundations", kFoundationKey},
}};

void write_at(int row, int column, const Text& text) {
  platform::locate(row, column);
  platform::write_text(text);
}

void write_line_at(int row, int column, const Text& text) {
  platform::locate(row, column);
  platform::write_line(text);
}

}  // namespace

void FrogGame::prepare(shell::Shell&) {
  // Slots are 39 apart and a card reaches 33 beyond its x. Slot 2 starts at 39 * 2 - 32 = 46 and
  // ends at 79, between the vertical lines at 43 and 82; slot 8 starts at 280 and ends at 313,
  // inside the frame at 318.
  for (int s = 1; s <= kFoundations; ++s) slot_x_[s] = static_cast<Integer>(39 * s - 32);
  foundation_y_ = 10;
  pile_y_ = 55;
  rank_words_ = shell::kRankWords;
  suit_names_ = shell::kSuitNames;
}

void FrogGame::draw_layout(const shell::Shell& shell) const {
  platform::clear_screen();
  platform::draw_box(2, 1, 318, 170, kLineColour);
  platform::draw_line(3, 43, 317, 43, kLineColour);
  platform::draw_line(3, 113, 317, 113, kLineColour);
  platform::draw_line(3, 135, 317, 135, kLineColour);
  platform::draw_line(43, 44, 43, 112, kLineColour);
  platform::draw_line(82, 44, 82, 112, kLineColour);
  write_at(9, 36, "FROG");
  write_at(12, 2, "Res.");
  write_at(12, 7, "Hand");
  write_at(12, 18, "Wastepiles");
  write_at(12, 35, "Score");
  write_at(kHeldRow, 2, "You are holding ");
  write_at(kHeldRow, kHeldColumn, "no card.");
  for (const int row : kLegendRows) {
    Text line;
    for (const Item& item : kLegend) {
      if (item.row != row) continue;
      // Pads the row with blanks up to the item's column: an item at column 15 begins after 13
      // characters, as the row starts at column 2. resize would also cut text that ran past that
      // point, so a row's items must stand in column order and be short enough.
      line.resize(static_cast<std::size_t>(item.column - kLegendColumn), ' ');
      line += shell::legend_text(shell.state(), item);
    }
    write_at(row, kLegendColumn, line);
  }
}

std::vector<shell::PlaceRect> FrogGame::places(const shell::Shell&) const {
  std::vector<shell::PlaceRect> out;
  const auto at = [&](shell::Place place, Integer x, Integer y) {
    out.push_back({place, {x, y, x + kCardRight, y + kCardBottom}});
  };
  // Piles and foundations share the slots' x positions and differ in y alone, so pile 3 lies below
  // foundation 3.
  for (Integer p = 1; p <= kPiles; ++p) at(place_of_pile(p), slot_x_[p], pile_y_);
  for (Integer f = 1; f <= kFoundations; ++f) {
    at({shell::PlaceKind::Foundation, static_cast<std::int16_t>(f)}, slot_x_[f], foundation_y_);
  }
  return out;
}

std::vector<shell::Button> FrogGame::buttons(const shell::Shell&) const {
  return shell::legend_buttons(kLegend);
}

std::string FrogGame::table_key() const {
  std::string key;
  FrogRules::state_key(table_, key);
  return key;
}

void FrogGame::draw_pointer(const shell::Shell& shell) const {
  // Reads the pile from table_, so the table must already hold the new pointer position.
  shell.draw_arrow_image(slot_x_[table_.selected_pile] + kPointerOffsetX, kPointerY);
}

// Takes the pile as an argument because table_ has moved on by the time the old pointer is erased.
// For the hand the box runs from 59 to 65 and from 48 to 53, which ends above the cards at 55.
void FrogGame::erase_pointer(Integer pile) const {
  const Integer x = slot_x_[pile] + kPointerOffsetX;
  platform::fill_box(x, kPointerY, x + kPointerRight, kPointerY + kPointerBottom, 0);
}

void FrogGame::draw_empty_pile(Integer p) const {
  const Integer x = slot_x_[p];
  platform::fill_box(x, pile_y_, x + kCardRight, pile_y_ + kCardBottom, 0);
  // The outline comes after the fill, which covers the same edges and would wipe it out.
  platform::draw_box(x, pile_y_, x + kCardRight, pile_y_ + kCardBottom, kLineColour);
}

void FrogGame::deal(shell::Shell& shell) {
  shell::Deck deck = shell.deck();  // the deal may close a gap in it
  const std::vector<DealtAce> aces = frog::deal(deck, table_);
  draw_layout(shell);
  for (int f = 1; f <= kFoundations; ++f) {
    platform::draw_box(slot_x_[f], foundation_y_, slot_x_[f] + kCardRight,
                       foundation_y_ + kCardBottom, kLineColour);
  }
  for (int p = kHand; p <= kPiles; ++p) {
    platform::draw_box(slot_x_[p], pile_y_, slot_x_[p] + kCardRight, pile_y_ + kCardBottom,
                       kLineColour);
  }
  for (const DealtAce& ace : aces) shell.put_card(ace.card, slot_x_[ace.foundation], foundation_y_);
  // The reserve has a top card after any deal: even if all eight aces of the two packs were among
  // its 13 cards, five would remain.
  shell.put_card(table_.pile[kReserve][table_.pile_count[kReserve]], slot_x_[kReserve], pile_y_);
  draw_pointer(shell);
  // turn changes table_ while the argument is worked out, and its card is then painted over the
  // hand's empty outline.
  draw_turned(shell, frog::turn(table_, table_.deck));
}

void FrogGame::draw_turned(const shell::Shell& shell, Integer card) const {
  // 0 means that no card was turned up, and the slot keeps what was last drawn there.
  if (card != 0) shell.put_card(card, slot_x_[kHand], pile_y_);
}

void FrogGame::write_counts(const shell::Shell&) const {
  // The texts are padded to three columns, so a shorter count covers a longer one: going from 10
  // to 9 leaves no stray digit.
  write_line_at(kCountRow, 2, count_text(reserve_count(table_)));
  write_line_at(kCountRow, 7, count_text(hand_count(table_)));
  write_line_at(kCountRow, 20, count_text(wastepile_total(table_)));
  write_line_at(kCountRow, 36, count_text(score(table_)));
}

bool FrogGame::won() const {
  return score(table_) == kWinningScore;
}

shell::KeyResult FrogGame::play_key(shell::Shell& shell, const Text& key) {
  // draw needs the old pointer position after table_ has been replaced. When a command is refused
  // the outcome's table equals this copy and its move is Nothing, so nothing is redrawn.
  const FrogTable before = table_;
  const Outcome outcome = command(before, key);
  table_ = outcome.table;
  draw(shell, before, outcome.move);
  return {outcome.refusal, outcome.next};
}

void FrogGame::draw_pick_up(const shell::Shell& shell, Integer card) const {
  write_line_at(kHeldRow, kHeldColumn, held_card_name(card, rank_words_, suit_names_));
  const Integer x = slot_x_[kHand];
  const Integer card_colour = shell.state().card_colour;
  // The face of the lifted card is blanked before the back or the outline takes its place.
  platform::fill_box(x, pile_y_, x + kCardRight, pile_y_ + kCardBottom, 0);
  // The hand's outline takes the card colour; a card back shows while cards remain face down.
  if (table_.next_card < kHandUsedUp) {
    // next_card already points past the held card. Once card 104 has been turned up it is 105, so
    // lifting that last card shows a bare outline.
    shell.draw_card_back(x, pile_y_, card_colour);
  } else {
    platform::draw_box(x, pile_y_, x + kCardRight, pile_y_ + kCardBottom, card_colour);
  }
}

void FrogGame::draw(const shell::Shell& shell, const FrogTable& before, const Move& move) const {
  switch (move.kind) {
    case Move::Kind::Nothing:
      break;
    case Move::Kind::Pointer:
      erase_pointer(before.selected_pile);
      draw_pointer(shell);
      break;
    case Move::Kind::PickUp:
      draw_pick_up(shell, move.held);
      break;
    case Move::Kind::PutDown:
      write_at(kHeldRow, kHeldColumn, kNoCardsHeld);
      // Serves both endings of a put-down: the pile is the hand when the card goes back, otherwise
      // a wastepile. In the first case turned is 0 and the next line draws nothing.
      shell.put_card(move.put.card, slot_x_[move.put.pile], pile_y_);
      draw_turned(shell, move.turned);
      break;
    case Move::Kind::Foundation: {
      const FoundationPlay& play = move.play;
      shell.put_card(play.card, slot_x_[play.foundation], foundation_y_);
      if (play.emptied) {
        // The slot is cleared first and then a newly turned hand card, if there is one, is drawn
        // over it. For an emptied reserve or wastepile turned is 0, so the outline stays.
        draw_empty_pile(play.pile);
        draw_turned(shell, move.turned);
      } else {
        // pile_count was already lowered by the play, so this is the card that lay beneath the one
        // played.
        shell.put_card(table_.pile[play.pile][table_.pile_count[play.pile]], slot_x_[play.pile],
                       pile_y_);
      }
      break;
    }
  }
}

shell::MessageLines FrogGame::message(Integer code) const {
  return message_lines(code);
}

shell::solver::TableSolver FrogGame::solver_for_table() const {
  return shell::solver::table_solver<FrogRules>(table_);
}

shell::solver::TableSolver FrogGame::solver_for_deck(const shell::Deck& deck) const {
  return shell::solver::deck_solver<FrogRules>(deck);
}

shell::solver::Hint FrogGame::hint(const shell::solver::Answer& answer) const {
  return shell::solver::choose_hint<FrogRules>(table_, answer);
}

}  // namespace frog
