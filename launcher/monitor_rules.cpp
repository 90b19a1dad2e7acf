// The monitor configuration screen's palettes and decisions.
#include "monitor_rules.h"

#include "startup_rules.h"

namespace launcher {

// Decides what the monitor screen shows, accepts and saves, working only from its arguments and
// the kMonitorPalettes table. The lookups return a pointer into that table, or null when nothing
// matches, and monitor_entry builds on the lookup by word to choose between the stored setting and
// the default.
const MonitorPalette* palette_for_word(std::string_view word) {
  for (const MonitorPalette& palette : kMonitorPalettes) {
    if (palette.word == word) return &palette;
  }
  return nullptr;
}

const MonitorPalette* palette_for_key(std::string_view key) {
  if (key.size() != 1) return nullptr;
  for (const MonitorPalette& palette : kMonitorPalettes) {
    if (palette.key == key[0]) return &palette;
  }
  return nullptr;
}

MonitorEntry monitor_entry(const std::optional<std::vector<std::string>>& items,
                           std::string_view palette_limit) {
  const std::string found = items && !items->empty() ? items->front() : std::string();
  const MonitorPalette* palette = palette_for_word(found);
  // The null test must come first, as the key is read through the pointer. Keys compare as
  // characters, so limit "3" rules out key '4'.
  const bool usable =
      palette != nullptr && !palette_limit.empty() && palette->key <= palette_limit.front();
  if (usable) return {found, found, false};
  return {std::string(kDefaultWord), "NONE", true};
}

bool accepted_key(std::string_view key, std::string_view palette_limit) {
  // With limit "3", "3" passes and "4" does not; an empty limit accepts nothing.
  return key.size() == 1 && key >= "0" && key <= palette_limit;
}

bool write_on_leave(std::string_view current_value, std::string_view entry_value) {
  return current_value != entry_value;
}

int heart_ace_colour(std::string_view current_value) {
  return current_value == "COM" ? 0 : 2;
}

std::string current_line(char palette_digit) {
  return std::string("Current - Palette ") + palette_digit;
}

std::vector<MenuLine> menu_lines(std::string_view palette_limit) {
  std::vector<MenuLine> lines = {{10, "0  Save/Return to menu"},
                                 {11, kMonitorPalettes[0].label},
                                 {12, kMonitorPalettes[1].label},
                                 {13, kMonitorPalettes[2].label}};
  // The fourth palette takes row 14, so the prompt moves from 15 to 16 and keeps its blank row
  // above.
  if (palette_limit == "4") {
    lines.push_back({14, kMonitorPalettes[3].label});
    lines.push_back({16, "Enter 0,1,2,3 or 4"});
  } else {
    lines.push_back({15, "Enter 0,1,2 or 3"});
  }
  return lines;
}

}  // namespace launcher
