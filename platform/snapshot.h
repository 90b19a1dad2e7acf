// Snapshots of the screen: a PNG and a text dump, for tests and for people to look at.
#pragma once

#include <string>
#include <string_view>

#include "screen.h"

namespace platform {

// Writes DIR/NAME.png and DIR/NAME.txt; false when a file cannot be written.
bool write_snapshot(const Screen& screen, const std::string& dir, std::string_view name);
// The text dump alone (what NAME.txt holds).
std::string snapshot_text(const Screen& screen);

}  // namespace platform
