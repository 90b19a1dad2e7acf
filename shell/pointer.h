// The shell's pointer: which screen waits for a key now (an answer screen or the table) and what
// a gesture becomes there. The platform asks it at the key read where the gesture comes due.
#pragma once

#include <optional>

#include "answer_screen.h"
#include "table_pointer.h"

namespace shell {

class Pointer {
 public:
  // A question, a page or a menu waits for its key.
  void show_answers(AnswerScreen screen);
  // The play loop waits for a key.
  void show_table();
  // A key went on at the refresh or the menu: the cards changed, or a play was refused.
  void end_selection() { table_.end_selection(); }

  Keys keys(const platform::Gesture& gesture, const Game& game, const Shell& shell);
  bool takes(int x, int y, const Game& game, const Shell& shell) const;

 private:
  // A double-click comes as a click, then the double-click at the same spot: its second press.
  struct LastClick {
    int screen;
    int x, y;
  };
  bool pairs_with_last_click(const platform::Gesture& gesture) const;

  bool on_table_ = false;
  int screen_ = 0;  // counts the screens shown, so that a press is known to belong to the last one
  AnswerScreen answers_;
  TablePointer table_;
  std::optional<LastClick> last_click_;
};

}  // namespace shell
