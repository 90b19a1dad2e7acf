// The window's keyboard queue: the keys typed ahead, fifteen at most as in the PC's keyboard
// buffer, with the pointer's gestures (each takes a key's place), the host's keys and snapshot
// requests in typing order among them. Like the PC's buffer it outlives
// the program that filled it: a program replacing itself hands the queue to the next one.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "../backend.h"

namespace platform {

inline constexpr const char* kWindowKeysVariable = "CARDKIT_WINDOW_KEYS";

class KeyQueue {
 public:
  static constexpr std::size_t kCapacity = 15;

  struct Entry {
    Key key;
    bool snapshot = false;  // a snapshot request, not a key
    bool operator==(const Entry&) const = default;
  };

  // False, and the key is not queued, when fifteen keys wait already. Keys of the host (undo,
  // redo, help, the comforts' keys) take no place of a key and are never refused.
  bool push_key(const Key& key);
  // Snapshot requests take no place of a key.
  void push_snapshot();
  std::optional<Entry> pop();
  bool empty() const { return entries_.empty(); }

  // What is queued, for the environment of the next program: "6200,0048,snap,undo,hint"
  // (character and scan code in hex, a snapshot request, or a key of the host). Gestures are left
  // out: each was aimed at the picture it was made on, and the next program shows another.
  std::string carried() const;
  // The queue handed over in `text`; entries that do not read are left out.
  static KeyQueue from_carried(std::string_view text);

 private:
  std::deque<Entry> entries_;
  std::size_t keys_ = 0;
};

}  // namespace platform
