// The players' statistics per game, as kept in the state directory's file "statistics": what a
// deal's result adds to them, and the file's text. Pure: the shell reads and writes the file
// through the platform, and the stats command reads it the same way.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace shell::stats {

inline constexpr std::string_view kFileName = "statistics";
inline constexpr std::string_view kVersionLine = "CARDHALL statistics 1";

// Which way a game's score is better: Golf's cards left, lower; the others' cards out, higher.
enum class Better { Lower, Higher };

// The solver's verdict on a deal as it was dealt.
enum class StartVerdict { Unknown, Winnable, Lost };

struct DealResult {
  bool won = false;
  int score = 0;
  int moves = 0;  // keys that moved cards
  int hints = 0;
  int undos = 0;
  StartVerdict verdict = StartVerdict::Unknown;
};

struct GameStats {
  int played = 0, won = 0, lost = 0;
  int streak = 0;  // the current streak: wins above zero, losses below
  int longest_won = 0, longest_lost = 0;
  std::optional<int> best_score;    // of any deal, won or lost
  std::optional<int> fewest_moves;  // of a won deal
  int hints = 0, undos = 0;
  int winnable = 0, winnable_won = 0, winnable_lost = 0;  // deals winnable as dealt
  bool operator==(const GameStats&) const = default;
};

// A deal that is played (a card has moved) and not yet ended: what its host comforts used.
struct OpenDeal {
  int hints = 0, undos = 0;
  bool operator==(const OpenDeal&) const = default;
};

struct Statistics {
  std::map<std::string, GameStats, std::less<>> games;  // by the game's name ("golf")
  // By the game's name and its game directory's token ("frog 0123456789abcdef"): two game
  // directories may each have a deal of the same game open.
  std::map<std::string, OpenDeal, std::less<>> open;
  bool operator==(const Statistics&) const = default;
};

// Adds one ended deal.
void count(GameStats& stats, const DealResult& result, Better better);

// The file's text: the version line, then a line a game and a line an open deal. An empty text
// is no statistics yet. A text that is no such file gives nothing and says why in `fault`.
std::optional<Statistics> parse(std::string_view text, std::string& fault);
std::string format(const Statistics& statistics);

// Win rates in whole percent, nothing without deals.
std::optional<int> win_percent(const GameStats& stats);
std::optional<int> winnable_win_percent(const GameStats& stats);

// The current streak in words: "3 won", "1 lost"; "-" before any deal.
std::string streak_text(int streak);

// The host notice of a game's statistics (`title` as the menu shows it), two lines split at
// '\n': what was played, won and the streak; the best score, the fewest moves of a win and the
// winnable deals lost. One line before any deal.
std::string notice_text(std::string_view title, const GameStats& stats);

}  // namespace shell::stats
