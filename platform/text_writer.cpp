// The text writer of both screens: cursor, the wrap rule, line ends, scrolling and the number form.
#include <algorithm>
#include <string>

#include "font/font.h"
#include "machine.h"
#include "platform.h"

namespace platform {
namespace {

// Writes characters into the cells of the text screen or the pixels of the graphics screen, moving
// one cursor that both share in Machine's screen. write_text cuts its input into runs of printable
// bytes; write_run places a run by the wrap rule, put_cell draws each byte, and line_end moves
// down or scrolls. Rows and columns count from 1. The column may stand one past the edge after a
// full row, and the line end is then put off until the next character comes.
int columns(const Screen& screen) {
  return screen.mode == Mode::Graphics ? kGraphicsColumns : kTextColumns;
}

// Row and column are not checked here, so the caller must have wrapped already. In text mode row
// 5, column 30 is cell 4 * 80 + 29 = 349.
void put_cell(Screen& screen, int row, int column, std::uint8_t character) {
  if (screen.mode == Mode::Text) {
    screen.cells[static_cast<std::size_t>(row - 1) * kTextColumns + (column - 1)] = {
        character, screen.text_attribute};
    return;
  }
  // A character replaces its whole 8 x 8 cell: colour 3 on colour 0.
  const int left = 8 * (column - 1), top = 8 * (row - 1);
  for (int y = 0; y < 8; ++y) {
    const std::uint8_t bits = kGlyphs8x8[character][y];
    // The top bit of a glyph row is its leftmost pixel.
    for (int x = 0; x < 8; ++x)
      screen.graphics[static_cast<std::size_t>(top + y) * kGraphicsWidth + left + x] =
          (bits & (0x80 >> x)) ? 3 : 0;
  }
}

void scroll_up(Screen& screen) {
  if (screen.mode == Mode::Text) {
    // The ranges overlap, but copying forward is right because the destination lies before the
    // source.
    std::copy(screen.cells.begin() + kTextColumns, screen.cells.end(), screen.cells.begin());
    // The new bottom row takes the colours in force now, not those of the row that was there.
    std::fill(screen.cells.end() - kTextColumns, screen.cells.end(),
              TextCell{' ', screen.text_attribute});
    return;
  }
  const std::size_t row_pixels = 8 * kGraphicsWidth;
  std::copy(screen.graphics.begin() + row_pixels, screen.graphics.end(), screen.graphics.begin());
  std::fill(screen.graphics.end() - row_pixels, screen.graphics.end(), 0);
}

// On the last row the cursor stays put and the picture moves up instead.
void line_end(Screen& screen) {
  screen.cursor_column = 1;
  if (screen.cursor_row < kRows) {
    ++screen.cursor_row;
  } else {
    scroll_up(screen);
  }
}

// Writes one run of printable bytes by the wrap rule; returns where it started.
std::pair<int, int> write_run(Screen& screen, std::string_view run) {
  const int width = columns(screen);
  // Zero when the cursor stands one past the edge.
  const int room = width - screen.cursor_column + 1;
  // Only a run that fits a whole row is moved down; a longer one starts where the cursor is and is
  // split.
  if (static_cast<int>(run.size()) > room && static_cast<int>(run.size()) <= width)
    line_end(screen);
  // For a longer run that begins past the edge. It must come before the start is noted, so that
  // the log names the cell really written.
  if (screen.cursor_column > width) line_end(screen);
  const std::pair<int, int> start{screen.cursor_row, screen.cursor_column};
  for (const char c : run) {
    if (screen.cursor_column > width) line_end(screen);
    put_cell(screen, screen.cursor_row, screen.cursor_column, static_cast<std::uint8_t>(c));
    ++screen.cursor_column;  // may stand one past the last column until the next character
  }
  return start;
}

}  // namespace

void locate(int row, int column) {
  Screen& screen = Machine::get().screen;
  screen.cursor_row = std::clamp(row, 1, kRows);
  // Column width + 1 can therefore not be set from here, only reached by writing.
  screen.cursor_column = std::clamp(column, 1, columns(screen));
}

int cursor_row() {
  return Machine::get().screen.cursor_row;
}
// May be 41 or 81, one past the edge, after a full row.
int cursor_column() {
  return Machine::get().screen.cursor_column;
}

void show_cursor(bool visible) {
  Machine& machine = Machine::get();
  machine.screen.cursor_visible = visible;
  machine.changed();
}

void write_text(std::string_view text) {
  Machine& machine = Machine::get();
  Screen& screen = machine.screen;
  // Row 0 does not exist, so it stands for "nothing printed yet".
  std::pair<int, int> start{0, 0};
  std::size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (c == '\r') {
      line_end(screen);
      ++at;
    } else if (c == 29) {
      // Steps back one column but never to the row above: 41 becomes 40 on the graphics screen,
      // and 1 stays 1.
      screen.cursor_column = std::max(1, std::min(screen.cursor_column, columns(screen) + 1) - 1);
      ++at;
    } else {
      // Only bytes 13 and 29 end a run; any other, a line feed too, is drawn as a character.
      std::size_t end = at;
      while (end < text.size() && text[end] != '\r' && text[end] != 29) ++end;
      const std::pair<int, int> run_start = write_run(screen, text.substr(at, end - at));
      if (start.first == 0) start = run_start;
      at = end;
    }
  }
  // The log gets the whole text with the place of its first run. A text of nothing but line ends
  // and steps back is not logged.
  if (start.first != 0) {
    machine.log("text " + std::to_string(start.first) + " " + std::to_string(start.second) + " \"" +
                escape_for_log(text) + "\"");
  }
  machine.changed();
}

void write_line(std::string_view text) {
  write_text(text);
  line_end(Machine::get().screen);
}

std::string signed_number_text(int value) {
  std::string text(1, value < 0 ? '-' : ' ');
  // The sign is already written, so only the magnitude follows; it is negated as a long.
  text += std::to_string(value < 0 ? -static_cast<long>(value) : value);
  text += ' ';
  return text;
}

void write_number(int value) {
  write_text(signed_number_text(value));
}

void clear_screen() {
  Machine& machine = Machine::get();
  Screen& screen = machine.screen;
  if (screen.mode == Mode::Text) {
    std::fill(screen.cells.begin(), screen.cells.end(), TextCell{' ', screen.text_attribute});
  } else {
    screen.graphics.fill(0);
  }
  screen.cursor_row = screen.cursor_column = 1;
  machine.changed();
}

// Foreground 14 on background 1 gives 0x1E. Cells already on the screen keep their colours until
// they are written again.
void set_text_colours(int foreground, int background) {
  Machine::get().screen.text_attribute =
      static_cast<std::uint8_t>(((background & 15) << 4) | (foreground & 15));
}

void set_border(int colour) {
  Machine& machine = Machine::get();
  machine.screen.border = colour & 15;
  machine.changed();
}

}  // namespace platform
