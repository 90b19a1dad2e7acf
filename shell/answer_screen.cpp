// The answer a click gives on a screen of lines.
#include "answer_screen.h"

namespace shell {
namespace {

const Button* button_at(const AnswerScreen& screen, int x, int y) {
  for (const Button& button : screen.buttons) {
    if (button.rect.contains(x, y)) return &button;
  }
  return nullptr;
}

}  // namespace

Keys answer_keys(const AnswerScreen& screen, const platform::Gesture& gesture) {
  if (gesture.kind != platform::Gesture::Kind::Click) return {};
  const Button* button = button_at(screen, gesture.x, gesture.y);
  // A click that misses every button falls through to `elsewhere`, so a screen that leaves it
  // empty ignores such clicks.
  return button != nullptr ? button->keys : screen.elsewhere;
}

bool answer_takes(const AnswerScreen& screen, int x, int y) {
  // A point outside the buttons still answers when `elsewhere` holds keys, as in answer_keys.
  return button_at(screen, x, y) != nullptr || !screen.elsewhere.empty();
}

}  // namespace shell
