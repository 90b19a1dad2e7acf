// Grand Duchess's drawing and key loops: each command changes the table by the rules, then the
// screen, in the order the player sees it happen.
#include "duchess_game.h"

#include <string>

#include "duchess_messages.h"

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

void write_at(int row, int column, std::string_view text) {
  platform::locate(row, column);
  platform::write_text(text);
}

// A number as the turtle-graphics strings take it: one blank, then the digits.
std::string number_text(int value) {
  return " " + std::to_string(value);
}

int pointer_column(Integer pile) {
  return 5 * pile - 2;
}

}  // namespace

void DuchessGame::prepare(shell::Shell&) {
  for (int s = 1; s <= kFoundations; ++s) slot_x[s] = static_cast<Integer>(40 * s - 37);
  foundation_y = 10;
  tableau_y = 85;
  spread_y = 170;
  for (int k = 1; k <= kReserveCapacity; ++k) spread_x[k] = static_cast<Integer>(15 * k - 11);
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
  const shell::ShellState& state = shell.state();
  write_at(16, 2, state.arrow_left + " Move left");
  write_at(17, 2, state.arrow_right + " Move right");
  write_at(18, 2, "N Next cards");
  write_at(16, 15, " F Foundations");
  write_at(17, 15, " R Redeal cards");
  write_at(18, 15, " Q Quit");
  write_at(16, 30, " Arrow to:");
  write_at(17, 30, " " + state.arrow_up + " Top");
  write_at(18, 30, " " + state.arrow_down + " Bottom");
}

void DuchessGame::draw_empty_foundations(const shell::Shell& shell) const {
  const shell::ShellState& state = shell.state();
  for (int f = 1; f <= kFoundations; ++f) {
    const Integer x = slot_x[f];
    platform::draw_box(x, foundation_y, x + kCardRight, foundation_y + kCardBottom, kLabelColour);
    // The suit where a card shows it, the rank it starts with one pixel in from the corner.
    platform::turtle("C3BM" + number_text(x + 17) + "," + number_text(foundation_y + 5) +
                     state.suit_glyphs[foundation_suit(f)]);
    platform::turtle("C3BM" + number_text(x + 1) + "," + number_text(foundation_y + 1) +
                     state.rank_glyphs[builds_down(f) ? kKing : kAce]);
  }
}

void DuchessGame::write_pointer(const shell::Shell& shell) const {
  write_at(kPointerRow, pointer_column(table.selected_pile), shell.state().arrow_down);
}

void DuchessGame::erase_pointer() const {
  write_at(kPointerRow, pointer_column(table.selected_pile), " ");
}

void DuchessGame::draw_bottom_cursor(const shell::Shell& shell) const {
  shell.draw_arrow_image(spread_x[table.reserve_cursor] + kCursorOffsetX, kCursorY);
}

void DuchessGame::write_score() const {
  platform::locate(kScoreRow, kScoreColumn);
  platform::write_number(score(table));
}

void DuchessGame::write_redeals() const {
  platform::locate(kRedealsRow, kRedealsColumn);
  platform::write_number(table.redeals);
}

void DuchessGame::deal(shell::Shell& shell) {
  start(table);
  draw_layout(shell);
  draw_empty_foundations(shell);
  deal_group(shell);
  write_pointer(shell);
}

void DuchessGame::deal_group(shell::Shell& shell) {
  const Group group = duchess::deal_group(shell.deck(), table);
  // Each card goes over the pile's previous top card.
  for (int i = 0; i < group.pile_count; ++i) {
    const Integer p = group.piles[i];
    shell.put_card(table.pile[p][table.pile_size[p]], slot_x[p], tableau_y);
  }
  if (group.to_reserve) shell.draw_card_back(slot_x[kReserveSlot], tableau_y, kLabelColour);
}

void DuchessGame::next_cards(shell::Shell& shell) {
  switch (duchess::next_cards(table)) {
    case NextCards::DealGroup:
      deal_group(shell);
      break;
    case NextCards::NoMoreCards:
      message_code = kNoMoreRedeals;
      shell.show_message(message_code);
      break;
    case NextCards::StartScavenging:
      start_scavenging(shell);
      break;
  }
}

void DuchessGame::start_scavenging(shell::Shell& shell) {
  erase_pointer();
  const Integer x = slot_x[kReserveSlot];
  platform::fill_box(x, tableau_y, x + kCardRight, tableau_y + kCardBottom, 0);
  // Left to right, so that each card covers all but the left edge of the one before.
  for (int k = 1; k <= table.reserve_size; ++k)
    shell.put_card(table.reserve[k], spread_x[k], spread_y);
  duchess::start_scavenging(table);
  draw_bottom_cursor(shell);
}

void DuchessGame::redeal(shell::Shell& shell) {
  duchess::redeal(shell.deck(), table);
  for (Integer p = kLastPile; p >= kFirstPile; --p) {
    platform::fill_box(slot_x[p], tableau_y, slot_x[p] + kCardRight, tableau_y + kCardBottom, 0);
  }
  // The spread and the bottom cursor.
  platform::fill_box(spread_x[1], kCursorY, kStripRight, spread_y + kCardBottom, 0);
  write_pointer(shell);
  write_redeals();
  deal_group(shell);
}

void DuchessGame::move_pointer(const shell::Shell& shell, int step) {
  erase_pointer();
  duchess::move_pointer(table, step);
  write_pointer(shell);
}

void DuchessGame::move_reserve_cursor(const shell::Shell& shell, int step) {
  // Over an empty spread the cursor stays where scavenging put it.
  if (table.reserve_size == 0) return;
  draw_bottom_cursor(shell);
  duchess::move_reserve_cursor(table, step);
  draw_bottom_cursor(shell);
}

void DuchessGame::to_reserve(const shell::Shell& shell) {
  erase_pointer();
  draw_bottom_cursor(shell);
  focus_reserve(table);
}

void DuchessGame::to_tableau(const shell::Shell& shell) {
  focus_tableau(table);
  draw_bottom_cursor(shell);
  write_pointer(shell);
}

Direction DuchessGame::direction_for_card(Integer card) const {
  const Fit fit = fit_of(table, card);
  if (fit == Fit::Up) return Direction::Up;
  if (fit == Fit::Down) return Direction::Down;
  // Both foundations of the suit take it: only D or U leaves the question.
  for (;;) {
    platform::tone(shell::kMessageToneHertz, shell::kMessageToneTicks);
    write_at(kQuestionRow, kQuestionColumn, kQuestion);
    Text answer;
    GETANS(answer);
    if (const std::optional<Direction> direction = direction_for(answer)) {
      write_at(kQuestionRow, kQuestionColumn, Text(kQuestion.size(), ' '));
      return *direction;
    }
  }
}

void DuchessGame::place_card(const shell::Shell& shell, Integer card, int foundation) const {
  shell.put_card(card, slot_x[foundation], foundation_y);
}

void DuchessGame::play_from_tableau(shell::Shell& shell) {
  message_code = tableau_refusal(table);
  if (message_code != 0) {
    shell.show_message(message_code);
    return;
  }
  const Integer p = table.selected_pile;
  const TableauPlay play =
      duchess::play_from_tableau(table, direction_for_card(table.pile[p][table.pile_size[p]]));
  place_card(shell, play.card, play.foundation);
  const Integer x = slot_x[play.pile];
  if (table.pile_size[play.pile] == 0) {
    platform::fill_box(x, tableau_y, x + kCardRight, tableau_y + kCardBottom, 0);
    platform::draw_box(x, tableau_y, x + kCardRight, tableau_y + kCardBottom, kLineColour);
  } else {
    shell.put_card(table.pile[play.pile][table.pile_size[play.pile]], x, tableau_y);
  }
}

void DuchessGame::play_from_reserve(shell::Shell& shell) {
  if (table.reserve_size == 0) return;
  message_code = reserve_refusal(table);
  if (message_code != 0) {
    shell.show_message(message_code);
    return;
  }
  const ReservePlay play =
      duchess::play_from_reserve(table, direction_for_card(table.reserve[table.reserve_cursor]));
  place_card(shell, play.card, play.foundation);
  if (play.was_only_card) {
    // The card and the cursor over it; the tableau has the focus again.
    platform::fill_box(kLoneCardLeft, kCursorY, kLoneCardRight, spread_y + kCardBottom, 0);
    write_pointer(shell);
    return;
  }
  const Integer k = play.position;
  platform::fill_box(spread_x[k], kCursorY, kStripRight, spread_y + kCardBottom, 0);
  // The card before the gap lost its right part to the fill, so it is drawn again whole.
  for (int j = k > 1 ? k - 1 : 1; j <= table.reserve_size; ++j) {
    shell.put_card(table.reserve[j], spread_x[j], spread_y);
  }
  draw_bottom_cursor(shell);
}

shell::MenuChoice DuchessGame::play(shell::Shell& shell) {
  bool refresh = true;
  for (;;) {
    if (refresh) {
      write_score();
      if (duchess::won(table)) {
        const shell::MenuChoice choice = shell.win();
        if (choice != shell::MenuChoice::ReturnToGame) return choice;
      }
    }
    Text key;
    GETANS(key);
    refresh = true;
    switch (command_for(key, table.play_state)) {
      case Command::None:
        refresh = false;
        break;
      case Command::Refresh:
        break;
      case Command::PointerLeft:
        move_pointer(shell, -1);
        refresh = false;
        break;
      case Command::PointerRight:
        move_pointer(shell, +1);
        refresh = false;
        break;
      case Command::CursorLeft:
        move_reserve_cursor(shell, -1);
        refresh = false;
        break;
      case Command::CursorRight:
        move_reserve_cursor(shell, +1);
        refresh = false;
        break;
      case Command::ToReserve:
        to_reserve(shell);
        break;
      case Command::ToTableau:
        to_tableau(shell);
        break;
      case Command::PlayFromTableau:
        play_from_tableau(shell);
        break;
      case Command::PlayFromReserve:
        play_from_reserve(shell);
        break;
      case Command::NextCards:
        next_cards(shell);
        break;
      case Command::Redeal:
        redeal(shell);
        break;
      case Command::RedealRefused:
        message_code = kRedealOnlyAfterScavenging;
        shell.show_message(message_code);
        refresh = false;
        break;
      case Command::Quit: {
        const shell::MenuChoice choice = shell.quit();
        if (choice != shell::MenuChoice::ReturnToGame) return choice;
        refresh = false;  // back at the key wait, the table as it was
        break;
      }
    }
  }
}

shell::MessageLines DuchessGame::message(Integer code) const {
  return message_lines(code);
}

}  // namespace duchess
