// FROG.EXE: the Frog patience inside the shared game shell.
#include "frog_game.h"
#include "frog_values.h"

int main() {
  frog::FrogGame game;
  return shell::run_game(frog::kFrogValues, game);
}
