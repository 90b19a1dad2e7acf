// Canfield plugged into the shell: its deal, its counts and the drawing of what each key did.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "canfield_rules.h"
#include "card_words.h"
#include "game.h"
#include "shell.h"

namespace canfield {

// Holds one Canfield table and answers the shell's calls from it. prepare has to come first, then
// deal, then play_key for each key. Only deal and play_key change the table; the const methods
// read it in between. The private drawing methods also read it, so they must run after the change
// they are to show.
class CanfieldGame : public shell::Game {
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
  // Worked out from the table at each call, so it agrees with the score that write_counts puts on
  // the screen.
  int deal_score() const override { return canfield::score(table_); }
  shell::solver::TableSolver solver_for_table() const override;
  shell::solver::TableSolver solver_for_deck(const shell::Deck& deck) const override;
  shell::solver::Hint hint(const shell::solver::Answer& answer) const override;

 private:
  void draw_layout(const shell::Shell& shell) const;
  void draw_empty_foundation(const shell::Shell& shell, Integer x, Integer y) const;
  void draw_cursor(const shell::Shell& shell) const;
  Integer place_y(int depth) const;
  void draw_top_card(const shell::Shell& shell, Integer pile) const;
  void draw_repair(const shell::Shell& shell, Repair repair) const;

  // `before` is the table ahead of the key; table_ must already be the one after it.
  void draw(const shell::Shell& shell, const CanfieldTable& before, const Move& move) const;
  void draw_next_cards(const shell::Shell& shell, Turn turn) const;
  void draw_foundation_play(const shell::Shell& shell, const Move& move) const;
  void draw_pick_up(const shell::Shell& shell) const;
  void draw_put_back(const shell::Shell& shell) const;
  void draw_put_down(const shell::Shell& shell, const Move& move) const;

  CanfieldTable table_;
  // Left edges by pile number. They are all 0 until prepare fills them, and cards drawn earlier
  // would land on the screen's left edge.
  std::array<Integer, kFoundationColumn + 1> pile_x_{};
  shell::RankWords rank_names_{};
};

}  // namespace canfield
