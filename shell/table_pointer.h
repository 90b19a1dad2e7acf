// What a gesture on the table becomes: the keys of a play, from the game's places, key legend,
// plays and keys_for as they are now, with the place a click has selected for the next one.
#pragma once

#include <optional>

#include "game.h"
#include "platform.h"

namespace shell {

class TablePointer {
 public:
  // `paired`: a double-click whose first press came as a click at the same spot just before.
  Keys keys(const platform::Gesture& gesture, bool paired, const Game& game, const Shell& shell);
  bool takes(int x, int y, const Game& game, const Shell& shell) const;
  // The selection ends once a key has changed the cards (or been refused), and off the table.
  void end_selection() { selected_.reset(); }
  const std::optional<Place>& selected() const { return selected_; }

 private:
  Keys click(int x, int y, const Game& game, const Shell& shell);

  std::optional<Place> selected_;  // the place a click picked for the click on its target
};

}  // namespace shell
