// Golf plugged into the shell: its deal, its counts and the drawing of what each key did.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "card_words.h"
#include "game.h"
#include "golf_rules.h"
#include "shell.h"

namespace golf {

// Holds the one table in play and lets the shell deal it, send it keys, draw it and ask about it.
// play_key() is the path by which a key changes table_, and deal() replaces it whole; the const
// methods read it. Coordinates and rank names are filled by prepare() and must be there before
// anything is drawn or a message is worded.
class GolfGame : public shell::Game {
 public:
  void prepare(shell::Shell& shell) override;
  void deal(shell::Shell& shell) override;
  void write_counts(const shell::Shell& shell) const override;
  bool won() const override;
  shell::KeyResult play_key(shell::Shell& shell, const Text& key) override;
  shell::MessageLines message(Integer code) const override;
  std::vector<shell::PlaceRect> places(const shell::Shell& shell) const override;
  std::vector<shell::Button> buttons(const shell::Shell& shell) const override;
  void plays(std::vector<shell::Play>& out) const override;
  shell::Keys keys_for(shell::Place from, shell::Place to) const override;
  std::string table_key() const override;
  int deal_score() const override { return golf::score(table_); }
  shell::solver::TableSolver solver_for_table() const override;
  shell::solver::TableSolver solver_for_deck(const shell::Deck& deck) const override;
  shell::solver::Hint hint(const shell::solver::Answer& answer) const override;

 private:
  void draw_layout(const shell::Shell& shell) const;
  void draw_cursor(const shell::Shell& shell, Integer column) const;
  void draw(const shell::Shell& shell, const GolfTable& before, const Move& move) const;

  GolfTable table_;
  // Left edge of each column; slot 0 stays zero and unused, because columns count from 1.
  std::array<Integer, kColumns + 1> column_x_{};
  // Top edge of each depth, also counted from 1.
  std::array<Integer, kDepths + 1> row_y_{};
  shell::RankWords rank_names_{};
};

}  // namespace golf
