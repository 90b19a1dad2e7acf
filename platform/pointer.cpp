// The pointer as the machine takes it: a gesture read in place of a key becomes the keys the
// program's own translation gives for it, logged and handed out one a read before any later key
// (as the keys of a host key are, host_comforts.cpp).
#include "gestures.h"
#include "machine.h"
#include "platform.h"

namespace platform {

void set_gesture_keys(GestureKeys translate) {
  Machine::get().gesture_keys = translate;
}

void set_pointer_takes(PointerTakes takes) {
  Machine::get().pointer_takes = takes;
}

std::optional<Key> Machine::next_key() {
  if (!keys_left_.empty()) {
    const Key key = keys_left_.front();
    keys_left_.pop_front();
    return key;
  }
  std::optional<Key> key = backend_->poll_key();
  if (key && key->gesture) return translate(*key->gesture);
  if (key && key->host_key) return answer_host_key(*key->host_key);
  return key;
}

std::optional<Key> Machine::translate(const Gesture& gesture) {
  // A place off the screen (a script's, or a mode changed meanwhile) is nowhere to point at.
  const std::string answers =
      gesture_keys && gesture_on_screen(gesture, screen) ? gesture_keys(gesture) : std::string();
  const std::vector<Key> keys = keys_of_answers(answers);
  std::string line = gesture_words(gesture);
  if (keys.empty()) {
    log(line + " none");
    return std::nullopt;
  }
  std::string names;
  for (const Key& key : keys) names += key_name(key);
  log(line + " keys \"" + escape_for_log(names) + "\"");
  return hand_out(keys);
}

std::optional<Key> Machine::hand_out(const std::vector<Key>& keys) {
  if (keys.empty()) return std::nullopt;
  journal_.group_next_keys(static_cast<int>(keys.size()));
  keys_left_.assign(keys.begin() + 1, keys.end());
  return keys.front();
}

}  // namespace platform
