// The screen a gesture lands on, and the memory of the click that may begin a double-click.
#include "pointer.h"

#include <cstdlib>

namespace shell {
namespace {

// How far apart, in the emulated screen's pixels, the two presses of a double-click may be.
constexpr int kDoubleClickSlack = 4;

}  // namespace

void Pointer::show_answers(AnswerScreen screen) {
  ++screen_;
  on_table_ = false;
  answers_ = std::move(screen);
  table_.end_selection();
}

void Pointer::show_table() {
  if (on_table_) return;
  ++screen_;
  on_table_ = true;
}

bool Pointer::pairs_with_last_click(const platform::Gesture& gesture) const {
  return last_click_ && std::abs(last_click_->x - gesture.x) <= kDoubleClickSlack &&
         std::abs(last_click_->y - gesture.y) <= kDoubleClickSlack;
}

Keys Pointer::keys(const platform::Gesture& gesture, const Game& game, const Shell& shell) {
  using Kind = platform::Gesture::Kind;
  const bool paired = gesture.kind == Kind::DoubleClick && pairs_with_last_click(gesture);
  const bool first_press_elsewhere = paired && last_click_->screen != screen_;
  last_click_.reset();
  if (gesture.kind == Kind::Click) last_click_ = LastClick{screen_, gesture.x, gesture.y};
  // The first press answered another screen, which has gone (a menu line that dealt anew).
  if (first_press_elsewhere) return {};
  if (!on_table_) return answer_keys(answers_, gesture);
  return table_.keys(gesture, paired, game, shell);
}

bool Pointer::takes(int x, int y, const Game& game, const Shell& shell) const {
  return on_table_ ? table_.takes(x, y, game, shell) : answer_takes(answers_, x, y);
}

}  // namespace shell
