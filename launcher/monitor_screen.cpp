// The monitor configuration screen: entry and repair of the file, the preview, the digit keys
// and the write on leaving.
#include "monitor_screen.h"

#include "answer_screens.h"
#include "launcher_pointer.h"
#include "monitor_rules.h"
#include "preview_cards.h"
#include "startup_rules.h"

namespace launcher {

namespace {

const Text kConfigName(kConfigFile);
constexpr int kCurrentRow = 8;
constexpr int kNoticeRow = 18;
constexpr Integer kNoticeSeconds = 3;

void apply_palette(const MonitorPalette& shown) {
  platform::set_graphics_colours(shown.background, shown.palette);
  if (shown.remap) platform::remap_colour(1, 7);
}

void write_current_line(const MonitorPalette& shown) {
  platform::locate(kCurrentRow, kLabelColumn);
  platform::write_line(current_line(shown.key));
}

void draw_preview_and_menu(const MonitorPalette& shown, const Text& palette_limit) {
  draw_preview_cards(shown.word, shown.preview_colour);
  for (const MenuLine& line : menu_lines(palette_limit)) {
    platform::locate(line.row, kLabelColumn);
    platform::write_line(line.text);
  }
}

// The choice could not be stored (for instance a read-only directory): say so before leaving,
// so that the player does not expect the games to use it.
void report_not_saved() {
  platform::tone(kMessageToneHertz, kMessageToneTicks);
  platform::locate(kNoticeRow, kLabelColumn);
  platform::write_text("Videocfg.dat not written.");
  DELAY(kNoticeSeconds);
}

// Everything but the mode switch, in the order of the screen's entry.
void draw_screen(const MonitorPalette& shown, const Text& palette_limit) {
  apply_palette(shown);
  write_current_line(shown);
  platform::draw_box(0, 0, 319, 199, 1);
  draw_preview_and_menu(shown, palette_limit);
}

std::string wait_for_digit(const Text& palette_limit) {
  for (;;) {
    std::string key = platform::read_key();
    if (accepted_key(key, palette_limit)) return key;
  }
}

// The file as found now: it may have gone, or been replaced by something that is no ordinary
// file, since the start-up; then it counts as unusable, like a file that cannot be read.
std::optional<std::vector<std::string>> read_config() {
  Integer found = kFalse;
  EXIST(kConfigName, found);
  if (found != kTrue) return std::nullopt;
  return platform::read_items(kConfigName, 1);
}

}  // namespace

void monitor_configuration(const Text& palette_limit) {
  platform::screen_graphics();
  const MonitorEntry entry = monitor_entry(read_config(), palette_limit);
  // A failed repair is not reported here: the key 0 tries again and reports then.
  if (entry.rewrite) platform::write_text_line(kConfigName, entry.current_value);
  Text current_value = entry.current_value;
  const Text& entry_value = entry.entry_value;
  const MonitorPalette* shown = palette_for_word(current_value);
  draw_screen(*shown, palette_limit);
  show_answers(monitor_answers(palette_limit));

  for (;;) {
    const std::string key = wait_for_digit(palette_limit);
    if (key == "0") break;
    const MonitorPalette* chosen = palette_for_key(key);
    if (chosen == shown) continue;
    // Setting the palette also drops a re-mapping of colour 1, so leaving palette 4 needs no
    // more than the others and everything is drawn over its old self.
    shown = chosen;
    current_value = shown->word;
    write_current_line(*shown);
    apply_palette(*shown);
    draw_preview_and_menu(*shown, palette_limit);
  }
  if (write_on_leave(current_value, entry_value) &&
      !platform::write_text_line(kConfigName, current_value)) {
    report_not_saved();
  }
}

}  // namespace launcher
