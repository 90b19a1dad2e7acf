// Grand Duchess plugged into the shell: its deal, its score and the drawing of what each key did.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "duchess_plays.h"
#include "duchess_rules.h"
#include "game.h"
#include "shell.h"

namespace duchess {

// Holds one DuchessTable and joins it to the shell: the rules work out what a key does, and this
// class keeps the new table and draws the difference. prepare() must run before anything is drawn
// or located, because the coordinates are zero until then. After deal(), each key goes through
// play_key(), while the listing, key and solver calls read table_ and leave it as it is.
class DuchessGame : public shell::Game {
 public:
  // Slots lie 40 pixels apart and spread cards 15, so slot 1 starts at x = 3 and slot 8 at x =
  // 283.
  void prepare(shell::Shell& shell) override;
  void deal(shell::Shell& shell) override;
  void write_counts(const shell::Shell& shell) const override;
  bool won() const override;
  shell::KeyResult play_key(shell::Shell& shell, const Text& key) override;
  shell::MessageLines message(Integer code) const override;
  std::vector<shell::PlaceRect> places(const shell::Shell& shell) const override;
  std::vector<shell::Button> buttons(const shell::Shell& shell) const override;
  void plays(std::vector<shell::Play>& out) const override { DuchessRules::plays(table_, out); }
  shell::Keys keys_for(shell::Place from, shell::Place to) const override {
    return DuchessRules::keys_for(table_, from, to);
  }
  std::string table_key() const override;
  int deal_score() const override { return duchess::score(table_); }
  shell::solver::TableSolver solver_for_table() const override;
  shell::solver::TableSolver solver_for_deck(const shell::Deck& deck) const override;
  shell::solver::Hint hint(const shell::solver::Answer& answer) const override;
  // The places as the layout draws them for `table`.
  std::vector<shell::PlaceRect> places_of(const DuchessTable& table) const;

 private:
  void draw_layout(const shell::Shell& shell) const;
  void draw_empty_foundations(const shell::Shell& shell) const;
  void write_pointer(const shell::Shell& shell) const;
  void erase_pointer(Integer pile) const;
  // Drawing it twice at one position takes it away, so draw() moves the cursor by drawing at the
  // old position and then at the new one.
  void draw_bottom_cursor(const shell::Shell& shell, Integer position) const;
  void write_redeals() const;

  // table_ already holds the new state here; `before` supplies what must be erased, such as the
  // old pointer.
  void draw(const shell::Shell& shell, const DuchessTable& before, const Move& move) const;
  void draw_group(const shell::Shell& shell, const Group& group) const;
  void draw_scavenging(const shell::Shell& shell) const;
  void draw_redeal(const shell::Shell& shell, const Group& group) const;
  void draw_tableau_play(const shell::Shell& shell, const TableauPlay& play) const;
  void draw_reserve_play(const shell::Shell& shell, const ReservePlay& play) const;

  DuchessTable table_;
  // Indexed from 1, so element 0 stays unused.
  std::array<Integer, kFoundations + 1> slot_x_{};
  std::array<Integer, kReserveCapacity + 1> spread_x_{};
  Integer foundation_y_ = 0, tableau_y_ = 0, spread_y_ = 0;
};

}  // namespace duchess
