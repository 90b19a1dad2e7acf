// The pointer's shape: SDL's system cursors, made when first needed.
#include "pointer_cursor.h"

#include <SDL.h>

namespace platform {

PointerCursor::~PointerCursor() {
  if (hand_ != nullptr) SDL_FreeCursor(hand_);
  if (arrow_ != nullptr) SDL_FreeCursor(arrow_);
}

void PointerCursor::show_hand(bool hand) {
  if (hand == hand_shown_) return;
  SDL_Cursor*& cursor = hand ? hand_ : arrow_;
  if (cursor == nullptr)
    cursor = SDL_CreateSystemCursor(hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
  if (cursor == nullptr) return;
  SDL_SetCursor(cursor);
  hand_shown_ = hand;
}

}  // namespace platform
