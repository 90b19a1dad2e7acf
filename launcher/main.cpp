// CARDHALL, the launcher: start-up, then the menu loop that starts the games, shows the
// information page and the monitor configuration screen, or ends the program.
#include "cardkit.h"
#include "game_start.h"
#include "information_page.h"
#include "launcher_pointer.h"
#include "launcher_texts.h"
#include "monitor_screen.h"
#include "picklist.h"
#include "start_up.h"

namespace launcher {
namespace {

// Returns when the monitor screen has been left, which calls for the text-mode set-up again.
void menu_loop(const Launcher& state) {
  for (;;) {
    Integer choice = 1;
    PICKLIST(state.title_line, state.menu_names, choice);
    if (choice == kMonitorEntry) {
      monitor_configuration(state.palette_limit);
      return;
    }
    if (choice == kInformationEntry) {
      show_information_page();
      platform::clear_screen();
      continue;
    }
    // The menu stays on the screen as the player leaves.
    if (choice == kExitEntry) platform::end_program(0);
    if (choice >= 1 && choice <= kGameCount) {
      start_game(state.program_names[static_cast<std::size_t>(choice - 1)]);
    }
  }
}

}  // namespace
}  // namespace launcher

int main() {
  launcher::start_pointer();
  const launcher::Launcher state = launcher::start_up();
  for (;;) {
    launcher::text_mode_setup();
    launcher::menu_loop(state);
  }
}
