// Monte Carlo plugged into the shell: the screen of a deal and the key loop that keeps it current.
#pragma once

#include <array>

#include "game.h"
#include "monte_rules.h"
#include "shell.h"

namespace monte {

class MonteGame : public shell::Game {
 public:
  void prepare(shell::Shell& shell) override;
  void deal(shell::Shell& shell) override;
  shell::MenuChoice play(shell::Shell& shell) override;
  shell::MessageLines message(Integer code) const override;

 private:
  void draw_layout(const shell::Shell& shell) const;
  void draw_cursor(const shell::Shell& shell) const;
  void write_counts() const;
  void move_cursor(const shell::Shell& shell, Command direction);
  void mark(shell::Shell& shell);
  void next_cards(shell::Shell& shell);
  void draw_mark_frame(const Mark& mark) const;
  void restore_frame(const shell::Shell& shell, const Mark& mark) const;
  void remove_card(const Mark& mark) const;

  MonteTable table;
  Integer message_code = 0;
  std::array<Integer, kColumns + 1> board_x{};
  std::array<Integer, kRows + 1> board_y{};
};

}  // namespace monte
