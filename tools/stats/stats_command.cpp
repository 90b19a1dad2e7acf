// The stats command's options, table, JSON and reset.
#include "stats_command.h"

#include <iomanip>
#include <istream>
#include <ostream>
#include <sstream>

#include "game_registry.h"
#include "host_files.h"
#include "stats/statistics.h"

namespace stats_command {
namespace {

using shell::stats::GameStats;
using shell::stats::Statistics;

// Matches the whole name, case included. The result points into kGames itself, so callers can tell
// games apart by address; null means no such game.
const game_registry::Game* find_game(std::string_view name) {
  for (const game_registry::Game& game : game_registry::kGames)
    if (game.name == name) return &game;
  return nullptr;
}

// An empty optional becomes a dash, so a value that was never set stays distinct from a real zero:
// a best score of 0 prints as "0".
std::string shown(std::optional<int> value, std::string_view suffix = "") {
  return value ? std::to_string(*value) + std::string(suffix) : "-";
}

// Each column is as wide as its heading, with two spaces between: "played" takes 6, "winnable win
// %" takes 14. A changed heading needs the matching setw below changed too, or the figures no
// longer line up.
void write_table(const Statistics& statistics, const game_registry::Game* only, std::ostream& out) {
  out << std::left << std::setw(14) << "game" << std::right;
  for (const char* heading :
       {"played", "won", "lost", "win %", "streak", "best run", "worst run", "best score",
        "fewest moves", "hints", "undos", "winnable lost", "winnable win %"})
    out << "  " << heading;
  out << '\n';
  for (const game_registry::Game& game : game_registry::kGames) {
    // A null `only` lets every game through. Comparing addresses works because find_game returns
    // an element of this same kGames.
    if (only != nullptr && only != &game) continue;
    const auto found = statistics.games.find(game.name);
    // A game the file doesn't mention gets default figures, so it still has its row.
    const GameStats s = found == statistics.games.end() ? GameStats{} : found->second;
    // setw lasts for one output only and is repeated before each figure, while left and right stay
    // in force, so right is restored after the title.
    out << std::left << std::setw(14) << game.title << std::right << "  " << std::setw(6)
        << s.played << "  " << std::setw(3) << s.won << "  " << std::setw(4) << s.lost << "  "
        << std::setw(5) << shown(shell::stats::win_percent(s)) << "  " << std::setw(6)
        << shell::stats::streak_text(s.streak) << "  " << std::setw(8) << s.longest_won << "  "
        << std::setw(9) << s.longest_lost << "  " << std::setw(10) << shown(s.best_score) << "  "
        << std::setw(12) << shown(s.fewest_moves) << "  " << std::setw(5) << s.hints << "  "
        << std::setw(5) << s.undos << "  " << std::setw(13) << s.winnable_lost << "  "
        << std::setw(14) << shown(shell::stats::winnable_win_percent(s)) << '\n';
  }
}

// A missing value becomes the bare JSON word null, where the table shows a dash.
std::string json_number(std::optional<int> value) {
  return value ? std::to_string(*value) : "null";
}

// Names and titles go out unescaped, so kGames must hold none with a quote or a backslash.
void write_json(const Statistics& statistics, const game_registry::Game* only, std::ostream& out) {
  out << "{";
  bool first = true;
  for (const game_registry::Game& game : game_registry::kGames) {
    if (only != nullptr && only != &game) continue;
    const auto found = statistics.games.find(game.name);
    const GameStats s = found == statistics.games.end() ? GameStats{} : found->second;
    // The comma goes in front of every entry but the first, so the last one has none after it,
    // whichever games are skipped.
    out << (first ? "" : ",") << "\n  \"" << game.name << "\": {\"title\": \"" << game.title
        << "\", \"played\": " << s.played << ", \"won\": " << s.won << ", \"lost\": " << s.lost
        << ", \"win_percent\": " << json_number(shell::stats::win_percent(s))
        << ", \"streak\": " << s.streak << ", \"longest_won\": " << s.longest_won
        << ", \"longest_lost\": " << s.longest_lost
        << ", \"best_score\": " << json_number(s.best_score)
        << ", \"fewest_moves\": " << json_number(s.fewest_moves) << ", \"hints\": " << s.hints
        << ", \"undos\": " << s.undos << ", \"winnable\": " << s.winnable
        << ", \"winnable_won\": " << s.winnable_won << ", \"winnable_lost\": " << s.winnable_lost
        << ", \"winnable_win_percent\": " << json_number(shell::stats::winnable_win_percent(s))
        << "}";
    first = false;
  }
  out << "\n}\n";
}

// Returns the status for bad use, so a caller can print and leave in one statement.
int usage(std::ostream& err) {
  err << "usage: cardhall stats [GAME] [--json] | cardhall stats --reset GAME [--yes]\n";
  return 2;
}

}  // namespace

// The arguments are checked before the state directory is looked at, so bad use gives 2 even where
// there is no directory.
int run(std::span<const std::string_view> args, const std::string& state_directory,
        std::istream& answer, bool answer_is_terminal, std::ostream& out, std::ostream& err) {
  bool json = false, reset = false, yes = false;
  const game_registry::Game* game = nullptr;
  for (const std::string_view arg : args) {
    if (arg == "--json") {
      json = true;
    } else if (arg == "--reset") {
      reset = true;
    } else if (arg == "--yes") {
      yes = true;
    } else if (!arg.empty() && arg[0] != '-' && game == nullptr) {
      // Options and the game may come in any order. A second game name falls through to the usage
      // message, because `game` is already set: "golf frog" gives 2.
      game = find_game(arg);
      if (game == nullptr) {
        err << "cardhall stats: no game is called " << arg << '\n';
        return 2;
      }
    } else {
      return usage(err);
    }
  }
  // A reset needs one named game; there is no way to reset all at once. Past this check `game` is
  // not null in the reset branch, which dereferences it.
  if (reset && (game == nullptr || json)) return usage(err);
  if (state_directory.empty()) {
    err << "cardhall stats: no state directory (set XDG_STATE_HOME or HOME)\n";
    return 1;
  }
  const std::string path = state_directory + "/" + std::string(shell::stats::kFileName);
  if (reset) {
    if (!yes) {
      // Without a terminal the answer is not read at all, so a piped "y" does not confirm; only
      // --yes does.
      if (!answer_is_terminal) {
        err << "cardhall stats: say --yes to reset without a terminal\n";
        return 2;
      }
      // The prompt has no line end, so it is flushed to appear before the read waits.
      out << "Forget every statistic of " << game->title << "? [y/N] " << std::flush;
      std::string reply;
      // At the end of input `reply` stays empty, which counts as a no.
      std::getline(answer, reply);
      if (reply != "y" && reply != "Y" && reply != "yes") {
        out << "Nothing was reset.\n";
        return 0;
      }
    }
    // The question is settled before this call, so the lock is not held while a person thinks. The
    // edit works on the text handed to it, not on a copy read earlier.
    const platform::LockedRewrite result = platform::rewrite_locked_file(
        state_directory, shell::stats::kFileName,
        [&](std::string_view text) {
          platform::HostFileEdit edit;
          std::string fault;
          std::optional<Statistics> statistics = shell::stats::parse(text, fault);
          if (!statistics) {
            // The parser's reason is passed on instead of a new text, so nothing is rebuilt from a
            // file that could not be parsed.
            edit.damage = fault;
            return edit;
          }
          // Erasing a game that has no entry does nothing, so a repeated reset succeeds as well.
          statistics->games.erase(std::string(game->name));
          // Deals still open go too. Their keys start with the game's name and a space; the space
          // keeps "golf" from matching a longer name such as "golfer".
          std::erase_if(statistics->open, [&](const auto& open) {
            return open.first.rfind(std::string(game->name) + " ", 0) == 0;
          });
          edit.text = shell::stats::format(*statistics);
          return edit;
        },
        [&](std::string_view line) { err << "cardhall stats: " << line << '\n'; });
    // Only Failed ends in an error; any other result, a damaged file set aside included, goes on
    // to the success message.
    if (result == platform::LockedRewrite::Failed) return 1;
    out << "The statistics of " << game->title << " are reset.\n";
    return 0;
  }
  std::string fault;
  const std::optional<std::string> text =
      platform::read_host_file_in(state_directory, shell::stats::kFileName, fault);
  if (!text) {
    err << "cardhall stats: " << path << " " << fault << '\n';
    return 1;
  }
  // Showing the figures changes nothing on disk: a damaged file is reported and left where it is,
  // unlike in a reset.
  const std::optional<Statistics> statistics = shell::stats::parse(*text, fault);
  if (!statistics) {
    err << "cardhall stats: " << path << " is damaged: " << fault << '\n';
    return 1;
  }
  if (json) {
    write_json(*statistics, game, out);
  } else {
    write_table(*statistics, game, out);
  }
  return 0;
}

}  // namespace stats_command
