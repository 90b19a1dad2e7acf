// GOLF.EXE: the Golf patience inside the shared game shell.
#include "golf_game.h"
#include "golf_values.h"

int main() {
  golf::GolfGame game;
  return shell::run_game(golf::kGolfValues, game);
}
