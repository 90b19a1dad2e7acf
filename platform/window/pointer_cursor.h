// The pointer's shape over the window: the system's arrow, and the system's hand over a place
// where the program says a click does something.
#pragma once

#include <optional>

struct SDL_Cursor;

namespace platform {

class PointerCursor {
 public:
  PointerCursor() = default;
  PointerCursor(const PointerCursor&) = delete;
  PointerCursor& operator=(const PointerCursor&) = delete;
  ~PointerCursor();
  // Shows the hand or the arrow; after the first call only a change of shape reaches the desktop.
  void show_hand(bool hand);

 private:
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  std::optional<bool> hand_shown_;  // nothing set yet: the window has the desktop's own pointer
};

}  // namespace platform
