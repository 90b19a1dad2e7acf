// Canfield plugged into the shell: the screen of a deal and the play loop that keeps it current.
#pragma once

#include <array>

#include "canfield_rules.h"
#include "card_words.h"
#include "game.h"
#include "shell.h"

namespace canfield {

class CanfieldGame : public shell::Game {
 public:
  void prepare(shell::Shell& shell) override;
  void deal(shell::Shell& shell) override;
  shell::MenuChoice play(shell::Shell& shell) override;
  shell::MessageLines message(Integer code) const override;

 private:
  static constexpr int kDepthRows = 13;  // depth_y's entries; deeper cards share the last row

  void draw_layout(const shell::Shell& shell) const;
  void draw_empty_foundation(const shell::Shell& shell, Integer x, Integer y) const;
  void draw_cursor(const shell::Shell& shell) const;
  void write_counts() const;
  Integer place_y(int depth) const;
  void draw_top_card(const shell::Shell& shell, Integer pile) const;
  void draw_repair(const shell::Shell& shell, Repair repair) const;

  void move_cursor(const shell::Shell& shell, int step);
  void next_cards(shell::Shell& shell);
  void play_to_foundation(shell::Shell& shell);
  void pick_up(shell::Shell& shell);
  void put_down(shell::Shell& shell);

  CanfieldTable table;
  Integer message_code = 0;
  std::array<Integer, kFoundationColumn + 1> pile_x{};
  std::array<Integer, kDepthRows + 1> depth_y{};
  shell::RankWords rank_names{};
};

}  // namespace canfield
