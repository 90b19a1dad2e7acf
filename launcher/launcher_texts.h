// The launcher's constant texts: the menu, the game program files, the title line and the
// information page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace launcher {

inline constexpr int kMenuEntries = 8;
inline constexpr int kGameCount = 5;
inline constexpr int kInformationRows = 23;
inline constexpr int kInformationWidth = 77;
// The text between "CARDHALL ---- " and the closing suit symbols of the title line.
inline constexpr int kCreditLength = 27;

// Menu entry numbers with their own actions; 1 to kGameCount start a game.
inline constexpr int kMonitorEntry = 6;
inline constexpr int kInformationEntry = 7;
inline constexpr int kExitEntry = 8;

std::vector<std::string> menu_names();     // entries 1 to 8, at index 0 to 7
std::vector<std::string> program_names();  // the games' program files, entries 1 to 5
std::string credit_text();                 // exactly kCreditLength characters
std::string title_line();                  // the suit symbols, "CARDHALL ---- ", the credit
// The information page, kInformationRows rows of exactly kInformationWidth characters.
std::vector<std::string> information_lines();

}  // namespace launcher
