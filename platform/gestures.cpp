// Gestures in words and the keys of a gesture's translation.
#include "gestures.h"

#include <array>
#include <charconv>

namespace platform {
namespace {

struct KindWord {
  Gesture::Kind kind;
  std::string_view word;
  int numbers;  // a drag names where it was let go as well
};

// No word here is the start of another, so parse_gesture_words can settle on the first one that
// matches. A new word must keep to that.
constexpr std::array<KindWord, 4> kKindWords = {{
    {Gesture::Kind::Click, "click", 2},
    {Gesture::Kind::DoubleClick, "dclick", 2},
    {Gesture::Kind::RightClick, "rclick", 2},
    {Gesture::Kind::Drag, "drag", 4},
}};

// The next blank-separated whole number of `text`, taken off its front.
bool take_number(std::string_view& text, int& value) {
  // The blank is checked by hand because from_chars skips none: a second blank, a plus sign or a
  // number too large for an int is refused. From " 120 80" this takes 120 and leaves " 80".
  if (text.empty() || text.front() != ' ') return false;
  text.remove_prefix(1);
  const char* end = text.data() + text.size();
  const auto [next, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || next == text.data()) return false;
  text.remove_prefix(static_cast<std::size_t>(next - text.data()));
  return true;
}

}  // namespace

std::string gesture_words(const Gesture& gesture) {
  std::string words;
  for (const KindWord& kind : kKindWords) {
    if (kind.kind == gesture.kind) words = kind.word;
  }
  words += ' ' + std::to_string(gesture.x) + ' ' + std::to_string(gesture.y);
  // A click's end point is not written; parse_gesture_words sets it again from the start.
  if (gesture.kind == Gesture::Kind::Drag)
    words += ' ' + std::to_string(gesture.to_x) + ' ' + std::to_string(gesture.to_y);
  return words;
}

std::optional<Gesture> parse_gesture_words(std::string_view words) {
  for (const KindWord& kind : kKindWords) {
    if (!words.starts_with(kind.word)) continue;
    std::string_view rest = words.substr(kind.word.size());
    Gesture gesture{.kind = kind.kind};
    if (!take_number(rest, gesture.x) || !take_number(rest, gesture.y)) return std::nullopt;
    // A click ends where it starts, which lets gesture_on_screen test both ends whatever the kind.
    gesture.to_x = gesture.x;
    gesture.to_y = gesture.y;
    if (kind.numbers == 4 && (!take_number(rest, gesture.to_x) || !take_number(rest, gesture.to_y)))
      return std::nullopt;
    // Anything left over refuses the whole text, as in "click 1 2 3".
    if (!rest.empty()) return std::nullopt;
    return gesture;
  }
  return std::nullopt;
}

bool gesture_on_screen(const Gesture& gesture, const Screen& screen) {
  const bool graphics = screen.mode == Mode::Graphics;
  const int width = graphics ? kGraphicsWidth : kTextPixelWidth;
  const int height = graphics ? kGraphicsHeight : kTextPixelHeight;
  const auto on = [&](int x, int y) { return x >= 0 && x < width && y >= 0 && y < height; };
  // The far edges are outside: at a width of 320 the last column is 319.
  return on(gesture.x, gesture.y) && on(gesture.to_x, gesture.to_y);
}

std::vector<Key> keys_of_answers(std::string_view answers) {
  std::vector<Key> keys;
  for (std::size_t at = 0; at < answers.size(); ++at) {
    const auto byte = static_cast<std::uint8_t>(answers[at]);
    if (byte != 0) {
      keys.push_back(Key{.character = byte});
    } else if (at + 1 < answers.size()) {
      // Stepping over the scan code here keeps the loop from reading it as a character: the bytes
      // 0, 72, 13 give two keys, scan code 72 and then character 13.
      keys.push_back(Key{.scan_code = static_cast<std::uint8_t>(answers[++at])});
    }
  }
  return keys;
}

}  // namespace platform
