// The end-of-game menu with the win message, leaving for the launcher, and timed messages.
#include "shell.h"

namespace shell {
namespace {

constexpr char kLauncherFile[] = "CARDHALL.EXE";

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
  write_in_window(state_.window_top + 2, column, "S Again/same cards");
  write_in_window(state_.window_top + 3, column, "N Again/new cards");
  write_in_window(state_.window_top + 4, column, "Q Return to menu");
  write_in_window(state_.window_top + 5, column, "R Return to game");
  for (;;) {
    Text answer;
    GETANS(answer);
    UPS(answer);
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
