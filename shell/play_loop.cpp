// The play loop every game runs: the refresh with its win test, the key wait, the command, its
// timed message, and the end-of-game menu with the way back into the game.
#include "shell.h"

namespace shell {

MenuChoice Shell::play() {
  const bool resume_at_refresh = values_.resume == Resume::AtRefresh;
  bool refresh = true;  // a deal is followed by the refresh
  for (;;) {
    if (refresh) {
      game_.write_counts(*this);
      if (game_.won()) {
        const MenuChoice choice = win();
        if (choice != MenuChoice::ReturnToGame) return choice;
        comforts_.stayed();  // R is an undo step of its own
        // The table is as it was, so a refresh would find the win again at once.
        if (resume_at_refresh) continue;
      }
    }
    Text key;
    pointer_.show_table();
    comforts_.at_table(true);
    GETANS(key);
    comforts_.at_table(false);
    comforts_.key_read();
    if (!undo_noted_ && platform::arrived_by_undo()) {
      undo_noted_ = true;
      record_.undo_taken();
    }
    const std::string table_before = game_.table_key();
    const KeyResult result = game_.play_key(*this, key);
    // Undo goes by the move: a key that left the cards as they were goes with the next one that
    // moves them. A game that does not tell its table (an empty key) is undone key by key.
    if (!table_before.empty()) {
      if (game_.table_key() == table_before) {
        platform::key_moved_nothing();
      } else {
        record_.cards_moved();
        comforts_.cards_moved();
      }
    }
    if (result.next != Next::KeyWait) pointer_.end_selection();
    if (result.refusal != 0) {
      show_message(result.refusal);
      game_.after_message(*this);
    }
    if (result.next == Next::Menu) {
      const MenuChoice choice = quit();
      if (choice != MenuChoice::ReturnToGame) return choice;
      comforts_.stayed();  // R is an undo step of its own
      refresh = resume_at_refresh;
      continue;
    }
    refresh = result.next == Next::Refresh;
  }
}

}  // namespace shell
