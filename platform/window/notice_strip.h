// The host's notice as the window draws it: in the PC's 8 x 8 font on a dark band along the
// window's bottom edge, in the border below the picture (a notice of several lines grows up over
// the picture), never in the emulated screen. One line that does not fit below the picture is
// left to the window's title.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "../render.h"
#include "sharp_scale.h"

namespace platform {

inline constexpr std::uint32_t kNoticeBand = 0x202020, kNoticeText = 0xFFFF55;

struct NoticeLayout {
  PixelRect band;                  // empty: nothing to draw
  int scale = 1;                   // pixels of the window to a pixel of a glyph
  std::vector<std::string> lines;  // as drawn: cut where the window is too narrow
};

// Where `text` (PC characters, lines split at '\n') goes in a window of this size: the largest
// whole scale at which a line fits the space below the picture (at least 1), smaller where the
// longest line would not fit across; centred across, and in that space.
NoticeLayout notice_layout(std::string_view text, int window_width, int window_height);
void draw_notice(const NoticeLayout& layout, const PixelTarget& target);

}  // namespace platform
