// The end-of-game menu with the win message, leaving for the launcher, and timed messages.
#include <array>
#include <cctype>

#include "shell.h"

namespace shell {
namespace {

constexpr char kLauncherFile[] = "CARDHALL.EXE";

// The menu's lines from the window's third row; each line's first letter is its key, typed in
// lower case as the answers are read either way.
constexpr std::array<std::string_view, 4> kMenuLines = {"S Again/same cards", "N Again/new cards",
                                                        "Q Return to menu", "R Return to game"};

}  // namespace

void Shell::show_message(Integer code) {
  open_window();
  const MessageLines lines = game_.message(code);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    write_in_window(state_.window_top + 3 + static_cast<int>(i), state_.window_left + 2, lines[i]);
  }
  platform::tone(kMessageToneHertz, kMessageToneTicks);
  DELAY(2);
  close_window();
}

MenuChoice Shell::win() {
  open_window();
  write_in_window(state_.window_top + 3, state_.window_left + 7, Text(values_.win_text));
  record_.won(game_.deal_score());
  DELAY(3);
  clear_window();
  return menu();
}

MenuChoice Shell::quit() {
  open_window();
  return menu();
}

MenuChoice Shell::menu() {
  const int column = state_.window_left + 3;
  AnswerScreen lines;
  for (int line = 0; line < static_cast<int>(kMenuLines.size()); ++line) {
    const int row = state_.window_top + 2 + line;
    const Text text(kMenuLines[static_cast<std::size_t>(line)]);
    write_in_window(row, column, text);
    lines.buttons.push_back(
        {text_rect(row, column, text), Text(1, static_cast<char>(std::tolower(text[0])))});
  }
  pointer_.show_answers(std::move(lines));
  for (;;) {
    Text answer;
    GETANS(answer);
    UPS(answer);
    // Leaving a deal that was not won loses it; after a win nothing more is counted.
    if (answer == "N" || answer == "S" || answer == "Q") record_.left(game_.deal_score());
    if (answer == "N") {
      clear_window();
      return MenuChoice::NewCards;
    }
    if (answer == "S") {
      clear_window();
      return MenuChoice::SameCards;
    }
    if (answer == "R") {
      close_window();
      return MenuChoice::ReturnToGame;
    }
    if (answer == "Q") leave();
  }
}

void Shell::leave() {
  Integer found = kFalse;
  EXIST(kLauncherFile, found);
  // A launcher that is there but cannot be started is reported like a missing one.
  if (found != kFalse) platform::replace_program(kLauncherFile);
  report_missing(kLauncherFile);
}

}  // namespace shell
