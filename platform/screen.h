// The emulated display adapter's state: what the programs drew, in colour numbers and cells.
//
// The picture pipeline: programs draw colour numbers into `graphics` (graphics mode) or
// characters and attributes into `cells` (text mode); only when the picture is shown does
// `render_rgb` turn them into display colours, through the constant tables in colours.h.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

enum class Mode { Text, Graphics };

inline constexpr int kGraphicsWidth = 320;
inline constexpr int kGraphicsHeight = 200;
inline constexpr int kGraphicsColumns = 40;
inline constexpr int kTextColumns = 80;
inline constexpr int kRows = 25;
inline constexpr int kTextCellHeight = 16;  // the text screen's glyphs are 8 x 16
inline constexpr int kTextPixelWidth = kTextColumns * 8;
inline constexpr int kTextPixelHeight = kRows * kTextCellHeight;

struct TextCell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 0x07;  // background in the high nibble, foreground in the low
  bool operator==(const TextCell&) const = default;
};

struct Screen {
  Mode mode = Mode::Text;
  // Graphics mode.
  std::array<std::uint8_t, kGraphicsWidth * kGraphicsHeight> graphics{};
  int background = 0;      // display colour of colour number 0
  int palette = 1;         // 0 or 1
  int colour1_remap = -1;  // display colour shown for colour number 1, or -1
  // Text mode.
  std::array<TextCell, kTextColumns * kRows> cells{};
  int border = 0;
  std::uint8_t text_attribute = 0x07;  // colours of what is written and cleared next
  bool cursor_visible = true;
  int cursor_row = 1, cursor_column = 1;

  bool operator==(const Screen&) const = default;
  // The display colour (0..15) shown for a graphics colour number.
  int display_colour(int colour_number) const;
};

}  // namespace platform
