// The monitor configuration screen's palettes and its decisions (which word to show at entry,
// which keys count, when to write), kept free of I/O.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace launcher {

struct MonitorPalette {
  char key;                // the digit that selects it
  std::string_view word;   // as stored in VIDEOCFG.DAT
  std::string_view label;  // its line on the screen
  int background;          // display colour of colour number 0
  int palette;             // the graphics mode's palette 0 or 1
  bool remap;              // colour number 1 shown as display colour 7
  int preview_colour;      // the card faces, as CARDCOLR gives them for the word
};

inline constexpr std::array<MonitorPalette, 4> kMonitorPalettes = {{
    {'1', "COM", "1  Palette 1-CGA-Composite", 0, 1, false, 3},
    {'2', "COLG", "2  Palette 2-CGA-Color #1", 0, 0, false, 1},
    {'3', "COLB", "3  Palette 3-CGA-Color #2", 0, 0, false, 3},
    {'4', "EGA", "4  Palette 4-EGA-Color", 0, 0, true, 1},
}};

// The palette named by a stored word, or nullptr for any other word (letter case counts).
const MonitorPalette* palette_for_word(std::string_view word);
// The palette of a digit "1" to "4"; nullptr for anything else.
const MonitorPalette* palette_for_key(std::string_view key);

// What the screen starts with, from the file's first item as read (nullopt when the file is
// missing or cannot be read) and `palette_limit`.
struct MonitorEntry {
  std::string current_value;  // the word shown
  std::string entry_value;    // the word found, or "NONE" after a repair
  bool rewrite = false;       // the file must be rewritten with current_value at once
};
MonitorEntry monitor_entry(const std::optional<std::vector<std::string>>& items,
                           std::string_view palette_limit);

// A key counts when it is one character from "0" up to palette_limit, compared as text.
bool accepted_key(std::string_view key, std::string_view palette_limit);
// Key 0 writes only when the palette shown differs from the one found at entry.
bool write_on_leave(std::string_view current_value, std::string_view entry_value);
// The ace letter on the heart card: colour 0 with "COM", the suit's colour 2 otherwise.
int heart_ace_colour(std::string_view current_value);
// "Current - Palette " and the digit.
std::string current_line(char palette_digit);

// The column of the screen's lines: the current palette, the menu and the notice.
inline constexpr int kLabelColumn = 9;

// The menu lines below the preview, with their rows; the fourth label and the prompt depend on
// palette_limit.
struct MenuLine {
  int row;
  std::string_view text;
};
std::vector<MenuLine> menu_lines(std::string_view palette_limit);

}  // namespace launcher
