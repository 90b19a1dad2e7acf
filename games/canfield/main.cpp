// CANFIELD.EXE: the Canfield patience inside the shared game shell.
#include "canfield_game.h"
#include "canfield_values.h"

int main() {
  canfield::CanfieldGame game;
  return shell::run_game(canfield::kCanfieldValues, game);
}
