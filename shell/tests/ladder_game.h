// The solver tests' small fixture game as a Game of the shell, for the host's comforts: its
// table is set by the test, and nothing is ever drawn.
#pragma once

#include "game.h"
#include "ladder_fixture.h"
#include "solver/hint_choice.h"
#include "solver/table_solver.h"

namespace ladder {

class LadderGame : public shell::Game {
 public:
  LadderTable table;

  void prepare(shell::Shell&) override {}
  void deal(shell::Shell&) override {}
  void write_counts(const shell::Shell&) const override {}
  bool won() const override { return LadderRules::won(table); }
  shell::KeyResult play_key(shell::Shell&, const Text& key) override {
    auto outcome = LadderRules::command(table, key);
    table = outcome.table;
    return {outcome.refusal, outcome.next};
  }
  shell::MessageLines message(Integer) const override { return {}; }
  void plays(std::vector<shell::Play>& out) const override { LadderRules::plays(table, out); }
  std::string table_key() const override {
    std::string key;
    LadderRules::state_key(table, key);
    return key;
  }
  shell::solver::TableSolver solver_for_table() const override {
    return shell::solver::table_solver<LadderRules>(table);
  }
  shell::solver::TableSolver solver_for_deck(const shell::Deck& deck) const override {
    return shell::solver::deck_solver<LadderRules>(deck);
  }
  shell::solver::Hint hint(const shell::solver::Answer& answer) const override {
    return shell::solver::choose_hint<LadderRules>(table, answer);
  }
};

}  // namespace ladder
