// How a game program plugs into the shared game shell: its values, its deal and drawing, and
// what one key does to its state.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "cardkit.h"
#include "deck.h"
#include "plays.h"
#include "solver/hint.h"
#include "solver/verdict.h"
#include "stats/statistics.h"

namespace shell {

class Shell;

// Which one-character arrow texts the key legend needs.
enum class ArrowTexts { LeftRight, All };

// Where the play loop goes on after "R Return to game" (and after a win the player returns to):
// the refresh, which tests for the win again, or straight to the key wait.
enum class Resume { AtRefresh, AtKeyWait };

// The start-up values that differ from game to game.
struct GameValues {
  std::string_view title;  // written at row 1
  Integer title_column;
  Integer packs;  // 1: a deck of 52 cards, 2: of 104
  ArrowTexts arrows;
  std::string_view back_tile;  // empty when the game shows no face-down cards
  Integer arrow_image_top;     // first pixel row of the captured cursor, or kNoArrowImage
  std::span<const std::string_view> instructions;  // the instruction page, line by line
  Resume resume = Resume::AtRefresh;
  std::string_view win_text = "You won!!";
  // Which way the game's score is better, for the best score in the statistics.
  stats::Better score_better = stats::Better::Higher;
};

inline constexpr Integer kNoArrowImage = -1;

// What the end-of-game menu asked for when it does not leave the program.
enum class MenuChoice { NewCards, SameCards, ReturnToGame };

// The lines of one timed message (two or three).
using MessageLines = std::vector<Text>;

// Where the play loop goes on after a key.
enum class Next {
  KeyWait,  // the next key: cursor moves and keys the game ignores
  Refresh,  // the counts and the win test first: commands on the cards, refused or not
  Menu,     // the end-of-game menu: Q
};

// What one key did to a game's state: the state after it, what changed for the drawing to show,
// the complaint to show (its message code, 0 for none) and where the play loop goes on. A game's
// rules give it from `command(state, key)`, which draws nothing.
template <typename Table, typename Move>
struct Outcome {
  Table table;
  Move move{};
  Integer refusal = 0;
  Next next = Next::KeyWait;
};

// What the play loop needs to know of a key once the game has drawn what it did.
struct KeyResult {
  Integer refusal = 0;
  Next next = Next::KeyWait;
};

class Game {
 public:
  virtual ~Game() = default;
  // Start-up, after the card back and cursor image: fill the layout and word tables.
  virtual void prepare(Shell& shell) = 0;
  // Lay out and draw a new deal from shell.deck(); the shuffling window has closed.
  virtual void deal(Shell& shell) = 0;
  // The refresh: the counts and the score on screen; then the shell asks won().
  virtual void write_counts(const Shell& shell) const = 0;
  virtual bool won() const = 0;
  // One key: the rules' command(state, key) becomes the state, and the screen shows what it
  // did. The shell then shows the refusal's timed message and goes on where `next` says.
  virtual KeyResult play_key(Shell& shell, const Text& key) = 0;
  // Drawn once a refusal's timed message has closed; nothing for most games.
  virtual void after_message(Shell&) {}
  // The texts of complaint number `code`, for its timed message.
  virtual MessageLines message(Integer code) const = 0;

  // For the mouse, from the game's rules and layout: the places as they are drawn now, the key
  // legend's lines as buttons, the plays of the table as it stands, and the keys of any from/to
  // pair. The default is a game without them.
  virtual std::vector<PlaceRect> places(const Shell&) const { return {}; }
  virtual std::vector<Button> buttons(const Shell&) const { return {}; }
  virtual void plays(std::vector<Play>& out) const { out.clear(); }
  virtual Keys keys_for(Place, Place) const { return {}; }
  // The rules' state_key of the table as it stands: the same before and after a key that moved
  // no card.
  virtual std::string table_key() const { return {}; }
  // For the statistics and the host's comforts: the score as the game counts it, the solver on
  // a copy of the table as it stands or of the table `deck` would deal, to run in a thread of its
  // own (empty: the game has none), and the hint for the table given the solver's answer on it.
  virtual int deal_score() const { return 0; }
  virtual solver::TableSolver solver_for_table() const { return {}; }
  virtual solver::TableSolver solver_for_deck(const Deck&) const { return {}; }
  virtual solver::Hint hint(const solver::Answer&) const { return {}; }
};

// The whole program: start-up, instructions, then deal after deal. Never returns normally.
int run_game(const GameValues& values, Game& game);

}  // namespace shell
