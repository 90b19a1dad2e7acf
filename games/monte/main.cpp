// MONTE.EXE: the Monte Carlo patience inside the shared game shell.
#include "monte_game.h"
#include "monte_values.h"

int main() {
  monte::MonteGame game;
  return shell::run_game(monte::kMonteValues, game);
}
