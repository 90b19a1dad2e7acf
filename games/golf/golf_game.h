// Golf plugged into the shell: the screen of a deal and the play loop that keeps it current.
#pragma once

#include <array>

#include "card_words.h"
#include "game.h"
#include "golf_rules.h"
#include "shell.h"

namespace golf {

class GolfGame : public shell::Game {
 public:
  void prepare(shell::Shell& shell) override;
  void deal(shell::Shell& shell) override;
  shell::MenuChoice play(shell::Shell& shell) override;
  shell::MessageLines message(Integer code) const override;

 private:
  void draw_layout(const shell::Shell& shell) const;
  void write_counts() const;
  void move_cursor(const shell::Shell& shell, int step);
  void play_to_foundation(shell::Shell& shell);
  void next_card(shell::Shell& shell);
  void draw_cursor(const shell::Shell& shell) const;

  GolfTable table;
  Integer message_code = 0;
  std::array<Integer, kColumns + 1> column_x{};
  std::array<Integer, kDepths + 1> row_y{};
  shell::RankWords rank_names{};
};

}  // namespace golf
