// The launcher's constant texts: the menu, the game program files, the title line and the
// information page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game_registry.h"

namespace launcher {

// The menu: the games of the registry, then the launcher's own three entries.
inline constexpr int kGameCount = static_cast<int>(game_registry::kGames.size());
inline constexpr int kMenuEntries = kGameCount + 3;
// Each entry has its letter of "ABCDEMRX", and the menu's frame holds eight entries.
static_assert(kGameCount == 5, "the launcher's menu has five places for games, letters A to E");
inline constexpr int kInformationRows = 23;
inline constexpr int kInformationWidth = 77;
// The text between "CARDHALL ---- " and the closing suit symbols of the title line.
inline constexpr int kCreditLength = 27;

// Menu entry numbers with their own actions; 1 to kGameCount start a game.
inline constexpr int kMonitorEntry = kGameCount + 1;
inline constexpr int kInformationEntry = kGameCount + 2;
inline constexpr int kExitEntry = kGameCount + 3;

std::vector<std::string> menu_names();     // entries 1 to kMenuEntries, at index 0 onwards
std::vector<std::string> program_names();  // the games' program files, entries 1 to kGameCount
std::string credit_text();                 // exactly kCreditLength characters
std::string title_line();                  // the suit symbols, "CARDHALL ---- ", the credit
// The information page, kInformationRows rows of exactly kInformationWidth characters.
std::vector<std::string> information_lines();

}  // namespace launcher
