// The size of the message window's save area, from the window's edges.
#pragma once

namespace shell {

// Words of the save area for a window with these edges (character cells counted from 0): the
// whole part of 9 x height x 0.125 (in single precision), times the width, plus 4 as the highest
// index; several times what a copy of the window needs.
constexpr int window_buffer_words(int left, int top, int right, int bottom) {
  const int height = 8 * (bottom - top) + 1;
  const int width = 8 * (right - left) + 1;
  const float scaled = static_cast<float>(9 * height) * 0.125f;
  return static_cast<int>(scaled) * width + 4 + 1;
}

static_assert(window_buffer_words(8, 3, 30, 9) == 9740);

}  // namespace shell
