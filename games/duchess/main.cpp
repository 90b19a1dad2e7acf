// DUCHESS.EXE: the Grand Duchess patience inside the shared game shell.
#include "duchess_game.h"
#include "duchess_values.h"

int main() {
  duchess::DuchessGame game;
  return shell::run_game(duchess::kDuchessValues, game);
}
