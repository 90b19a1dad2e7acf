// The launcher's start-up and text-mode set-up.
#include "start_up.h"

#include "launcher_texts.h"
#include "startup_rules.h"

namespace launcher {

namespace {

const Text kConfigName(kConfigFile);

// A failed write leaves the launcher running: the monitor screen repairs the file when it can.
void write_config(std::string_view word) {
  platform::write_text_line(kConfigName, word);
}

Text settle_config_file() {
  Integer found = kFalse;
  EXIST(kConfigName, found);
  std::optional<std::vector<std::string>> items;
  if (found == kTrue) items = platform::read_items(kConfigName, 1);
  const ConfigAtStart config = config_at_start(found == kTrue, items);
  if (config.create) write_config(kDefaultWord);
  return config.start_value;
}

// The text-mode set-up that follows at once restores the screen, and nothing is shown before
// the next key or clock read, so the probe leaves no trace.
bool adapter_can_remap() {
  platform::screen_graphics();
  return platform::remap_colour(1, 7);
}

}  // namespace

Launcher start_up() {
  platform::clear_function_keys();
  Launcher state;
  state.title_line = title_line();
  state.menu_names = menu_names();
  state.program_names = program_names();
  state.start_value = settle_config_file();
  const bool remap_accepted = adapter_can_remap();
  state.palette_limit = palette_limit_for(remap_accepted);
  if (repair_after_probe(state.start_value, remap_accepted)) {
    write_config(kDefaultWord);
  }
  return state;
}

void text_mode_setup() {
  platform::screen_text();
  platform::show_cursor(false);
}

}  // namespace launcher
