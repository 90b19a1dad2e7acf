// Grand Duchess plugged into the shell: the screen of a deal and the key loops that keep it.
#pragma once

#include <array>

#include "duchess_rules.h"
#include "game.h"
#include "shell.h"

namespace duchess {

class DuchessGame : public shell::Game {
 public:
  void prepare(shell::Shell& shell) override;
  void deal(shell::Shell& shell) override;
  shell::MenuChoice play(shell::Shell& shell) override;
  shell::MessageLines message(Integer code) const override;

 private:
  void draw_layout(const shell::Shell& shell) const;
  void draw_empty_foundations(const shell::Shell& shell) const;
  void write_pointer(const shell::Shell& shell) const;
  void erase_pointer() const;
  void draw_bottom_cursor(const shell::Shell& shell) const;
  void write_score() const;
  void write_redeals() const;

  void deal_group(shell::Shell& shell);
  void next_cards(shell::Shell& shell);
  void start_scavenging(shell::Shell& shell);
  void redeal(shell::Shell& shell);
  void move_pointer(const shell::Shell& shell, int step);
  void move_reserve_cursor(const shell::Shell& shell, int step);
  void to_reserve(const shell::Shell& shell);
  void to_tableau(const shell::Shell& shell);
  Direction direction_for_card(Integer card) const;
  void place_card(const shell::Shell& shell, Integer card, int foundation) const;
  void play_from_tableau(shell::Shell& shell);
  void play_from_reserve(shell::Shell& shell);

  DuchessTable table;
  Integer message_code = 0;
  std::array<Integer, kFoundations + 1> slot_x{};
  std::array<Integer, kReserveCapacity + 1> spread_x{};
  Integer foundation_y = 0, tableau_y = 0, spread_y = 0;
};

}  // namespace duchess
