// Golf's screen: the deal, the counts, and what each command did, drawn in the order it shows.
#include "golf_game.h"

#include "golf_layout.h"
#include "golf_messages.h"
#include "golf_plays.h"
#include "golf_tuning.h"
#include "solver/hint_choice.h"
#include "solver/table_solver.h"

namespace golf {
namespace {

// Shows one game of Golf and answers the shell's calls about it. A key goes through command(),
// which yields a new table and a record of the move; table_ is replaced first, then draw()
// repaints just the places that move touched, with the old table supplying where the arrow was.
// prepare() must run before deal(), because the drawing reads its coordinates from the arrays
// filled there. Plays, state keys, solvers and hints come from GolfRules.
constexpr int kLineColour = 1;

}  // namespace

void GolfGame::prepare(shell::Shell&) {
  // Both arrays count from 1 like the table's columns and depths: column 1 starts at x = 40 - 26 =
  // 14, column 2 at 54.
  for (int c = 1; c <= kColumns; ++c) column_x_[c] = column_x(c);
  for (int d = 1; d <= kDepths; ++d) row_y_[d] = row_y(d);
  rank_names_ = shell::kRankNames;
}

void GolfGame::draw_layout(const shell::Shell& shell) const {
  platform::clear_screen();
  platform::draw_box(3, 6, 297, 178, kLineColour);
  platform::draw_line(4, 132, 296, 132, kLineColour);
  platform::draw_line(4, 148, 123, 148, kLineColour);
  platform::draw_box(124, 132, 178, 178, kLineColour);
  const auto write_at = [](int row, int column, const Text& text) {
    platform::locate(row, column);
    platform::write_text(text);
  };
  write_at(18, 2, "GOLF Solitaire");
  write_at(20, 2, "Played....");
  write_at(21, 2, "In hand...");
  write_at(22, 2, "Score.....");
  for (const shell::LegendItem& item : kLegend)
    write_at(item.row, item.column, shell::legend_text(shell.state(), item));
}

void GolfGame::draw_cursor(const shell::Shell& shell, Integer column) const {
  shell.draw_arrow_image(column_x_[column] + kCursorOffsetX, kCursorY);
}

void GolfGame::deal(shell::Shell& shell) {
  golf::deal(shell.deck(), table_);
  // This clears the screen, so it has to come before the cards and the arrow.
  draw_layout(shell);
  // The cards go down in the order they are dealt, each row overlapping the one above.
  for (int d = 1; d <= kDepths; ++d) {
    for (int c = 1; c <= kColumns; ++c)
      shell.put_card(table_.tableau[c][d], column_x_[c], row_y_[d]);
  }
  // The rules carry the foundation on as a rank alone, so the card to show is read from the dealt
  // deck.
  shell.put_card(table_.deck[kFoundationPosition], kFoundationX, kFoundationY);
  draw_cursor(shell, table_.cursor_column);
}

void GolfGame::write_counts(const shell::Shell&) const {
  // Each number's leading blank covers the last dot of its label.
  platform::locate(20, 11);
  // The three numbers add up to kCardsPerPack, since played() is whatever the other two leave.
  platform::write_number(played(table_));
  platform::locate(21, 11);
  platform::write_number(in_hand(table_));
  platform::locate(22, 11);
  platform::write_number(score(table_));
}

bool GolfGame::won() const {
  // Empty columns are enough; cards may still be left in the hand.
  return score(table_) == 0;
}

shell::KeyResult GolfGame::play_key(shell::Shell& shell, const Text& key) {
  // The copy outlives the assignment to table_ below, so draw() can compare the table before the
  // key with the one after it.
  const GolfTable before = table_;
  const Outcome outcome = command(before, key);
  table_ = outcome.table;
  draw(shell, before, outcome.move);
  return {outcome.refusal, outcome.next};
}

void GolfGame::draw(const shell::Shell& shell, const GolfTable& before, const Move& move) const {
  switch (move.kind) {
    case Move::Kind::Nothing:
      break;
    case Move::Kind::Cursor:
      // table_ already holds the new column, so the column the arrow leaves has to come from
      // before.
      draw_cursor(shell, before.cursor_column);
      draw_cursor(shell, table_.cursor_column);
      break;
    case Move::Kind::Foundation: {
      const Play& play = move.play;
      shell.put_card(play.card, kFoundationX, kFoundationY);
      // play.depth was recorded before the pile shrank, so it still names the place to erase.
      const Integer x = column_x_[play.column], y = row_y_[play.depth];
      platform::fill_box(x, y, x + kCardRight, y + kCardBottom, 0);
      // The erased card took the lower rows of the one above with it.
      if (table_.pile_count[play.column] > 0) {
        // Rows are 20 apart but a card reaches 27 down: erasing depth 2 (y 35 to 62) also wipes y
        // 35 to 42 of the card at depth 1 (y 15 to 42). A column just emptied has no card above to
        // restore.
        shell.put_card(table_.tableau[play.column][play.depth - 1], x, row_y_[play.depth - 1]);
      }
      break;
    }
    case Move::Kind::NextCard:
      shell.put_card(move.card, kFoundationX, kFoundationY);
      break;
  }
}

std::vector<shell::PlaceRect> GolfGame::places(const shell::Shell&) const {
  return golf::places(table_);
}

std::vector<shell::Button> GolfGame::buttons(const shell::Shell&) const {
  return shell::legend_buttons(kLegend);
}

void GolfGame::plays(std::vector<shell::Play>& out) const {
  GolfRules::plays(table_, out);
}

shell::Keys GolfGame::keys_for(shell::Place from, shell::Place to) const {
  return GolfRules::keys_for(table_, from, to);
}

std::string GolfGame::table_key() const {
  std::string key;
  GolfRules::state_key(table_, key);
  return key;
}

shell::MessageLines GolfGame::message(Integer code) const {
  // A refused command leaves the cards and the cursor alone, so until the next key table_ still
  // shows the column and rank the refusal was about.
  return message_lines(code, table_, rank_names_);
}

shell::solver::TableSolver GolfGame::solver_for_table() const {
  return shell::solver::table_solver<GolfRules>(table_);
}

shell::solver::TableSolver GolfGame::solver_for_deck(const shell::Deck& deck) const {
  return shell::solver::deck_solver<GolfRules>(deck);
}

shell::solver::Hint GolfGame::hint(const shell::solver::Answer& answer) const {
  return shell::solver::choose_hint<GolfRules>(table_, answer);
}

}  // namespace golf
