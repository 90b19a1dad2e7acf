// The start-up's decisions about VIDEOCFG.DAT and the colour re-mapping probe.
#include "startup_rules.h"

namespace launcher {

ConfigAtStart config_at_start(bool found, const std::optional<std::vector<std::string>>& items) {
  // Must come before the test of items, which is also nullopt for a missing file.
  if (!found) return {true, std::string(kDefaultWord)};
  if (!items) return {false, ""};
  if (items->empty() || items->front().empty()) return {true, std::string(kDefaultWord)};
  return {false, items->front()};
}

std::string palette_limit_for(bool remap_accepted) {
  return remap_accepted ? "4" : "3";
}

// "EGA" is palette 4, beyond the limit "3" that palette_limit_for gives after a refusal;
// kDefaultWord is palette 3 and still fits.
bool repair_after_probe(std::string_view start_value, bool remap_accepted) {
  return !remap_accepted && start_value == "EGA";
}

}  // namespace launcher
