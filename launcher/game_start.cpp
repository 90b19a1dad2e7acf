// Starting a game: "Checking", "Loading" and the hand-over, or the tone and a notice.
#include "game_start.h"

namespace launcher {

namespace {

constexpr int kNoticeRow = 12;
constexpr int kNoticeColumn = 30;
constexpr Integer kNoticeSeconds = 3;

void notice(const Text& text) {
  platform::tone(kMessageToneHertz, kMessageToneTicks);
  platform::locate(kNoticeRow, kNoticeColumn);
  platform::write_text(text);
  DELAY(kNoticeSeconds);
}

}  // namespace

void start_game(const Text& program_name) {
  // The colours are those PICKLIST left in force: yellow on blue.
  platform::clear_screen();
  platform::locate(kNoticeRow, kNoticeColumn);
  platform::write_line("Checking " + program_name + ".");
  Integer found = kFalse;
  EXIST(program_name, found);
  if (found != kTrue) {
    notice(program_name + " not found.");
    return;
  }
  // The three blanks cover the end of the longer "Checking" line.
  platform::locate(kNoticeRow, kNoticeColumn);
  platform::write_text("Loading " + program_name + ".   ");
  platform::replace_program(program_name);
  notice(program_name + " could not be started.");
}

}  // namespace launcher
