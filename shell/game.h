// How a game program plugs into the shared game shell: its constant values and four functions.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "cardkit.h"

namespace shell {

class Shell;

// Which one-character arrow texts the key legend needs.
enum class ArrowTexts { LeftRight, All };

// The start-up values that differ from game to game.
struct GameValues {
  std::string_view title;  // written at row 1
  Integer title_column;
  Integer packs;  // 1: a deck of 52 cards, 2: of 104
  ArrowTexts arrows;
  std::string_view back_tile;  // empty when the game shows no face-down cards
  Integer arrow_image_top;     // first pixel row of the captured cursor, or kNoArrowImage
  std::span<const std::string_view> instructions;  // the instruction page, line by line
  std::string_view win_text = "You won!!";
};

inline constexpr Integer kNoArrowImage = -1;

// What the end-of-game menu asked for when it does not leave the program.
enum class MenuChoice { NewCards, SameCards, ReturnToGame };

// The lines of one timed message (two or three).
using MessageLines = std::vector<Text>;

class Game {
 public:
  virtual ~Game() = default;
  // Start-up, after the card back and cursor image: fill the layout and word tables.
  virtual void prepare(Shell& shell) = 0;
  // Lay out a new deal from shell.deck(); the shuffling window has closed.
  virtual void deal(Shell& shell) = 0;
  // The play loop. Enters the end-of-game menu through shell.win() or shell.quit(), handles
  // ReturnToGame itself, and returns NewCards or SameCards.
  virtual MenuChoice play(Shell& shell) = 0;
  // The texts of complaint number `code`, for shell.show_message(code).
  virtual MessageLines message(Integer code) const = 0;
};

// The whole program: start-up, instructions, then deal after deal. Never returns normally.
int run_game(const GameValues& values, Game& game);

}  // namespace shell
