// The start-up's decisions about VIDEOCFG.DAT and the colour re-mapping probe, kept free of I/O.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace launcher {

inline constexpr std::string_view kConfigFile = "VIDEOCFG.DAT";
// The word written whenever the file has to be created or repaired.
inline constexpr std::string_view kDefaultWord = "COLB";

// What the start-up does with the configuration file before the probe.
struct ConfigAtStart {
  bool create = false;      // write kDefaultWord into the file
  std::string start_value;  // the word the rest of the start-up works with
};

// `found`: EXIST's answer for the file. `items`: its first item as read (nullopt when the file
// could not be opened). A file holding nothing at all carries no choice of the player, so it is
// treated like a missing one; a file that exists but cannot be read is left alone (start_value
// empty), like any other unusable word, for the monitor screen to repair.
ConfigAtStart config_at_start(bool found, const std::optional<std::vector<std::string>>& items);

// `palette_limit`: "4" when the adapter re-mapped colour 1, "3" when it refused.
std::string palette_limit_for(bool remap_accepted);

// Whether the file must be rewritten with kDefaultWord after the probe: a stored "EGA" on an
// adapter that cannot re-map colours.
bool repair_after_probe(std::string_view start_value, bool remap_accepted);

}  // namespace launcher
