// Fuzzes the text writer on both screens: any bytes written from any place keep the cursor on
// the screen and every cell in the screen's colours.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_machine.h"
#include "machine.h"
#include "platform.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::use_headless_machine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const bool graphics = data[0] & 1;
  if (graphics)
    platform::screen_graphics();
  else
    platform::screen_text();
  platform::set_text_colours(data[0] >> 4, data[0] & 15);
  // Rows and columns a little outside the screen too: locate holds them to it.
  platform::locate(static_cast<int>(data[1] % 30) - 2, static_cast<int>(data[2] % 90) - 2);
  const std::string_view text(reinterpret_cast<const char*>(data) + 4, size - 4);
  if (data[3] & 1)
    platform::write_line(text);
  else
    platform::write_text(text);
  platform::write_number(static_cast<std::int8_t>(data[3]) * 1000);
  const int columns = graphics ? 40 : 80;
  fuzz::require(platform::cursor_row() >= 1 && platform::cursor_row() <= 25);
  fuzz::require(platform::cursor_column() >= 1 && platform::cursor_column() <= columns + 1);
  if (graphics)
    for (const std::uint8_t colour : platform::Machine::get().screen.graphics)
      fuzz::require(colour < 4);
  return 0;
}
