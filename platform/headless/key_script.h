// The headless machine's key script: keys typed ahead, snapshot requests, clock waits and the
// host's keys.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "../backend.h"

namespace platform {

struct ScriptItem {
  enum class Kind { Key, Gesture, Host, Snap, Wait, Undo, Redo, Bad };
  Kind kind = Kind::Key;
  Key key;               // Gesture, Host: the key that carries it
  std::string name;      // Snap: the snapshot's name; Bad: the text that was not understood
  double seconds = 0.0;  // Wait
};

class KeyScript {
 public:
  KeyScript() = default;
  // The script's text and the byte offset to go on from (carried over from a previous program).
  KeyScript(std::string text, std::size_t offset) : text_(std::move(text)), offset_(offset) {}

  // The next item, or nullopt when the script is used up. Line ends are skipped.
  std::optional<ScriptItem> next();
  std::size_t offset() const { return offset_; }

 private:
  std::optional<ScriptItem> named(std::string_view inside) const;
  // The place of the first '>' at or after the offset, or npos.
  std::size_t next_close();
  std::string text_;
  std::size_t offset_ = 0;
  std::size_t close_ = 0;                                // the last '>' found, or npos
  std::size_t close_searched_from_ = std::string::npos;  // where it was searched from
};

// The scan code of a named extended key ("up", "f1", ...), or 0; characters such as "enter"
// come back through `character`.
bool key_from_name(std::string_view name, Key& key);
// The name of a host key's item, without its angle brackets ("hint" for <hint>).
std::string_view host_key_item(HostKey key);

}  // namespace platform
