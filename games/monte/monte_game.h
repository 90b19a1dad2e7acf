// Monte Carlo plugged into the shell: its deal, its counts and the drawing of what each key did.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game.h"
#include "monte_rules.h"
#include "shell.h"

namespace monte {

// Holds one Monte Carlo table and answers the shell's calls about it: dealing, playing keys,
// drawing, and listing plays, places and hints. The rules decide what a key does, and this class
// keeps the resulting table and move so that the drawing can follow. The shell must call prepare()
// before deal(), and after_message() only makes sense after the play_key() whose complaint was
// shown.
class MonteGame : public shell::Game {
 public:
  void prepare(shell::Shell& shell) override;
  void deal(shell::Shell& shell) override;
  void write_counts(const shell::Shell& shell) const override;
  bool won() const override;
  shell::KeyResult play_key(shell::Shell& shell, const Text& key) override;
  void after_message(shell::Shell& shell) override;
  shell::MessageLines message(Integer code) const override;
  std::vector<shell::PlaceRect> places(const shell::Shell& shell) const override;
  std::vector<shell::Button> buttons(const shell::Shell& shell) const override;
  void plays(std::vector<shell::Play>& out) const override;
  shell::Keys keys_for(shell::Place from, shell::Place to) const override;
  std::string table_key() const override;
  int deal_score() const override { return monte::score(table_); }
  shell::solver::TableSolver solver_for_table() const override;
  shell::solver::TableSolver solver_for_deck(const shell::Deck& deck) const override;
  shell::solver::Hint hint(const shell::solver::Answer& answer) const override;

 private:
  void draw_layout(const shell::Shell& shell) const;
  void draw_cursor(const shell::Shell& shell, const MonteTable& at) const;
  // Takes the table as it was before the move; the new state is read from table_, which must
  // already be updated.
  void draw(const shell::Shell& shell, const MonteTable& before, const Move& move) const;
  void draw_mark(const shell::Shell& shell, MarkOutcome outcome) const;
  void draw_next_cards(const shell::Shell& shell) const;
  void draw_mark_frame(const Mark& mark) const;
  void restore_frame(const shell::Shell& shell, const Mark& mark) const;
  void remove_card(const Mark& mark) const;

  MonteTable table_;
  Move last_move_;  // for what stays to be drawn after its timed message
  // Left edges by column and, below, top edges by row, all zero until prepare() fills them.
  std::array<Integer, kColumns + 1> board_x_{};
  std::array<Integer, kRows + 1> board_y_{};
};

}  // namespace monte
