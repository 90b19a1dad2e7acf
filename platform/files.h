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

// An item holds at most this many bytes; the rest of a longer one is skipped. The pictures of
// GLYPHSET.DAT are some tens of bytes long.
inline constexpr std::size_t kLongestItem = 4096;
// A data file is read no further than this, however long it is (a file of zero bytes as large
// as the disk must not cost the memory or the time of reading it all).
inline constexpr std::size_t kLongestItemsText = 1 << 20;

// The file tests and the reading and writing themselves, as the platform uses them for its own
// needs; the services the programs call (platform.h) put their answers into the journal.
bool is_ordinary_file_here(std::string_view name);
bool is_readable_file_here(std::string_view name);
std::optional<std::vector<std::string>> read_items_here(std::string_view name, int max_items);
bool write_text_line_here(std::string_view name, std::string_view line);

// Splits a text into items one byte at a time: leading blanks and line ends before an item are
// skipped (so blank lines are), an unquoted item ends at a comma, a line end or the end-of-file
// mark (character 26) and loses its trailing blanks, a double quote opens an item that only a
// double quote closes. It wants no more bytes once it holds `max_items` items.
class ItemParser {
 public:
  explicit ItemParser(int max_items) : max_items_(max_items) {}
  // Takes the next byte; false when no more are wanted.
  bool take(char c);
  // The text has ended: an item begun is complete.
  void end();
  bool done() const;
  const std::vector<std::string>& items() const { return items_; }
  // Whether an item was longer than kLongestItem and so cut.
  bool cut() const { return cut_; }

 private:
  enum class State { BeforeItem, Unquoted, Quoted, AfterQuote, Done };
  void append(char c);
  void finish_item();
  int max_items_;
  State state_ = State::BeforeItem;
  std::string item_;
  std::vector<std::string> items_;
  bool cut_ = false;
};

// The first `max_items` items of a text (see ItemParser).
std::vector<std::string> parse_items(std::string_view text, int max_items);

}  // namespace platform
