// Fuzzes the key script: every item is read in finite steps, every key is logged in a form
// that types the same key again, and no logged text can hold a line end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_machine.h"
#include "headless/key_script.h"
#include "machine.h"

namespace {

bool one_line(const std::string& text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 32 || c == 127) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::KeyScript script(text, 0);
  std::size_t offset = 0;
  while (const std::optional<platform::ScriptItem> item = script.next()) {
    fuzz::require(script.offset() > offset && script.offset() <= text.size());
    offset = script.offset();
    switch (item->kind) {
      case platform::ScriptItem::Kind::Key: {
        const std::string name = platform::key_name(item->key);
        fuzz::require(one_line(name));
        if (name.starts_with("\\x")) break;  // a control byte, which has no printable form
        platform::KeyScript again(name, 0);
        const std::optional<platform::ScriptItem> typed = again.next();
        fuzz::require(typed && typed->kind == platform::ScriptItem::Kind::Key &&
                      typed->key.character == item->key.character &&
                      typed->key.scan_code == item->key.scan_code && !again.next());
        break;
      }
      case platform::ScriptItem::Kind::Gesture: {
        // A gesture's name types the same gesture again.
        const std::string name = platform::key_name(item->key);
        fuzz::require(item->key.gesture && one_line(name));
        platform::KeyScript again(name, 0);
        const std::optional<platform::ScriptItem> typed = again.next();
        fuzz::require(typed && typed->kind == platform::ScriptItem::Kind::Gesture &&
                      typed->key.gesture == item->key.gesture && !again.next());
        break;
      }
      case platform::ScriptItem::Kind::Wait:
        fuzz::require(item->seconds >= 0 && item->seconds <= 366.0 * 86400);
        break;
      case platform::ScriptItem::Kind::Undo:
      case platform::ScriptItem::Kind::Redo:
        break;  // nothing but their kind, and the offset checked above
      case platform::ScriptItem::Kind::Snap:
      case platform::ScriptItem::Kind::Bad:
        fuzz::require(one_line(platform::escape_for_log(item->name)));
        break;
    }
  }
  return 0;
}
