// Parses the key script one item at a time, so that a successor program can go on from the
// byte where its predecessor stopped.
#include "key_script.h"

#include <array>
#include <charconv>
#include <string_view>

#include "../font/cp437.h"
#include "../gestures.h"
#include "../utf8.h"

namespace platform {
namespace {

constexpr std::size_t kLongestItemShown = 256;

struct NamedKey {
  std::string_view name;
  std::uint8_t character;
  std::uint8_t scan_code;
};

constexpr std::array<NamedKey, 24> kNamedKeys = {{
    {"up", 0, 72},    {"down", 0, 80}, {"left", 0, 75}, {"right", 0, 77},    {"home", 0, 71},
    {"end", 0, 79},   {"pgup", 0, 73}, {"pgdn", 0, 81}, {"ins", 0, 82},      {"del", 0, 83},
    {"f1", 0, 59},    {"f2", 0, 60},   {"f3", 0, 61},   {"f4", 0, 62},       {"f5", 0, 63},
    {"f6", 0, 64},    {"f7", 0, 65},   {"f8", 0, 66},   {"f9", 0, 67},       {"f10", 0, 68},
    {"enter", 13, 0}, {"esc", 27, 0},  {"tab", 9, 0},   {"backspace", 8, 0},
}};

// The host keys that the program's comforts answer, as the script names them.
struct NamedHostKey {
  std::string_view name;
  HostKey key;
};

constexpr std::array<NamedHostKey, 5> kHostKeys = {{
    {"hint", HostKey::Hint},
    {"back", HostKey::BackToWinnable},
    {"verdict", HostKey::Verdict},
    {"stats", HostKey::Statistics},
    {"toggle", HostKey::ToggleVerdict},
}};

}  // namespace

std::string_view host_key_item(HostKey key) {
  for (const NamedHostKey& host : kHostKeys)
    if (host.key == key) return host.name;
  return {};
}

bool key_from_name(std::string_view name, Key& key) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) {
      key = Key{named.character, named.scan_code};
      return true;
    }
  }
  if (name == "lt") {
    key = Key{'<', 0};
    return true;
  }
  return false;
}

std::optional<ScriptItem> KeyScript::named(std::string_view inside) const {
  ScriptItem item;
  if (inside.starts_with("snap ")) {
    item.kind = ScriptItem::Kind::Snap;
    item.name = std::string(inside.substr(5));
    return item;
  }
  if (inside.starts_with("wait ")) {
    const std::string_view number = inside.substr(5);
    item.kind = ScriptItem::Kind::Wait;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), item.seconds);
    // At most a year: no infinities, nothing the virtual clock would overflow on.
    constexpr double kLongestWait = 366.0 * 86400;
    if (result.ec == std::errc{} && result.ptr == number.data() + number.size() &&
        item.seconds >= 0 && item.seconds <= kLongestWait)
      return item;
    return std::nullopt;
  }
  if (inside == "undo" || inside == "redo") {
    item.kind = inside == "undo" ? ScriptItem::Kind::Undo : ScriptItem::Kind::Redo;
    item.name.assign(1, '<');
    item.name += inside;
    item.name += '>';
    return item;
  }
  for (const NamedHostKey& host : kHostKeys) {
    if (host.name != inside) continue;
    item.kind = ScriptItem::Kind::Host;
    item.key.host_key = host.key;
    return item;
  }
  if (std::optional<Gesture> gesture = parse_gesture_words(inside)) {
    item.kind = ScriptItem::Kind::Gesture;
    item.key.gesture = gesture;
    return item;
  }
  item.kind = ScriptItem::Kind::Key;
  if (key_from_name(inside, item.key)) return item;
  return std::nullopt;
}

std::size_t KeyScript::next_close() {
  // The script is only read forwards: a '>' found from an earlier place, with none before it,
  // is still the next one, and none found means none is left. Searching afresh for every '<'
  // would make a script of many '<' cost the square of its length.
  if (close_searched_from_ > offset_ || (close_ != std::string::npos && close_ < offset_)) {
    close_ = text_.find('>', offset_);
    close_searched_from_ = offset_;
  }
  return close_;
}

std::optional<ScriptItem> KeyScript::next() {
  while (offset_ < text_.size() && (text_[offset_] == '\n' || text_[offset_] == '\r')) ++offset_;
  if (offset_ >= text_.size()) return std::nullopt;

  const std::string_view text = text_;
  if (text[offset_] == '<') {
    const std::size_t close = next_close();
    if (close != std::string_view::npos) {
      const std::string_view inside = text.substr(offset_ + 1, close - offset_ - 1);
      std::optional<ScriptItem> item = named(inside);
      offset_ = close + 1;
      if (item) return item;
      // An item that is not understood is logged by its start: a megabyte between '<' and '>'
      // must not become a megabyte of log line.
      const std::string shown = inside.size() <= kLongestItemShown
                                    ? std::string(inside) + ">"
                                    : std::string(inside.substr(0, kLongestItemShown)) + "...";
      return ScriptItem{ScriptItem::Kind::Bad, {}, "<" + shown, 0.0};
    }
  }
  const Utf8Character character = decode_utf8(text, offset_);
  const std::string raw(text.substr(offset_, character.length));
  offset_ += character.length;
  // A zero byte is no character: as a key it would read as the start of an extended key.
  if (!character.valid || character.code == 0)
    return ScriptItem{ScriptItem::Kind::Bad, {}, raw, 0.0};
  if (character.code < 0x80)
    return ScriptItem{
        ScriptItem::Kind::Key, Key{static_cast<std::uint8_t>(character.code), 0}, {}, 0.0};
  for (int pc = 128; pc < 256; ++pc) {
    if (kCp437ToUnicode[pc] == character.code)
      return ScriptItem{ScriptItem::Kind::Key, Key{static_cast<std::uint8_t>(pc), 0}, {}, 0.0};
  }
  return ScriptItem{ScriptItem::Kind::Bad, {}, raw, 0.0};
}

}  // namespace platform
