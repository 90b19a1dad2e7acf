// Counting a deal's result, and the statistics file's text.
#include "statistics.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

namespace shell::stats {
namespace {

// A game's line: "game NAME" and these fields, each a name and a number ("-" for none), in
// this order.
constexpr std::string_view kGameFields[] = {
    "played",       "won",   "lost",  "streak",   "longest_won",  "longest_lost", "best_score",
    "fewest_moves", "hints", "undos", "winnable", "winnable_won", "winnable_lost"};
// The fields of an "open" line, read once its place has been taken out. Their order is the one
// format() writes.
constexpr std::string_view kOpenFields[] = {"hints", "undos"};
// The bound on a number in the file, of either sign. Two such numbers still add up within a 32-bit
// int, which the sums checked in parse() need.
constexpr int kLargest = 1'000'000'000;

// Splits at every single space: two spaces in a row give an empty word between them, which the
// later checks of names and fields then refuse. One space at the very end adds no word. The words
// are views into `line`, so they live only as long as its text.
std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// The whole word must be the number: "12x" stops from_chars before the end and gives nothing, as
// do an empty word and one too large for an int. A leading minus is accepted, since a lost streak
// is negative.
std::optional<int> number_of(std::string_view word) {
  int value = 0;
  const char* end = word.data() + word.size();
  const auto [ptr, error] = std::from_chars(word.data(), end, value);
  if (error != std::errc() || ptr != end || word.empty() || word.front() == '+') return {};
  if (value > kLargest || value < -kLargest) return {};
  return value;
}

// Lower-case letters, digits, '_' and '-' only, so a name is always a single word of its line.
// format() writes names unchecked, so a name outside this set would make a file that parse()
// refuses.
bool plain_name(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// The numbers of a line's fields after its kind and name; `optional` lets a field be "-".
template <std::size_t N>
bool read_fields(const std::vector<std::string_view>& words, const std::string_view (&names)[N],
                 std::optional<int> (&values)[N], std::string& fault) {
  // Two words for the kind and the name, then two for each field: 28 for a game's thirteen fields,
  // 6 for an open deal's two. The caller has made sure that words[0] and words[1] exist.
  if (words.size() != 2 + 2 * N) {
    fault = "a line of " + std::string(words[0]) + " " + std::string(words[1]) +
            " has the wrong number of fields";
    return false;
  }
  for (std::size_t i = 0; i < N; ++i) {
    if (words[2 + 2 * i] != names[i]) {
      fault = "expected the field " + std::string(names[i]) + " in " + std::string(words[1]);
      return false;
    }
    const std::string_view word = words[3 + 2 * i];
    // The value stays empty, and the caller decides whether that field may be without one.
    if (word == "-") continue;
    values[i] = number_of(word);
    if (!values[i]) {
      fault =
          "the field " + std::string(names[i]) + " of " + std::string(words[1]) + " is no number";
      return false;
    }
  }
  return true;
}

// Writes an empty value as the "-" that read_fields() takes back as empty.
std::string field(std::optional<int> value) {
  return value ? std::to_string(*value) : "-";
}

}  // namespace

void count(GameStats& stats, const DealResult& result, Better better) {
  ++stats.played;
  if (result.won) {
    ++stats.won;
    // A win after losses starts again at 1 whatever the losses were: from -3 to 1, not to -2.
    stats.streak = stats.streak > 0 ? stats.streak + 1 : 1;
    stats.longest_won = std::max(stats.longest_won, stats.streak);
    if (!stats.fewest_moves || result.moves < *stats.fewest_moves)
      stats.fewest_moves = result.moves;
  } else {
    ++stats.lost;
    stats.streak = stats.streak < 0 ? stats.streak - 1 : -1;
    // The streak is negative here, so its sign is turned: a streak of -3 is kept as a longest run
    // of 3.
    stats.longest_lost = std::max(stats.longest_lost, -stats.streak);
  }
  // The first deal always sets the best score, won or lost; after that an equal score changes
  // nothing.
  const bool better_score =
      !stats.best_score || (better == Better::Lower ? result.score < *stats.best_score
                                                    : result.score > *stats.best_score);
  if (better_score) stats.best_score = result.score;
  stats.hints += result.hints;
  stats.undos += result.undos;
  // A deal with any other verdict is left out of all three counts, so winnable_won and
  // winnable_lost always add up to winnable, as parse() demands.
  if (result.verdict == StartVerdict::Winnable) {
    ++stats.winnable;
    ++(result.won ? stats.winnable_won : stats.winnable_lost);
  }
}

// All or nothing: the first fault found ends the reading, and none of the lines before it are
// returned. `fault` is written only on failure, worded to follow a mention of the file.
std::optional<Statistics> parse(std::string_view text, std::string& fault) {
  Statistics statistics;
  if (text.empty()) return statistics;
  std::size_t at = 0;
  bool first = true;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    // format() ends every line with '\n', so a last line without one means that the text was cut
    // off, even if its words look complete.
    if (end == std::string_view::npos) {
      fault = "its last line is cut short";
      return {};
    }
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (first) {
      first = false;
      if (line != kVersionLine) {
        fault = "its first line is not \"" + std::string(kVersionLine) + "\"";
        return {};
      }
      continue;
    }
    const std::vector<std::string_view> words = words_of(line);
    // A blank line has no words and is refused here too.
    if (words.size() < 2 || (words[0] != "game" && words[0] != "open") || !plain_name(words[1])) {
      fault = "a line is neither a game's nor an open deal's";
      return {};
    }
    const std::string name(words[1]);
    if (words[0] == "game") {
      std::optional<int> v[std::size(kGameFields)];
      if (!read_fields(words, kGameFields, v, fault)) return {};
      for (std::size_t i = 0; i < std::size(v); ++i) {
        // These two are optional in GameStats as well. Every other field must have a number,
        // because its value is dereferenced below.
        const bool may_be_none = kGameFields[i] == "best_score" || kGameFields[i] == "fewest_moves";
        if (!v[i] && !may_be_none) {
          fault = "the field " + std::string(kGameFields[i]) + " of " + name + " is missing";
          return {};
        }
      }
      // The values go in by position, so kGameFields, the members of GameStats and the list in
      // format() must all keep the same order.
      GameStats s{*v[0], *v[1], *v[2], *v[3],  *v[4],  *v[5], v[6],
                  v[7],  *v[8], *v[9], *v[10], *v[11], *v[12]};
      // Checks what count() keeps true: 3 played with 1 won and 1 lost is refused, since one deal
      // is unaccounted for.
      if (s.won + s.lost != s.played || s.winnable_won + s.winnable_lost != s.winnable ||
          s.played < 0 || s.won < 0 || s.lost < 0 || s.winnable < 0 || s.winnable_won < 0 ||
          s.winnable_lost < 0 || s.winnable > s.played) {
        fault = "the counts of " + name + " do not add up";
        return {};
      }
      // emplace() does not replace an entry, so a second line for the same game is reported rather
      // than silently dropped.
      if (!statistics.games.emplace(name, s).second) {
        fault = "the game " + name + " has two lines";
        return {};
      }
    } else {
      // "open NAME PLACE hints H undos U": the fields after the place.
      std::vector<std::string_view> fields = words;
      if (fields.size() < 3 || !plain_name(fields[2])) {
        fault = "the open deal of " + name + " has no place";
        return {};
      }
      // The same "NAME PLACE" form that the map of open deals is keyed by.
      const std::string key = name + " " + std::string(fields[2]);
      // Without the place the line has the layout that read_fields() expects: kind, name, then the
      // fields.
      fields.erase(fields.begin() + 2);
      std::optional<int> v[std::size(kOpenFields)];
      if (!read_fields(fields, kOpenFields, v, fault)) return {};
      // A "-" for either number and a second line with the same key are reported alike.
      if (!v[0] || !v[1] || !statistics.open.emplace(key, OpenDeal{*v[0], *v[1]}).second) {
        fault = "the open deal of " + name + " is damaged";
        return {};
      }
    }
  }
  return statistics;
}

// The maps are sorted by key, so equal statistics always give the same text.
std::string format(const Statistics& statistics) {
  std::ostringstream out;
  out << kVersionLine << '\n';
  for (const auto& [name, s] : statistics.games) {
    // In the order of kGameFields, since names and values are paired by index.
    const std::optional<int> values[] = {
        s.played,       s.won,   s.lost,  s.streak,   s.longest_won,  s.longest_lost, s.best_score,
        s.fewest_moves, s.hints, s.undos, s.winnable, s.winnable_won, s.winnable_lost};
    out << "game " << name;
    for (std::size_t i = 0; i < std::size(kGameFields); ++i)
      out << ' ' << kGameFields[i] << ' ' << field(values[i]);
    out << '\n';
  }
  // The key already holds the name and the place with a space between, which makes the two words
  // that parse() reads.
  for (const auto& [name, deal] : statistics.open)
    out << "open " << name << " hints " << deal.hints << " undos " << deal.undos << '\n';
  return out.str();
}

// Rounds to the nearest whole percent, halves upwards, in integers alone: 2 won of 3 is (400 + 3)
// / 6 = 67, and 1 of 8 is (200 + 8) / 16 = 13.
std::optional<int> win_percent(const GameStats& stats) {
  if (stats.played == 0) return {};
  return (200 * stats.won + stats.played) / (2 * stats.played);
}

// The same rounding over the deals with a Winnable verdict only.
std::optional<int> winnable_win_percent(const GameStats& stats) {
  if (stats.winnable == 0) return {};
  return (200 * stats.winnable_won + stats.winnable) / (2 * stats.winnable);
}

std::string streak_text(int streak) {
  if (streak == 0) return "-";
  return std::to_string(streak > 0 ? streak : -streak) + (streak > 0 ? " won" : " lost");
}

std::string notice_text(std::string_view title, const GameStats& stats) {
  std::string text = std::string(title) + " statistics: ";
  // Returning here also means that win_percent() below has a value.
  if (stats.played == 0) return text + "no deal played yet";
  text += std::to_string(stats.played) + " played, " + std::to_string(stats.won) + " won (" +
          std::to_string(win_percent(stats).value_or(0)) + "%), streak " +
          streak_text(stats.streak) + "\n";
  // Appended: GCC 12 at -O3 takes a text put in front of a temporary for an overlapping copy.
  if (stats.best_score)
    text.append("best score ").append(std::to_string(*stats.best_score)) += ", ";
  // Left out until a deal is won; the winnable count that follows is always there, so the trailing
  // comma never ends the notice.
  if (stats.fewest_moves)
    text.append("fewest moves ").append(std::to_string(*stats.fewest_moves)) += ", ";
  return text.append("winnable deals lost ")
      .append(std::to_string(stats.winnable_lost))
      .append(" of ")
      .append(std::to_string(stats.winnable));
}

}  // namespace shell::stats
