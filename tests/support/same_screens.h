// The mouse's end-to-end check: a key script with gestures, and the same script with the keys a
// player would type in their place, give the same screens and the same events.
//
//   same_screens::expect_same(dir, "GOLF.EXE", {.keys = "n<click 151 156><snap a>"},
//                             {.keys = "nn<snap a>"});
//
// Every snapshot of the two runs (the same names, `end` included) must be equal, and so must the
// event logs once the gestures' own lines are left out. `from_row` leaves the text rows above it
// (and their pixels) out of the pictures, and their texts out of the events: the launcher's
// clock, which a key read that finds no key moves on.
#pragma once

#include <string>
#include <string_view>

#include "headless_run.h"

namespace same_screens {

// "X Y", as a gesture item writes a point.
inline std::string point(int x, int y) {
  return std::to_string(x) + " " + std::to_string(y);
}

void expect_same(const e2e::GameDirectory& dir, std::string_view program,
                 const e2e::RunOptions& with_gestures, const e2e::RunOptions& with_keys,
                 int from_row = 1);

}  // namespace same_screens
