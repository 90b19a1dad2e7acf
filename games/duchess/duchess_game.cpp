// Grand Duchess's screen: the deal, the score, and what each command did, drawn in the order the
// player sees it happen.
#include "duchess_game.h"

#include <algorithm>
#include <string>

#include "duchess_messages.h"
#include "duchess_tuning.h"
#include "legend.h"
#include "solver/hint_choice.h"
#include "solver/table_solver.h"

namespace duchess {
namespace {

constexpr Integer kCardRight = 33, kCardBottom = 27;  // a card covers x to x + 33, y to y + 27
constexpr int kLineColour = 1;   // frames, dividers and the outline of an emptied pile
constexpr int kLabelColour = 3;  // empty foundations and the card back's outline
constexpr int kReserveSlot = 8;  // where the reserve lies face down
constexpr int kPointerRow = 10;
constexpr int kScoreRow = 9, kScoreColumn = 8;
constexpr int kRedealsRow = 8, kRedealsColumn = 9;
constexpr int kQuestionRow = 20, kQuestionColumn = 3;
constexpr std::string_view kQuestion = "Play Downward or Upward (D or U)? ";
// The bottom cursor stands this far right of its card and in the strip above the spread.
constexpr Integer kCursorOffsetX = 3, kCursorY = 161;
// Fills of the bottom strip reach past the screen's right edge, which cuts them off.
constexpr Integer kStripRight = 322;
// The only spread card and the cursor over it lie within these columns.
constexpr Integer kLoneCardLeft = 1, kLoneCardRight = 40;

// The key legend, each item written on its own, in this order.
using Item = shell::LegendItem;
using shell::ShellState;
constexpr std::array<Item, 9> kLegend = {{
    {16, 2, "", &ShellState::arrow_left, " Move left", shell::kLeftKey},
    {17, 2, "", &ShellState::arrow_right, " Move right", shell::kRightKey},
    {18, 2, "", nullptr, "N Next cards", kNextCardsKey},
    {16, 15, " ", nullptr, "F Foundations", kFoundationKey},
    {17, 15, " ", nullptr, "R Redeal cards", kRedealKey},
    {18, 15, " ", nullptr, "Q Quit", kQuitKey},
    {16, 30, " ", nullptr, "Arrow to:", ""},
    {17, 30, " ", &ShellState::arrow_up, " Top", shell::kUpKey},
    {18, 30, " ", &ShellState::arrow_down, " Bottom", shell::kDownKey},
}};

void write_at(int row, int column, std::string_view text) {
  platform::locate(row, column);
  platform::write_text(text);
}

// A number as the turtle-graphics strings take it: one blank, then the digits.
std::string number_text(int value) {
  std::string text(1, ' ');
  text += std::to_string(value);
  return text;
}

int pointer_column(Integer pile) {
  return 5 * pile - 2;
}

}  // namespace

void DuchessGame::prepare(shell::Shell&) {
  for (int s = 1; s <= kFoundations; ++s) slot_x_[s] = static_cast<Integer>(40 * s - 37);
  foundation_y_ = 10;
  tableau_y_ = 85;
  spread_y_ = 170;
  for (int k = 1; k <= kReserveCapacity; ++k) spread_x_[k] = static_cast<Integer>(15 * k - 11);
}

void DuchessGame::draw_layout(const shell::Shell& shell) const {
  platform::clear_screen();
  platform::draw_box(1, 7, 318, 50, kLineColour);
  platform::draw_box(1, 50, 318, 146, kLineColour);
  platform::draw_box(100, 50, 220, 67, kLineColour);
  platform::draw_line(160, 8, 160, 49, kLineColour);
  platform::draw_line(2, 118, 317, 118, kLineColour);
  write_at(6, 2, "Play downward");
  write_at(6, 22, "Play upward");
  write_at(kRedealsRow, 2, "Redeal:");
  write_at(8, 14, "GRAND  DUCHESS");
  write_at(kScoreRow, 2, "Score:");
  write_redeals();
  for (const Item& item : kLegend) {
    write_at(item.row, item.column, shell::legend_text(shell.state(), item));
  }
}

std::vector<shell::PlaceRect> DuchessGame::places(const shell::Shell&) const {
  return places_of(table_);
}

std::vector<shell::PlaceRect> DuchessGame::places_of(const DuchessTable& table) const {
  std::vector<shell::PlaceRect> out;
  const auto card_at = [](Integer x, Integer y) {
    return shell::Rect{x, y, x + kCardRight, y + kCardBottom};
  };
  for (int f = 1; f <= kFoundations; ++f) {
    out.push_back({{shell::PlaceKind::Foundation, static_cast<std::int16_t>(f)},
                   card_at(slot_x_[f], foundation_y_)});
  }
  for (Integer p = kFirstPile; p <= kLastPile; ++p) {
    out.push_back({tableau_place(p), card_at(slot_x_[p], tableau_y_)});
  }
  const Integer size = table.reserve_size;
  if (scavenging(table)) {
    // Each spread card shows up to where the next one covers it.
    for (Integer k = 1; k <= size; ++k) {
      shell::Rect rect = card_at(spread_x_[k], spread_y_);
      rect.right =
          k < size ? spread_x_[k + 1] - 1 : std::min(rect.right, shell::kGraphicsScreen.right);
      out.push_back({{shell::PlaceKind::Reserve, static_cast<std::int16_t>(k)}, rect});
    }
  } else if (size > 0) {
    out.push_back({{shell::PlaceKind::Reserve, 1}, card_at(slot_x_[kReserveSlot], tableau_y_)});
  }
  return out;
}

std::vector<shell::Button> DuchessGame::buttons(const shell::Shell&) const {
  return shell::legend_buttons(kLegend);
}

std::string DuchessGame::table_key() const {
  std::string key;
  DuchessRules::state_key(table_, key);
  return key;
}

void DuchessGame::draw_empty_foundations(const shell::Shell& shell) const {
  const shell::ShellState& state = shell.state();
  for (int f = 1; f <= kFoundations; ++f) {
    const Integer x = slot_x_[f];
    platform::draw_box(x, foundation_y_, x + kCardRight, foundation_y_ + kCardBottom, kLabelColour);
    // The suit where a card shows it, the rank it starts with one pixel in from the corner.
    platform::turtle("C3BM" + number_text(x + 17) + "," + number_text(foundation_y_ + 5) +
                     state.suit_glyphs[foundation_suit(f)]);
    platform::turtle("C3BM" + number_text(x + 1) + "," + number_text(foundation_y_ + 1) +
                     state.rank_glyphs[builds_down(f) ? kKing : kAce]);
  }
}

void DuchessGame::write_pointer(const shell::Shell& shell) const {
  write_at(kPointerRow, pointer_column(table_.selected_pile), shell.state().arrow_down);
}

void DuchessGame::erase_pointer(Integer pile) const {
  write_at(kPointerRow, pointer_column(pile), " ");
}

void DuchessGame::draw_bottom_cursor(const shell::Shell& shell, Integer position) const {
  shell.draw_arrow_image(spread_x_[position] + kCursorOffsetX, kCursorY);
}

void DuchessGame::write_counts(const shell::Shell&) const {
  platform::locate(kScoreRow, kScoreColumn);
  platform::write_number(score(table_));
}

void DuchessGame::write_redeals() const {
  platform::locate(kRedealsRow, kRedealsColumn);
  platform::write_number(table_.redeals);
}

void DuchessGame::deal(shell::Shell& shell) {
  start(table_, shell.deck());
  draw_layout(shell);
  draw_empty_foundations(shell);
  draw_group(shell, deal_group(table_.deck, table_));
  write_pointer(shell);
}

bool DuchessGame::won() const {
  return duchess::won(table_);
}

shell::KeyResult DuchessGame::play_key(shell::Shell& shell, const Text& key) {
  const DuchessTable before = table_;
  const Outcome outcome = command(before, key);
  table_ = outcome.table;
  draw(shell, before, outcome.move);
  return {outcome.refusal, outcome.next};
}

void DuchessGame::draw(const shell::Shell& shell, const DuchessTable& before,
                       const Move& move) const {
  switch (move.kind) {
    case Move::Kind::Nothing:
      break;
    case Move::Kind::Pointer:
      erase_pointer(before.selected_pile);
      write_pointer(shell);
      break;
    case Move::Kind::ReserveCursor:
      draw_bottom_cursor(shell, before.reserve_cursor);
      draw_bottom_cursor(shell, table_.reserve_cursor);
      break;
    case Move::Kind::ToReserve:
      erase_pointer(table_.selected_pile);
      draw_bottom_cursor(shell, table_.reserve_cursor);
      break;
    case Move::Kind::ToTableau:
      draw_bottom_cursor(shell, table_.reserve_cursor);
      write_pointer(shell);
      break;
    case Move::Kind::DealGroup:
      draw_group(shell, move.group);
      break;
    case Move::Kind::StartScavenging:
      draw_scavenging(shell);
      break;
    case Move::Kind::Redeal:
      draw_redeal(shell, move.group);
      break;
    case Move::Kind::Question:
      platform::tone(shell::kMessageToneHertz, shell::kMessageToneTicks);
      write_at(kQuestionRow, kQuestionColumn, kQuestion);
      break;
    case Move::Kind::TableauPlay:
      if (move.answered) write_at(kQuestionRow, kQuestionColumn, Text(kQuestion.size(), ' '));
      draw_tableau_play(shell, move.tableau);
      break;
    case Move::Kind::ReservePlay:
      if (move.answered) write_at(kQuestionRow, kQuestionColumn, Text(kQuestion.size(), ' '));
      draw_reserve_play(shell, move.reserve);
      break;
  }
}

void DuchessGame::draw_group(const shell::Shell& shell, const Group& group) const {
  // Each card goes over the pile's previous top card.
  for (int i = 0; i < group.pile_count; ++i) {
    const Integer p = group.piles[i];
    shell.put_card(table_.pile[p][table_.pile_size[p]], slot_x_[p], tableau_y_);
  }
  if (group.to_reserve) shell.draw_card_back(slot_x_[kReserveSlot], tableau_y_, kLabelColour);
}

void DuchessGame::draw_scavenging(const shell::Shell& shell) const {
  erase_pointer(table_.selected_pile);
  const Integer x = slot_x_[kReserveSlot];
  platform::fill_box(x, tableau_y_, x + kCardRight, tableau_y_ + kCardBottom, 0);
  // Left to right, so that each card covers all but the left edge of the one before.
  for (int k = 1; k <= table_.reserve_size; ++k)
    shell.put_card(table_.reserve[k], spread_x_[k], spread_y_);
  draw_bottom_cursor(shell, table_.reserve_cursor);
}

void DuchessGame::draw_redeal(const shell::Shell& shell, const Group& group) const {
  for (Integer p = kLastPile; p >= kFirstPile; --p) {
    platform::fill_box(slot_x_[p], tableau_y_, slot_x_[p] + kCardRight, tableau_y_ + kCardBottom,
                       0);
  }
  // The spread and the bottom cursor.
  platform::fill_box(spread_x_[1], kCursorY, kStripRight, spread_y_ + kCardBottom, 0);
  write_pointer(shell);
  write_redeals();
  draw_group(shell, group);
}

void DuchessGame::draw_tableau_play(const shell::Shell& shell, const TableauPlay& play) const {
  shell.put_card(play.card, slot_x_[play.foundation], foundation_y_);
  const Integer x = slot_x_[play.pile];
  if (table_.pile_size[play.pile] == 0) {
    platform::fill_box(x, tableau_y_, x + kCardRight, tableau_y_ + kCardBottom, 0);
    platform::draw_box(x, tableau_y_, x + kCardRight, tableau_y_ + kCardBottom, kLineColour);
  } else {
    shell.put_card(table_.pile[play.pile][table_.pile_size[play.pile]], x, tableau_y_);
  }
}

void DuchessGame::draw_reserve_play(const shell::Shell& shell, const ReservePlay& play) const {
  shell.put_card(play.card, slot_x_[play.foundation], foundation_y_);
  if (play.was_only_card) {
    // The card and the cursor over it; the tableau has the focus again.
    platform::fill_box(kLoneCardLeft, kCursorY, kLoneCardRight, spread_y_ + kCardBottom, 0);
    write_pointer(shell);
    return;
  }
  const Integer k = play.position;
  platform::fill_box(spread_x_[k], kCursorY, kStripRight, spread_y_ + kCardBottom, 0);
  // The card before the gap lost its right part to the fill, so it is drawn again whole.
  for (int j = k > 1 ? k - 1 : 1; j <= table_.reserve_size; ++j) {
    shell.put_card(table_.reserve[j], spread_x_[j], spread_y_);
  }
  draw_bottom_cursor(shell, table_.reserve_cursor);
}

shell::MessageLines DuchessGame::message(Integer code) const {
  return message_lines(code);
}

shell::solver::TableSolver DuchessGame::solver_for_table() const {
  return shell::solver::table_solver<DuchessRules>(table_);
}

shell::solver::TableSolver DuchessGame::solver_for_deck(const shell::Deck& deck) const {
  return shell::solver::deck_solver<DuchessRules>(deck);
}

shell::solver::Hint DuchessGame::hint(const shell::solver::Answer& answer) const {
  return shell::solver::choose_hint<DuchessRules>(table_, answer);
}

}  // namespace duchess
