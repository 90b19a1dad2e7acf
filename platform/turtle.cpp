// The turtle-graphics command language: relative moves, blind moves, absolute moves, colour.
//
// Malformed commands are skipped, one character at a time, so no string can hang or crash the
// interpreter; numbers are held to 16 bits and the pen to the 16-bit plane, as on the PC.
#include <algorithm>
#include <cctype>

#include "machine.h"
#include "platform.h"

namespace platform {
namespace {

constexpr int kLimit = 32767;

class TurtleReader {
 public:
  explicit TurtleReader(std::string_view text) : text_(text) {}
  bool done() {
    skip_blanks();
    return at_ >= text_.size();
  }
  char command() {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(text_[at_++])));
  }
  bool comma() {
    skip_blanks();
    if (at_ < text_.size() && text_[at_] == ',') {
      ++at_;
      return true;
    }
    return false;
  }
  // An optional signed decimal number; `sign` tells whether an explicit sign was written.
  bool number(int& value, bool* sign = nullptr) {
    skip_blanks();
    std::size_t at = at_;
    bool negative = false, signed_number = false;
    if (at < text_.size() && (text_[at] == '+' || text_[at] == '-')) {
      negative = text_[at] == '-';
      signed_number = true;
      ++at;
      while (at < text_.size() && text_[at] == ' ') ++at;
    }
    if (at >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[at]))) return false;
    long magnitude = 0;
    while (at < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at]))) {
      magnitude = std::min<long>(magnitude * 10 + (text_[at] - '0'), kLimit);
      ++at;
    }
    at_ = at;
    value = static_cast<int>(negative ? -magnitude : magnitude);
    if (sign) *sign = signed_number;
    return true;
  }

 private:
  void skip_blanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == ';')) ++at_;
  }
  std::string_view text_;
  std::size_t at_ = 0;
};

void move_pen(Machine& machine, int x, int y, bool blind) {
  x = std::clamp(x, -kLimit - 1, kLimit);
  y = std::clamp(y, -kLimit - 1, kLimit);
  if (!blind) draw_line(machine.pen_x, machine.pen_y, x, y, machine.pen_colour);
  machine.pen_x = x;
  machine.pen_y = y;
}

}  // namespace

void turtle(std::string_view commands) {
  Machine& machine = Machine::get();
  TurtleReader reader(commands);
  bool blind = false;
  while (!reader.done()) {
    const char command = reader.command();
    int n = 1;
    int dx = 0, dy = 0;
    switch (command) {
      case 'B':
        blind = true;
        continue;
      case 'C':
        if (reader.number(n)) machine.pen_colour = n & 3;
        break;
      case 'M': {
        int x = 0, y = 0;
        bool relative_x = false, relative_y = false;
        if (reader.number(x, &relative_x) && reader.comma() && reader.number(y, &relative_y)) {
          // A signed coordinate moves relative to the pen, as the PC's language does.
          if (relative_x) x += machine.pen_x;
          if (relative_y) y += machine.pen_y;
          move_pen(machine, x, y, blind);
        }
        break;
      }
      case 'U':
      case 'D':
      case 'L':
      case 'R':
      case 'E':
      case 'F':
      case 'G':
      case 'H':
        reader.number(n);
        dx = (command == 'R' || command == 'E' || command == 'F')   ? n
             : (command == 'L' || command == 'G' || command == 'H') ? -n
                                                                    : 0;
        dy = (command == 'D' || command == 'F' || command == 'G')   ? n
             : (command == 'U' || command == 'E' || command == 'H') ? -n
                                                                    : 0;
        move_pen(machine, machine.pen_x + dx, machine.pen_y + dy, blind);
        break;
      default:
        break;  // not a command of the language: skipped
    }
    blind = false;
  }
}

}  // namespace platform
