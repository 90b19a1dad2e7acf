// The journal's text form: encoding and decoding entries, folding runs, reading a file back.
#include "journal_format.h"

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform::journal {
namespace {

// The digits are lowercase because hex_digit() accepts no others; an uppercase digit written from
// here could not be read back.
constexpr char kHex[] = "0123456789abcdef";

// A text as a quoted word: quotes and backslashes escaped, bytes outside printable ASCII as
// \xNN, so that a line holds any name or content and stays one line.
void quote(std::string_view text, std::string& out) {
  out += '"';
  for (const char c : text) {
    // Where char is signed, a byte such as 0xe9 is negative: without the cast it would give kHex a
    // negative index below.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 32 || byte > 126) {
      // A line end (10) comes out as \x0a: 10 >> 4 is 0, and 10 & 15 picks the 'a'.
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  out += '"';
}

// Gives -1 for anything that is no lowercase hexadecimal digit, so callers have to test the sign
// before they combine digits.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reads the words of a line one at a time: plain words end at a blank, quoted words as written
// by quote().
class Words {
 public:
  // Keeps a view, not a copy: the text behind `line` has to outlive this object.
  explicit Words(std::string_view line) : line_(line) {}

  bool word(std::string& out) {
    skip_blanks();
    // A quote is refused here, as its absence is in quoted(), so a field of the wrong sort fails
    // instead of being read as the other.
    if (at_ >= line_.size() || line_[at_] == '"') return false;
    // Without a further blank, find() gives npos, and the minimum turns that into the end of the
    // line.
    const std::size_t end = std::min(line_.find(' ', at_), line_.size());
    out = std::string(line_.substr(at_, end - at_));
    at_ = end;
    return true;
  }

  // On failure `out` may hold part of the text and the position may be inside the word, so a
  // caller has to give up the whole line, as decode() does.
  bool quoted(std::string& out) {
    skip_blanks();
    if (at_ >= line_.size() || line_[at_] != '"') return false;
    out.clear();
    for (++at_; at_ < line_.size(); ++at_) {
      const char c = line_[at_];
      if (c == '"') {
        ++at_;
        return true;
      }
      if (c != '\\') {
        out += c;
        continue;
      }
      if (++at_ >= line_.size()) return false;
      if (line_[at_] == 'x') {
        if (at_ + 2 >= line_.size()) return false;
        const int high = hex_digit(line_[at_ + 1]), low = hex_digit(line_[at_ + 2]);
        if (high < 0 || low < 0) return false;
        out += static_cast<char>(high * 16 + low);
        // The position stands on the 'x'; two steps reach the second digit, and the loop's own
        // step goes past it.
        at_ += 2;
      } else {
        out += line_[at_];
      }
    }
    // The line ended before the closing quote.
    return false;
  }

  template <typename Number>
  bool number(Number& out, int base = 10) {
    std::string text;
    return word(text) && !text.empty() && number_in(text, out, base);
  }

  // A screen's hash as add_hash() writes it: eight lowercase hexadecimal digits, so that no
  // other spelling (a ninth digit, a sign) can stand for a hash that was never recorded.
  bool hash(std::int64_t& out) {
    // Eight digits reach at most 0xffffffff, so the result is never negative and equals the 32-bit
    // hash that was stored.
    std::string text;
    if (!word(text) || text.size() != 8) return false;
    for (const char c : text)
      if (hex_digit(c) < 0) return false;
    return number_in(text, out, 16);
  }

  bool real(double& out) {
    std::string text;
    if (!word(text) || text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The number has to fill the whole word: "0.5z" stops strtod at the 'z' and fails.
    return end == text.c_str() + text.size();
  }

  bool done() {
    skip_blanks();
    return at_ >= line_.size();
  }

 private:
  template <typename Number>
  static bool number_in(const std::string& text, Number& out, int base) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out, base);
    // An out-of-range value sets `ec`, and "12x" leaves `ptr` before the end; both are refused.
    return result.ec == std::errc{} && result.ptr == text.data() + text.size();
  }
  void skip_blanks() {
    while (at_ < line_.size() && line_[at_] == ' ') ++at_;
  }
  std::string_view line_;
  std::size_t at_ = 0;
};

void add_number(std::int64_t value, std::string& out) {
  out += ' ';
  out += std::to_string(value);
}

void add_hash(std::int64_t hash, std::string& out) {
  char text[16];
  // The hash is 32 bits held in a wider field, so the cast loses nothing of it. The zero padding
  // matters: hash() accepts exactly eight digits.
  std::snprintf(text, sizeof text, " %08" PRIx32, static_cast<std::uint32_t>(hash));
  out += text;
}

bool flag(std::int64_t value) {
  return value == 0 || value == 1;
}

}  // namespace

// The first letter tells decode() the kind, and the fields follow in the order decode() reads
// them, so the two switches have to change together. Texts go out quoted or as hexadecimal digits,
// which keeps line ends out of the result.
std::string encode(const Entry& entry) {
  std::string out;
  switch (entry.kind) {
    case Kind::Key:
      out += "k ";
      // Each byte becomes two digits without a separator: the answer "a" with hash 42 gives "k 61
      // 0000002a".
      for (const char c : entry.text) {
        out += kHex[static_cast<unsigned char>(c) >> 4];
        out += kHex[static_cast<unsigned char>(c) & 15];
      }
      add_hash(entry.number, out);
      break;
    case Kind::NoKey:
      out += "e";
      break;
    case Kind::After:
      out += "a";
      add_hash(entry.number, out);
      break;
    case Kind::Clock:
      out += "c";
      add_number(entry.number, out);
      add_number(entry.extra, out);
      break;
    case Kind::Seed:
      out += "s";
      add_number(entry.number, out);
      break;
    case Kind::Random: {
      // Hexadecimal floating point: the value comes back to the last bit.
      char text[48];
      std::snprintf(text, sizeof text, "r %a", entry.value);
      out = text;
      break;
    }
    case Kind::Readable:
      out += "y ";
      quote(entry.text, out);
      add_number(entry.answer, out);
      break;
    case Kind::Exists:
      out += "x ";
      quote(entry.text, out);
      add_number(entry.answer, out);
      break;
    case Kind::Read:
      out += "f ";
      quote(entry.text, out);
      add_number(entry.extra, out);
      // The answer tells a failed read (-1) from one that gave nothing (0), since neither has
      // items after it.
      add_number(entry.answer, out);
      for (const std::string& item : entry.items) {
        out += ' ';
        quote(item, out);
      }
      break;
    case Kind::Write:
      out += "w ";
      quote(entry.text, out);
      out += ' ';
      // decode() demands a second quoted word, so an entry without items writes an empty one.
      quote(entry.items.empty() ? std::string() : entry.items.front(), out);
      add_number(entry.answer, out);
      break;
    case Kind::Remap:
      out += "m";
      add_number(entry.number, out);
      add_number(entry.extra, out);
      add_number(entry.answer, out);
      break;
    case Kind::Replace:
      out += "p ";
      quote(entry.text, out);
      break;
    case Kind::Repeat:
      out += "*";
      // The pattern's length goes before the count: "* 2 5" means that the last two entries come
      // five more times.
      add_number(entry.extra, out);
      add_number(entry.number, out);
      break;
    case Kind::Group:
      out += "g";
      add_number(entry.number, out);
      break;
  }
  return out;
}

// Gives an entry only if the letter is known, each field reads and is in range, and nothing is
// left over. A half-filled entry never gets out, so the cases may fill it before they know whether
// the line is good.
std::optional<Entry> decode(std::string_view line) {
  if (line.empty()) return std::nullopt;
  Words words(line.substr(1));
  Entry entry;
  bool ok = false;
  switch (line.front()) {
    case 'k': {
      entry.kind = Kind::Key;
      std::string hex;
      // One or two bytes of answer; the even length also keeps hex[i + 1] below inside the word.
      ok = words.word(hex) && (hex.size() == 2 || hex.size() == 4) && words.hash(entry.number);
      for (std::size_t i = 0; ok && i < hex.size(); i += 2) {
        const int high = hex_digit(hex[i]), low = hex_digit(hex[i + 1]);
        ok = high >= 0 && low >= 0;
        entry.text += static_cast<char>(high * 16 + low);
      }
      break;
    }
    case 'e':
      entry.kind = Kind::NoKey;
      ok = true;
      break;
    case 'a':
      entry.kind = Kind::After;
      ok = words.hash(entry.number);
      break;
    case 'c':
      entry.kind = Kind::Clock;
      ok = words.number(entry.number) && words.number(entry.extra);
      break;
    case 's':
      entry.kind = Kind::Seed;
      ok = words.number(entry.number);
      break;
    case 'r':
      entry.kind = Kind::Random;
      // The range test also refuses a "nan", which strtod would accept, because its comparisons
      // are false.
      ok = words.real(entry.value) && entry.value >= 0.0 && entry.value < 1.0;
      break;
    case 'x':
    case 'y':
      entry.kind = line.front() == 'x' ? Kind::Exists : Kind::Readable;
      ok = words.quoted(entry.text) && words.number(entry.answer) && flag(entry.answer);
      break;
    case 'f': {
      entry.kind = Kind::Read;
      ok = words.quoted(entry.text) && words.number(entry.extra) && words.number(entry.answer) &&
           entry.answer >= -1;
      std::string item;
      while (ok && !words.done()) {
        ok = words.quoted(item);
        entry.items.push_back(item);
      }
      // The count has to agree with the items present: an answer of 3 needs three of them, and -1
      // needs none.
      ok = ok &&
           (entry.answer == -1 ? entry.items.empty()
                               : static_cast<std::int64_t>(entry.items.size()) == entry.answer);
      break;
    }
    case 'w': {
      entry.kind = Kind::Write;
      std::string content;
      ok = words.quoted(entry.text) && words.quoted(content) && words.number(entry.answer) &&
           flag(entry.answer);
      entry.items.push_back(content);
      break;
    }
    case 'm':
      entry.kind = Kind::Remap;
      ok = words.number(entry.number) && words.number(entry.extra) && words.number(entry.answer) &&
           flag(entry.answer);
      break;
    case 'p':
      entry.kind = Kind::Replace;
      ok = words.quoted(entry.text);
      break;
    case '*':
      entry.kind = Kind::Repeat;
      ok = words.number(entry.extra) && words.number(entry.number) && entry.extra >= 1 &&
           entry.extra <= Folder::kLongestPattern && entry.number >= 1 &&
           entry.number <= Folder::kLongestRun;
      break;
    case 'g':
      entry.kind = Kind::Group;
      ok = words.number(entry.number) && entry.number >= 1 && entry.number <= kLongestGroup;
      break;
    default:
      break;
  }
  if (!ok || !words.done()) return std::nullopt;
  return entry;
}

// Has no line end, as parse() compares it with the first line without its own. Quoting keeps a
// line end in either name from splitting the header.
std::string header(std::string_view program, std::string_view directory) {
  std::string out(kHeaderStart);
  quote(program, out);
  out += ' ';
  quote(directory, out);
  return out;
}

// The chain starts from the header, so lines put under another header fail from the first one on.
Seal::Seal(std::string_view header) : last_(hash_bytes(header.data(), header.size(), 0)) {}

void Seal::add(std::string_view lines, std::string& out) {
  for (std::size_t at = 0; at < lines.size();) {
    const std::size_t end = lines.find('\n', at);
    // Text after the last line end is left out, so callers should pass whole lines.
    if (end == std::string_view::npos) break;
    const std::string_view body = lines.substr(at, end - at);
    // Each check is the seed of the next, so lines have to be added in the order they stand in the
    // file.
    last_ = hash_bytes(body.data(), body.size(), last_);
    char check[16];
    std::snprintf(check, sizeof check, " %08" PRIx32 "\n", last_);
    out += body;
    out += check;
    at = end + 1;
  }
}

std::optional<std::string_view> Seal::open(std::string_view line) {
  // For a line "e" with its check, ten characters in all, the blank is at index 1 and the body is
  // "e".
  if (line.size() < kLength || line[line.size() - kLength] != ' ') return std::nullopt;
  const std::string_view body = line.substr(0, line.size() - kLength);
  std::uint32_t check = 0;
  for (const char c : line.substr(line.size() - kLength + 1)) {
    const int digit = hex_digit(c);
    if (digit < 0) return std::nullopt;
    check = check * 16 + static_cast<std::uint32_t>(digit);
  }
  if (check != hash_bytes(body.data(), body.size(), last_)) return std::nullopt;
  // Moves on only after a match: a refused line leaves the chain at the last good one, from which
  // add() can go on.
  last_ = check;
  return body;
}

std::size_t line_offset(std::string_view text, std::size_t line) {
  std::size_t at = text.find('\n');
  for (std::size_t i = 0; i < line && at != std::string_view::npos; ++i)
    at = text.find('\n', at + 1);
  return at == std::string_view::npos ? text.size() : at + 1;
}

void Folder::take(const Entry& entry, std::string& out) {
  if (!pattern_.empty()) {
    if (entry == pattern_[matched_]) {
      if (++matched_ == pattern_.size()) {
        ++repeats_;
        matched_ = 0;
        // A full run is closed at once, so no run line exceeds the count decode() accepts.
        if (repeats_ == longest_run_) finish(out);
      }
      // A matching entry writes nothing yet: it may become part of a run line, so it stays pending
      // until the run ends.
      return;
    }
    finish(out);
  }
  out += encode(entry);
  out += '\n';
  if (!foldable(entry)) {
    // Patterns are looked for in `recent_` alone, so clearing it keeps a new one from reaching
    // across a key or another entry that is not folded.
    recent_.clear();
    return;
  }
  recent_.push_back(entry);
  if (recent_.size() > 2 * kLongestPattern) recent_.erase(recent_.begin());
  // The shortest pattern wins: two equal entries start a run of length one before longer patterns
  // are tried.
  for (std::size_t length = 1; length <= kLongestPattern; ++length) {
    if (recent_.size() < 2 * length) break;
    const auto end = recent_.end();
    // Both halves are already written, so repetitions count from zero after them: seven NoKey
    // entries give two "e" lines and then "* 1 5".
    if (std::equal(end - 2 * length, end - length, end - length)) {
      pattern_.assign(end - length, end);
      matched_ = 0;
      repeats_ = 0;
      return;
    }
  }
}

void Folder::finish(std::string& out) {
  if (pattern_.empty()) return;
  // The run's state is taken out and reset first, because the loop at the end calls take(), which
  // reads it and may set it again. The clear() is needed since a moved-from vector is not
  // guaranteed to be empty.
  const std::vector<Entry> pattern = std::move(pattern_);
  const std::size_t matched = matched_;
  pattern_.clear();
  matched_ = 0;
  if (repeats_ > 0) {
    const Entry run = make_entry(Kind::Repeat, repeats_, static_cast<std::int64_t>(pattern.size()));
    out += encode(run);
    out += '\n';
    // parse() also counts afresh after a run line, so the next pattern has to consist of entries
    // written after this one.
    recent_.clear();
  }
  repeats_ = 0;
  for (std::size_t i = 0; i < matched; ++i) take(pattern[i], out);
}

Parsed parse(std::string_view text, std::string_view expected_header) {
  Parsed parsed;
  const std::size_t first_end = text.find('\n');
  // A header without its line end counts as no match, even if its text is right; the length then
  // stays 0.
  if (first_end == std::string_view::npos || text.substr(0, first_end) != expected_header) {
    parsed.complete = false;
    return parsed;
  }
  parsed.header_matches = true;
  parsed.length = first_end + 1;
  Seal seal(expected_header);
  std::size_t plain_run = 0;  // foldable entries since the last Repeat or other entry
  for (std::size_t at = first_end + 1; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) {
      parsed.complete = false;  // the last line was cut short
      break;
    }
    // The check comes before decoding, and the lines have to be opened in file order, since each
    // success moves the seal on.
    const std::optional<std::string_view> body = seal.open(text.substr(at, end - at));
    const std::optional<Entry> entry = body ? decode(*body) : std::nullopt;
    const bool fits =
        entry.has_value() && (entry.value().kind != Kind::Repeat ||
                              static_cast<std::size_t>(entry.value().extra) <= plain_run);
    if (!fits) {
      parsed.complete = false;
      parsed.damaged = true;
      break;
    }
    const Entry& good = entry.value();
    // After a clock read and a NoKey this is 2, so "* 2 5" fits next but "* 3 5" is damage. A run
    // line or any other entry puts it back to 0.
    plain_run = good.kind == Kind::Repeat ? 0 : foldable(good) ? plain_run + 1 : 0;
    parsed.entries.push_back(good);
    at = end + 1;
    // Moves on only past good lines, so it marks where the usable part of the text ends.
    parsed.length = at;
  }
  // Taken before the entries at the end are dropped: `lines`, `length` and `seal` describe the
  // same lines of the file, while `entries` may be shorter.
  parsed.lines = parsed.entries.size();
  parsed.seal = seal;
  // The screen after a key is written with the read that found no key, a group before its first
  // key; alone they answer nothing.
  while (!parsed.entries.empty() &&
         (parsed.entries.back().kind == Kind::After || parsed.entries.back().kind == Kind::Group))
    parsed.entries.pop_back();
  return parsed;
}

// The result of one call can seed the next, which chains the parts of a longer value. With size 0
// the data is never read, so a null pointer will do.
std::uint32_t hash_bytes(const void* data, std::size_t size, std::uint64_t seed) {
  // FNV-1a over eight bytes at a time: fast enough to take at every key of a long replay.
  std::uint64_t hash = 0xcbf29ce484222325ULL ^ seed;
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::size_t at = 0;
  for (; at + 8 <= size; at += 8) {
    std::uint64_t word;
    // The copy allows any alignment. The word takes the machine's byte order, so the hash differs
    // between little- and big-endian machines.
    std::memcpy(&word, bytes + at, 8);
    hash = (hash ^ word) * 0x100000001b3ULL;
    // Multiplication carries changes only upwards; the shift brings the high bits back down before
    // the next word.
    hash ^= hash >> 29;
  }
  // The last 0 to 7 bytes go in singly: 19 bytes make two words and three single steps.
  for (; at < size; ++at) hash = (hash ^ bytes[at]) * 0x100000001b3ULL;
  // Folds the upper half in before the cut to 32 bits, so that it still counts.
  hash ^= hash >> 32;
  return static_cast<std::uint32_t>(hash);
}

}  // namespace platform::journal
