// Frog plugged into the shell: the screen of a deal and the play loop that keeps it current.
#pragma once

#include <array>

#include "card_words.h"
#include "frog_rules.h"
#include "game.h"
#include "shell.h"

namespace frog {

class FrogGame : public shell::Game {
 public:
  void prepare(shell::Shell& shell) override;
  void deal(shell::Shell& shell) override;
  shell::MenuChoice play(shell::Shell& shell) override;
  shell::MessageLines message(Integer code) const override;

 private:
  void draw_layout(const shell::Shell& shell) const;
  void draw_pointer(const shell::Shell& shell) const;
  void erase_pointer() const;
  void draw_empty_pile(Integer p) const;
  void refresh() const;
  void turn(const shell::Shell& shell);
  void move_pointer(const shell::Shell& shell, int step);
  void play_to_foundation(shell::Shell& shell);
  void pick_up(shell::Shell& shell);
  void put_down(shell::Shell& shell);

  FrogTable table;
  Integer message_code = 0;
  std::array<Integer, kFoundations + 1> slot_x{};
  Integer foundation_y = 0, pile_y = 0;
  shell::RankWords rank_words{};
  shell::SuitWords suit_names{};
};

}  // namespace frog
