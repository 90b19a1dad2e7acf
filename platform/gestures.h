// Gestures of the pointer in words, as the key script and the event log write them
// ("click 120 80", "drag 10 20 200 150"), and the keys a gesture's translation is made of.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend.h"
#include "platform.h"
#include "screen.h"

namespace platform {

// "click X Y", "dclick X Y", "rclick X Y" or "drag X1 Y1 X2 Y2".
std::string gesture_words(const Gesture& gesture);
// The gesture those words name: exactly one blank between words, whole decimal numbers (a minus
// sign allowed, so that a place off the screen reads as one). nullopt for anything else.
std::optional<Gesture> parse_gesture_words(std::string_view words);

// Whether both ends of the gesture lie on the screen as it is now (320 x 200 or 640 x 400).
bool gesture_on_screen(const Gesture& gesture, const Screen& screen);

// The keys of joined key answers (one byte a key, or a zero byte and the scan code); a zero byte
// at the very end, with no scan code after it, is no key.
std::vector<Key> keys_of_answers(std::string_view answers);

}  // namespace platform
