// The launcher's constant texts.
#include "launcher_texts.h"

#include <array>

namespace launcher {
namespace {

// Rows of the information page before padding; empty rows stay blank.
std::array<std::string, kInformationRows> information_texts() {
  // The array has exactly kInformationRows places: a text too many does not compile, while one too
  // few leaves an empty string that becomes a blank row.
  return {
      std::string(" CARDHALL ") + CARDHALL_VERSION +
          " - five patience card games. (c) 2026 The CARDHALL developers",
      " Needs a display & keyboard. Canfield, Golf, Monte Carlo, Grand Duchess, Frog",
      "",
      " CARDHALL is free software under the MIT License (see the LICENSE file). You",
      " may use, copy, modify, merge, publish, distribute, sublicense and sell it,",
      " and pass it on to others, provided the copyright notice and the permission",
      " notice are kept in all copies or substantial portions. It comes WITHOUT",
      " WARRANTY OF ANY KIND. Please pass it on complete, with its LICENSE file.",
      "",
      " The display window comes from SDL2 (Simple DirectMedia Layer), the library",
      " that the system provides: CARDHALL uses it and does not ship it. SDL2 is",
      " copyright its authors and used under the zlib license.",
      "",
      " There is nothing to order and nothing to register: CARDHALL has no fee, no",
      " trial period and no registration key. Every game is complete as it is.",
      " Its source code, how to build it, and where to send bug reports and changes",
      " are described in the README file that comes with the source. With a bug",
      " report please give the keys that lead to the fault and, when you can, the",
      " VIDEOCFG.DAT file and the messages or screens you saw.",
      "",
      " No postal address: write to the project in the way the README describes.",
      "",
      " PRESS ANY KEY TO RETURN TO MENU...",
  };
}

// Blanks up to the page width; a longer text is kept whole so that the page test catches it.
std::string padded(std::string text, std::size_t width) {
  // The test must precede the subtraction, because sizes are unsigned and a longer text would wrap
  // round to a huge count.
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

// The order is binding: the menu loop compares the chosen number with kMonitorEntry,
// kInformationEntry and kExitEntry, which are 6, 7 and 8 after five games.
std::vector<std::string> menu_names() {
  std::vector<std::string> names;
  for (const game_registry::Game& game : game_registry::kGames) names.emplace_back(game.title);
  for (const char* own : {"Monitor Configuration", "Registration Info", "Exit, Return to DOS"})
    names.emplace_back(own);
  return names;
}

// Follows the registry in the same order as menu_names, so choice 3 finds its program at index 2.
std::vector<std::string> program_names() {
  std::vector<std::string> files;
  for (const game_registry::Game& game : game_registry::kGames)
    files.emplace_back(game.program_file);
  return files;
}

std::string credit_text() {
  // The text is 27 characters long, just kCreditLength, so no blanks are added now; a shorter
  // credit would be filled up.
  return padded("(c) The CARDHALL developers", kCreditLength);
}

// The blank before CARDHALL also ends the hex escape: without it, the C and A would be read as
// further hex digits.
std::string title_line() {
  // Characters 3 to 6 are the heart, diamond, club and spade of the PC character set.
  return std::string("\x03 \x04 \x05 \x06 CARDHALL ---- ") + credit_text() + " \x06 \x05 \x04 \x03";
}

std::vector<std::string> information_lines() {
  std::vector<std::string> lines;
  for (std::string& text : information_texts()) {
    // Each text is moved out of the temporary array, which the loop keeps alive until it ends.
    lines.push_back(padded(std::move(text), kInformationWidth));
  }
  return lines;
}

}  // namespace launcher
