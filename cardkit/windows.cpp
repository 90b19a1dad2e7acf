// OPENW, CLEARW, CLOSEW and GETANS: the framed message window and single-key answers.
#include "cardkit.h"

namespace {

// Frames a blank field with a double line and keeps what lay beneath it so that it can be put
// back. OPENW saves the screen into the caller's buffer before it draws, CLEARW blanks the field
// without touching that buffer, and CLOSEW restores from it at the same corner. Coordinates are in
// cells of 8 pixels.
void draw_empty_window(int left, int top, int right, int bottom) {
  platform::fill_box(8 * left, 8 * top, 8 * right, 8 * bottom, 0);
  platform::draw_box(8 * left, 8 * top, 8 * right, 8 * bottom, 1);
  platform::draw_box(8 * left + 1, 8 * top + 1, 8 * right - 1, 8 * bottom - 1, 1);
}

}  // namespace

void OPENW(const Integer& left, const Integer& top, const Integer& right, const Integer& bottom,
           WindowBuffer& buffer) {
  const int words = platform::image_words(8 * left, 8 * top, 8 * right, 8 * bottom);
  // The buffer grows but never shrinks, so one buffer can serve windows of different sizes.
  if (buffer.size() < static_cast<std::size_t>(words)) buffer.resize(words);
  platform::copy_image(8 * left, 8 * top, 8 * right, 8 * bottom, buffer);
  draw_empty_window(left, top, right, bottom);
}

void CLEARW(const Integer& left, const Integer& top, const Integer& right, const Integer& bottom) {
  draw_empty_window(left, top, right, bottom);
}

void CLOSEW(const Integer& left, const Integer& top, const WindowBuffer& buffer) {
  platform::put_image(8 * left, 8 * top, buffer, platform::PutMode::Replace);
}

void GETANS(Text& answer) {
  answer.clear();
  while (answer.empty()) answer = platform::read_key();
}
