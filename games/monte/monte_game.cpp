// Monte Carlo's screen: the deal, the counts, and what each command did, drawn in the order the
// player sees it happen.
#include "monte_game.h"

#include "monte_layout.h"
#include "monte_messages.h"
#include "monte_plays.h"
#include "solver/hint_choice.h"
#include "solver/table_solver.h"

namespace monte {
namespace {

// Turns the state of a Monte Carlo table into pixels and passes the shell's questions on to the
// rules. A key goes through play_key(), which lets command() work out the new table, stores it and
// then draws just what the move changed. Frames around mismatched cards are left on screen for the
// complaint and taken off by after_message(), which relies on the stored move and on the marks
// still held in the table. prepare() has to come before any drawing of the board, because it fills
// the coordinates used throughout.
constexpr int kLineColour = 1;
constexpr int kMarkColour = 2;
constexpr std::uint16_t kMarkStyle = 0xFF00;  // dashes of eight pixels, gaps of eight
constexpr Integer kMismatchExtraSeconds = 1;  // the two frames stay on show a little longer

// The side panel.
constexpr int kPanelLeft = 210, kPanelTop = 8, kPanelRight = 318, kPanelBottom = 180;
constexpr int kTitleDividerY = 30, kCountsDividerY = 92;

void write_at(int row, int column, const Text& text) {
  platform::locate(row, column);
  platform::write_text(text);
}

}  // namespace

// Both arrays count from 1 like the board, so slot 0 stays unused. Columns 1 and 2 start at x = 10
// and 50, rows 1 and 2 at y = 8 and 44.
void MonteGame::prepare(shell::Shell&) {
  for (int c = 1; c <= kColumns; ++c) board_x_[c] = board_x(c);
  for (int r = 1; r <= kRows; ++r) board_y_[r] = board_y(r);
}

// Clears the whole screen, so it has to run before the cards and the cursor are drawn. The numbers
// beside the labels come separately, from write_counts().
void MonteGame::draw_layout(const shell::Shell& shell) const {
  platform::clear_screen();
  platform::draw_box(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, kLineColour);
  platform::draw_line(kPanelLeft + 1, kTitleDividerY, kPanelRight - 1, kTitleDividerY, kLineColour);
  platform::draw_line(kPanelLeft + 1, kCountsDividerY, kPanelRight - 1, kCountsDividerY,
                      kLineColour);
  write_at(3, kPanelColumn, "MONTE CARLO");
  write_at(kHandRow, kPanelColumn, "Hand:");
  write_at(kBoardRow, kPanelColumn, "Board:");
  write_at(kScoreRow, kPanelColumn, "Score:");
  // buttons() is built from this same kLegend, so a changed entry alters the text and its button
  // together.
  for (const shell::LegendItem& item : kLegend)
    write_at(item.row, item.column, shell::legend_text(shell.state(), item));
}

void MonteGame::draw_cursor(const shell::Shell& shell, const MonteTable& at) const {
  shell.draw_arrow_image(board_x_[at.cursor_col] + kCursorOffsetX,
                         board_y_[at.cursor_row] + kCursorOffsetY);
}

void MonteGame::deal(shell::Shell& shell) {
  // The qualifier is needed: inside the class a plain deal would find the member function and hide
  // the free one.
  monte::deal(shell.deck(), table_);
  draw_layout(shell);
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c)
      shell.put_card(table_.board[r][c], board_x_[c], board_y_[r]);
  }
  draw_cursor(shell, table_);
}

void MonteGame::write_counts(const shell::Shell&) const {
  platform::locate(kHandRow, kCountColumn);
  platform::write_number(hand_count(table_));
  platform::locate(kBoardRow, kCountColumn);
  platform::write_number(board_count(table_));
  platform::locate(kScoreRow, kCountColumn);
  platform::write_number(score(table_));
}

bool MonteGame::won() const {
  return monte::won(table_);
}

shell::KeyResult MonteGame::play_key(shell::Shell& shell, const Text& key) {
  // A copy of the old table is kept because table_ is replaced before drawing, and the drawing
  // needs the cursor's former place.
  const MonteTable before = table_;
  const Outcome outcome = command(before, key);
  table_ = outcome.table;
  last_move_ = outcome.move;
  draw(shell, before, outcome.move);
  // By now the move is on screen, so a frame belonging to a refused mark is already visible when
  // the caller learns of the refusal.
  return {outcome.refusal, outcome.next};
}

void MonteGame::draw(const shell::Shell& shell, const MonteTable& before, const Move& move) const {
  switch (move.kind) {
    case Move::Kind::Nothing:
      break;
    case Move::Kind::Cursor:
      // Nothing else in this case deals with the arrow at its old place, so the draw there has to
      // stay paired with the one at the new place.
      draw_cursor(shell, before);
      draw_cursor(shell, table_);
      break;
    case Move::Kind::Mark:
      draw_mark(shell, move.mark);
      break;
    case Move::Kind::NextCards:
      draw_next_cards(shell);
      break;
  }
}

// The dashes lie on the card's outermost pixels, not outside them: for row 1, column 1 the frame
// runs from (10, 8) to (43, 35). restore_frame() must cover exactly the same edge.
void MonteGame::draw_mark_frame(const Mark& mark) const {
  const int x = board_x_[mark.col], y = board_y_[mark.row];
  const int right = x + kCardRight, bottom = y + kCardBottom;
  platform::draw_line(x, y, right, y, kMarkColour, kMarkStyle);
  platform::draw_line(x, bottom, right, bottom, kMarkColour, kMarkStyle);
  platform::draw_line(x, y, x, bottom, kMarkColour, kMarkStyle);
  platform::draw_line(right, y, right, bottom, kMarkColour, kMarkStyle);
}

void MonteGame::restore_frame(const shell::Shell& shell, const Mark& mark) const {
  // The card is a solid block of the card colour, so its own edge is that colour again.
  const int x = board_x_[mark.col], y = board_y_[mark.row];
  platform::draw_box(x, y, x + kCardRight, y + kCardBottom, shell.state().card_colour);
}

// Fills the card's full rectangle, edges included, with colour 0. It changes only the screen; the
// board in table_ was already updated by command().
void MonteGame::remove_card(const Mark& mark) const {
  const int x = board_x_[mark.col], y = board_y_[mark.row];
  platform::fill_box(x, y, x + kCardRight, y + kCardBottom, 0);
}

// Reads the marks from table_ after the command, so the rules must leave both positions in place
// even when the pair has been removed.
void MonteGame::draw_mark(const shell::Shell& shell, MarkOutcome outcome) const {
  switch (outcome) {
    case MarkOutcome::NoCard:
      break;
    case MarkOutcome::FirstMarked:
      draw_mark_frame(table_.first_mark);
      break;
    case MarkOutcome::NotEqual:
    case MarkOutcome::NotAdjacent:
    case MarkOutcome::SamePlace:
      // The frames stay on show with the complaint; after_message restores them.
      draw_mark_frame(table_.second_mark);
      break;
    case MarkOutcome::Removed:
      // The second frame is shown first, then both frames go, then both cards. The order matters
      // only to the eye, as the fills cover everything drawn before them.
      draw_mark_frame(table_.second_mark);
      restore_frame(shell, table_.first_mark);
      restore_frame(shell, table_.second_mark);
      remove_card(table_.first_mark);
      remove_card(table_.second_mark);
      break;
  }
}

void MonteGame::after_message(shell::Shell& shell) {
  // A message can also follow a move that marked nothing, and then no frame is waiting to be taken
  // off.
  if (last_move_.kind != Move::Kind::Mark) return;
  switch (last_move_.mark) {
    case MarkOutcome::NotEqual:
      // The wait comes before the restoring, so unequal cards keep their frames for one more
      // second; cards that are not adjacent lose theirs at once.
      DELAY(kMismatchExtraSeconds);
      restore_frame(shell, table_.first_mark);
      restore_frame(shell, table_.second_mark);
      break;
    case MarkOutcome::NotAdjacent:
      restore_frame(shell, table_.first_mark);
      restore_frame(shell, table_.second_mark);
      break;
    case MarkOutcome::SamePlace:
      // Both marks are on one card here, so restoring its edge once is enough.
      restore_frame(shell, table_.second_mark);
      break;
    default:
      break;
  }
}

// Redraws everything because cards may have moved to other places. The cleared area runs from (9,
// 1) to (204, 180), which stops short of the side panel at x = 210.
void MonteGame::draw_next_cards(const shell::Shell& shell) const {
  // The whole board with the cursor's gap above its first row: cursor and frames go too.
  platform::fill_box(board_x_[1] - 1, board_y_[1] + kCursorOffsetY,
                     board_x_[kColumns] + kCardRight + 1, board_y_[kRows] + kCardBottom + 1, 0);
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      // Zero means an empty place, which the fill above has already left blank.
      if (table_.board[r][c] != 0) shell.put_card(table_.board[r][c], board_x_[c], board_y_[r]);
    }
  }
  // The fill wiped the old arrow, so a single draw is right here, unlike after a cursor move.
  draw_cursor(shell, table_);
}

std::vector<shell::PlaceRect> MonteGame::places(const shell::Shell&) const {
  return monte::places();
}

std::vector<shell::Button> MonteGame::buttons(const shell::Shell&) const {
  return shell::legend_buttons(kLegend);
}

void MonteGame::plays(std::vector<shell::Play>& out) const {
  MonteRules::plays(table_, out);
}

shell::Keys MonteGame::keys_for(shell::Place from, shell::Place to) const {
  return MonteRules::keys_for(table_, from, to);
}

std::string MonteGame::table_key() const {
  std::string key;
  MonteRules::state_key(table_, key);
  return key;
}

shell::MessageLines MonteGame::message(Integer code) const {
  return message_lines(code);
}

// Starts the solver from the cards as they lie now, whereas solver_for_deck() starts from a deck.
shell::solver::TableSolver MonteGame::solver_for_table() const {
  return shell::solver::table_solver<MonteRules>(table_);
}

shell::solver::TableSolver MonteGame::solver_for_deck(const shell::Deck& deck) const {
  return shell::solver::deck_solver<MonteRules>(deck);
}

shell::solver::Hint MonteGame::hint(const shell::solver::Answer& answer) const {
  return shell::solver::choose_hint<MonteRules>(table_, answer);
}

}  // namespace monte
