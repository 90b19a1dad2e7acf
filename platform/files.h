// Finding files of the current directory by name without regard to letter case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::size_t kMaxFileNameLength = 63;

// The name of the directory entry that matches `name` (the exact spelling first, else any
// spelling in other letter cases), or nullopt. Only plain names count: no path separators,
// no names longer than 63 characters, not "." or "..".
std::optional<std::string> find_in_current_directory(std::string_view name);

// The ordinary-file test itself, as the platform uses it for its own needs (is_ordinary_file()
// is the program's, and its answers go into the journal).
bool is_ordinary_file_here(std::string_view name);

// Items of a text file's contents: leading blanks and line ends before an item are skipped
// (so blank lines are), an unquoted item ends at a comma or a line end and loses its trailing
// blanks, a double quote opens an item that only a double quote closes. At most `max_items`.
std::vector<std::string> parse_items(std::string_view text, int max_items);

}  // namespace platform
