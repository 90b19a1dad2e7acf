// The information page, shown on the text screen until a key arrives.
#include "information_page.h"

#include "answer_screens.h"
#include "cardkit.h"
#include "launcher_pointer.h"
#include "launcher_texts.h"

namespace launcher {

void show_information_page() {
  // Yellow on blue, as PICKLIST left them.
  platform::clear_screen();
  platform::locate(1, 1);
  for (const std::string& line : information_lines()) platform::write_line(line);
  show_answers(information_answers());
  while (platform::read_key().empty()) {
  }
}

}  // namespace launcher
