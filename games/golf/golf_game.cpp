// Golf's drawing and play loop: each command changes the table by the rules, then the screen.
#include "golf_game.h"

#include "golf_messages.h"

namespace golf {
namespace {

constexpr Integer kFoundationX = 134, kFoundationY = 142;
constexpr Integer kCursorOffsetX = 13, kCursorY = 8;
constexpr Integer kCardRight = 33, kCardBottom = 27;  // a card covers x to x + 33, y to y + 27
constexpr int kLineColour = 1;

}  // namespace

void GolfGame::prepare(shell::Shell&) {
  for (int c = 1; c <= kColumns; ++c) column_x[c] = static_cast<Integer>(40 * c - 26);
  for (int d = 1; d <= kDepths; ++d) row_y[d] = static_cast<Integer>(20 * d - 5);
  rank_names = shell::kRankNames;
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
  write_at(18, 25, shell.state().arrow_left + " Move left");
  write_at(19, 25, shell.state().arrow_right + " Move right");
  write_at(20, 25, "F Foundation");
  write_at(21, 25, "N Next card");
  write_at(22, 25, "Q Quit");
}

void GolfGame::draw_cursor(const shell::Shell& shell) const {
  shell.draw_arrow_image(column_x[table.cursor_column] + kCursorOffsetX, kCursorY);
}

void GolfGame::deal(shell::Shell& shell) {
  golf::deal(shell.deck(), table);
  draw_layout(shell);
  // The cards go down in the order they are dealt, each row overlapping the one above.
  for (int d = 1; d <= kDepths; ++d) {
    for (int c = 1; c <= kColumns; ++c) shell.put_card(table.tableau[c][d], column_x[c], row_y[d]);
  }
  shell.put_card(shell.deck()[kFoundationPosition], kFoundationX, kFoundationY);
  draw_cursor(shell);
}

void GolfGame::write_counts() const {
  // Each number's leading blank covers the last dot of its label.
  platform::locate(20, 11);
  platform::write_number(played(table));
  platform::locate(21, 11);
  platform::write_number(in_hand(table));
  platform::locate(22, 11);
  platform::write_number(score(table));
}

void GolfGame::move_cursor(const shell::Shell& shell, int step) {
  draw_cursor(shell);
  golf::move_cursor(table, step);
  draw_cursor(shell);
}

void GolfGame::play_to_foundation(shell::Shell& shell) {
  message_code = foundation_refusal(table);
  if (message_code != 0) {
    shell.show_message(message_code);
    return;
  }
  const Play play = golf::play_to_foundation(table);
  shell.put_card(play.card, kFoundationX, kFoundationY);
  const Integer x = column_x[play.column], y = row_y[play.depth];
  platform::fill_box(x, y, x + kCardRight, y + kCardBottom, 0);
  // The erased card took the lower rows of the one above with it.
  if (table.pile_count[play.column] > 0) {
    shell.put_card(table.tableau[play.column][play.depth - 1], x, row_y[play.depth - 1]);
  }
}

void GolfGame::next_card(shell::Shell& shell) {
  message_code = next_card_refusal(table);
  if (message_code != 0) {
    shell.show_message(message_code);
    return;
  }
  shell.put_card(turn_next_card(table, shell.deck()), kFoundationX, kFoundationY);
}

shell::MenuChoice GolfGame::play(shell::Shell& shell) {
  for (;;) {
    write_counts();
    if (score(table) == 0) {
      const shell::MenuChoice choice = shell.win();
      if (choice != shell::MenuChoice::ReturnToGame) return choice;
      continue;
    }
    // Cursor moves wait for the next key; every other command ends at the refresh.
    for (bool refresh = false; !refresh;) {
      Text key;
      GETANS(key);
      switch (command_for(key)) {
        case Command::Left:
          move_cursor(shell, -1);
          break;
        case Command::Right:
          move_cursor(shell, +1);
          break;
        case Command::Foundation:
          play_to_foundation(shell);
          refresh = true;
          break;
        case Command::NextCard:
          next_card(shell);
          refresh = true;
          break;
        case Command::Quit: {
          const shell::MenuChoice choice = shell.quit();
          if (choice != shell::MenuChoice::ReturnToGame) return choice;
          refresh = true;
          break;
        }
        case Command::None:
          break;
      }
    }
  }
}

shell::MessageLines GolfGame::message(Integer code) const {
  return message_lines(code, table, rank_names);
}

}  // namespace golf
