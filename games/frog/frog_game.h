// Frog plugged into the shell: its deal, its counts and the drawing of what each key did.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "card_words.h"
#include "frog_plays.h"
#include "frog_rules.h"
#include "game.h"
#include "shell.h"

namespace frog {

// Holds one game's table and answers the shell's calls about it. Rule questions pass table_ to
// FrogRules, while deal and play_key replace or change the table and then draw it. The positions
// and words come from prepare, which must be called before the drawing methods.
class FrogGame : public shell::Game {
 public:
  void prepare(shell::Shell& shell) override;
  void deal(shell::Shell& shell) override;
  void write_counts(const shell::Shell& shell) const override;
  bool won() const override;
  shell::KeyResult play_key(shell::Shell& shell, const Text& key) override;
  shell::MessageLines message(Integer code) const override;
  std::vector<shell::PlaceRect> places(const shell::Shell& shell) const override;
  std::vector<shell::Button> buttons(const shell::Shell& shell) const override;
  void plays(std::vector<shell::Play>& out) const override { FrogRules::plays(table_, out); }
  shell::Keys keys_for(shell::Place from, shell::Place to) const override {
    return FrogRules::keys_for(table_, from, to);
  }
  std::string table_key() const override;
  int deal_score() const override { return frog::score(table_); }
  shell::solver::TableSolver solver_for_table() const override;
  shell::solver::TableSolver solver_for_deck(const shell::Deck& deck) const override;
  shell::solver::Hint hint(const shell::solver::Answer& answer) const override;

 private:
  void draw_layout(const shell::Shell& shell) const;
  void draw_pointer(const shell::Shell& shell) const;
  void erase_pointer(Integer pile) const;
  void draw_empty_pile(Integer p) const;
  void draw_turned(const shell::Shell& shell, Integer card) const;
  // Expects table_ to be the table after the move; `before` supplies the pointer position to
  // erase.
  void draw(const shell::Shell& shell, const FrogTable& before, const Move& move) const;
  void draw_pick_up(const shell::Shell& shell, Integer card) const;

  // Changed by deal and play_key alone; the other methods read it.
  FrogTable table_;
  // Indexed from 1 and shared by piles 1 to 7 and foundations 1 to 8; entry 0 is unused.
  std::array<Integer, kFoundations + 1> slot_x_{};
  Integer foundation_y_ = 0, pile_y_ = 0;
  shell::RankWords rank_words_{};
  shell::SuitWords suit_names_{};
};

}  // namespace frog
