// Test helpers for the keys a game reads: extended keys, and the table of cases for a game's
// key test, built from what the game's keys do.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace key_cases {

// The answer of an extended key: character 0, then the scan code.
inline std::string extended(int scan_code) {
  return std::string(1, '\0') + static_cast<char>(scan_code);
}

template <typename Command>
struct KeyCase {
  std::string answer;
  Command command;
};

// The answer as a key script would type it, for the names of failing cases.
template <typename Command>
void PrintTo(const KeyCase<Command>& c, std::ostream* out) {
  for (const char ch : c.answer) {
    const auto code = static_cast<unsigned char>(ch);
    if (code < ' ' || code > '~') {
      *out << "<" << static_cast<int>(code) << ">";
    } else {
      *out << ch;
    }
  }
  *out << " gives " << static_cast<int>(c.command);
}

// What a game's keys do: each direction, by its arrow or its keypad digit; each of the game's
// letters, in either case; and every other key.
template <typename Command>
struct Keys {
  Command left, right, up, down;
  std::vector<std::pair<char, Command>> letters;  // in lower case
  Command other;
};

// The cases: the arrows (extended keys 75, 77, 72, 80) and the digits 4, 6, 8, 2; the game's
// letters in both cases; and, each giving `other`, every other letter and digit, Enter, Esc, a
// blank, F1, Home, and the extended keys whose scan codes are the codes of the game's letters or
// of the direction digits.
template <typename Command>
std::vector<KeyCase<Command>> cases(const Keys<Command>& keys) {
  const std::pair<int, char> directions[] = {{75, '4'}, {77, '6'}, {72, '8'}, {80, '2'}};
  const Command direction_commands[] = {keys.left, keys.right, keys.up, keys.down};
  std::vector<KeyCase<Command>> table;
  std::string taken;
  for (int d = 0; d < 4; ++d) {
    table.push_back({extended(directions[d].first), direction_commands[d]});
    table.push_back({std::string(1, directions[d].second), direction_commands[d]});
    table.push_back({extended(directions[d].second), keys.other});
    taken += directions[d].second;
  }
  for (const auto& [letter, command] : keys.letters) {
    const char upper = static_cast<char>(letter - 'a' + 'A');
    for (const char c : {letter, upper}) {
      table.push_back({std::string(1, c), command});
      table.push_back({extended(c), keys.other});
      taken += c;
    }
  }
  std::string others = "\r\x1b ";
  for (char c = 'a'; c <= 'z'; ++c) others += {c, static_cast<char>(c - 'a' + 'A')};
  for (char c = '0'; c <= '9'; ++c) others += c;
  for (const char c : others) {
    if (taken.find(c) == std::string::npos) table.push_back({std::string(1, c), keys.other});
  }
  table.push_back({extended(59), keys.other});  // F1
  table.push_back({extended(71), keys.other});  // Home
  return table;
}

}  // namespace key_cases
