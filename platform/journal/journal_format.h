// The journal's entries and their text form: one line per answer the machine gave a program,
// with runs of repeated idle answers (no key, the clock a tick on) folded into one line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::journal {

// What the program asked is in `text`, `number` and `extra`; what it got back in `answer`,
// `value` and `items`.
enum class Kind : std::uint8_t {
  Key,       // a key read that found a key: `text` the answer's bytes, `number` the screen's hash
  NoKey,     // a key read that found none
  After,     // `number`: the screen's hash at the first read after a key, when no key came then
  Clock,     // a clock read, `number` ticks after the previous one (the first: ticks since 1970)
             // and `extra` microseconds into its tick
  Seed,      // the generator seeded with `number`
  Random,    // the generator gave `value`
  Exists,    // the ordinary-file test of `text` gave `answer` (0 or 1)
  Readable,  // the test whether `text` is an ordinary file that opens gave `answer` (0 or 1)
  Read,      // reading up to `extra` items of `text` gave `answer` -1 (cannot) or the `items`
  Write,     // writing the line `items[0]` to `text` gave `answer` (0 or 1)
  Remap,     // re-mapping colour `number` to display colour `extra` gave `answer` (0 or 1)
  Replace,   // replacing the program by `text` failed
  Repeat,    // the previous `extra` entries come `number` more times
  Group,     // the next `number` keys are one undo step (one gesture of the pointer became them)
};

struct Entry {
  Kind kind = Kind::NoKey;
  std::int64_t number = 0;
  std::int64_t extra = 0;
  std::int64_t answer = 0;
  double value = 0.0;
  std::string text;
  std::vector<std::string> items;

  bool operator==(const Entry&) const = default;
};

inline Entry make_entry(Kind kind, std::int64_t number = 0, std::int64_t extra = 0,
                        std::string text = {}) {
  Entry entry;
  entry.kind = kind;
  entry.number = number;
  entry.extra = extra;
  entry.text = std::move(text);
  return entry;
}

// Only idle answers are folded into runs, so that every key has a line of its own.
inline bool foldable(const Entry& entry) {
  return entry.kind == Kind::NoKey || entry.kind == Kind::Clock;
}

std::string encode(const Entry& entry);  // one line, without its line end
std::optional<Entry> decode(std::string_view line);

// A gesture becomes a handful of keys; a group line claiming more is damage.
inline constexpr std::int64_t kLongestGroup = 4096;

// A journal file is read no further than this: sixteen megabytes hold hundreds of thousands of
// keys with all the answers around them, far more than any game takes. A longer file (or an
// endless one) is not trusted; it would cost the memory of all its entries to replay.
inline constexpr std::size_t kLongestJournal = std::size_t{16} << 20;

// The first line of a journal file: what program, in which game directory, it belongs to.
std::string header(std::string_view program, std::string_view directory);
// How every header of this form of the journal starts, and how any journal's header starts.
inline constexpr std::string_view kHeaderStart = "cardhall-journal 2 ";
inline constexpr std::string_view kAnyHeaderStart = "cardhall-journal ";

// Every line after the header ends in a blank and its check: eight hexadecimal digits of a hash
// of the line and of the check before it (the header's hash before the first line). So a line
// changed on the disk fails, and so does one dropped, repeated or moved; a journal is read up to
// the first line that fails.
class Seal {
 public:
  static constexpr std::size_t kLength = 9;  // the blank and the eight digits
  explicit Seal(std::string_view header);
  // Appends the whole lines of `lines` (each with its line end) to `out`, each with its check.
  void add(std::string_view lines, std::string& out);
  // The line without its check, if the check is the one due here (and then moves on past it).
  std::optional<std::string_view> open(std::string_view line);

 private:
  std::uint32_t last_;
};

// Turns entries into lines, folding a run in which the last one to four entries repeat.
class Folder {
 public:
  static constexpr int kLongestPattern = 4;
  // A run line counts at most this many repetitions (weeks of waiting); a longer wait takes
  // more lines, and a larger count read back is damage, which no replay should spin through.
  static constexpr std::int64_t kLongestRun = std::int64_t{1} << 26;
  explicit Folder(std::int64_t longest_run = kLongestRun) : longest_run_(longest_run) {}
  // Lines that are final (to be written) after taking `entry`, appended to `out`.
  void take(const Entry& entry, std::string& out);
  // Ends the pending run: its line is final now.
  void finish(std::string& out);

 private:
  std::vector<Entry> recent_;   // entries written since the last run line (at most 8 kept)
  std::vector<Entry> pattern_;  // the run's entries while a run goes on
  std::size_t matched_ = 0;     // entries of the next repetition seen so far
  std::int64_t repeats_ = 0;
  std::int64_t longest_run_;
};

// The entries of a journal file's lines after the header; runs stay folded as Repeat entries.
// A last line cut short (a kill while it was written) and anything after a bad line (one that
// is no entry, or whose check fails) is dropped.
struct Parsed {
  std::vector<Entry> entries;
  bool header_matches = false;
  bool complete = true;    // false when something had to be dropped
  bool damaged = false;    // a whole line that is no entry: not what a kill leaves behind
  std::size_t length = 0;  // the bytes of the header and of the lines the entries came from
  std::size_t lines = 0;   // the lines they came from (an entry that answers nothing dropped)
  Seal seal{{}};           // the checks as they stand after those lines
};
Parsed parse(std::string_view text, std::string_view expected_header);
// Where line `line` after the header starts in a journal's text (its length if it has fewer).
std::size_t line_offset(std::string_view text, std::size_t line);

// The screen's hash as written in a Key or After entry.
std::uint32_t hash_bytes(const void* data, std::size_t size, std::uint64_t seed);

}  // namespace platform::journal
