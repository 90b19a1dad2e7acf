// The game shell: the state every game shares and the services its deal and play loop call.
#pragma once

#include <cstdint>
#include <vector>

#include "cardkit.h"
#include "deal_record.h"
#include "deck.h"
#include "game.h"
#include "host_comforts.h"
#include "pointer.h"

namespace shell {

// The message tone is the card library's (cardkit.h).
using ::kMessageToneHertz;
using ::kMessageToneTicks;

// Set once at start-up (the decks at every deal) and kept for the life of the program.
struct ShellState {
  // The message window's edges, in character cells counted from 0, and its save area.
  Integer window_top = 0, window_left = 0, window_bottom = 0, window_right = 0;
  WindowBuffer window_buffer;
  Text monitor_type;
  Integer card_colour = 0;
  RankGlyphs rank_glyphs;
  SuitGlyphs suit_glyphs;
  // One-character key legend texts; empty when the game does not use them.
  Text arrow_right, arrow_left, arrow_down, arrow_up;
  Text back_tile;
  std::vector<std::int16_t> arrow_image;
  Deck deck;        // the current deal's cards, positions 1 to N; a game deals from a copy
  Deck saved_deck;  // the order of the last shuffle, for same cards
};

class Shell {
 public:
  Shell(const GameValues& values, Game& game);

  const ShellState& state() const { return state_; }
  // The cards of the deal about to start; the game's state keeps its own copy to play with.
  const Deck& deck() const { return state_.deck; }

  // WHATCARD, then PUTCARD with the start-up's colours and glyphs.
  void put_card(Integer card, Integer x, Integer y) const;
  // A face-down card: the outline in `outline_colour`, the inside painted with back_tile.
  void draw_card_back(Integer x, Integer y, Integer outline_colour) const;
  // The captured cursor, drawn by exclusive-or: twice at one place restores the screen.
  void draw_arrow_image(Integer x, Integer y) const;

 private:
  friend int run_game(const GameValues& values, Game& game);

  // The pointer's translator for the platform: the gestures of the one running shell.
  void start_pointer();
  static Keys gesture_keys(const platform::Gesture& gesture);
  static bool pointer_takes(int x, int y);
  static platform::HostAnswer host_answer(platform::HostKey key);
  static Shell* running_;
  ComfortSettings comfort_settings();

  // The play loop of every game, from the refresh after the deal to the menu's new or same cards.
  MenuChoice play();
  void open_window();
  void clear_window();
  void close_window();
  // Complaint `code`: its lines, a short tone, two seconds, then the table as it was.
  void show_message(Integer code);
  // The end-of-game menu, after the win message or straight away (Q). Q at the menu leaves
  // the program; every other answer comes back.
  MenuChoice win();
  MenuChoice quit();
  void start_up();
  // The statistics: this program's game by its program file, and a deal left open before.
  void start_record();
  void instructions();
  void new_cards();
  // Whether the solver proves the deal of `seed` winnable (for winnable deals only).
  bool deal_is_winnable(int seed) const;
  void same_cards();
  MenuChoice menu();
  [[noreturn]] void leave();
  [[noreturn]] void report_missing(const Text& shown_name);
  void require_data_file(const Text& name, const Text& shown_name);
  void write_in_window(int row, int column, const Text& text) const;
  // The cells of a text written with write_in_window, for a click on it.
  static Rect text_rect(int row, int column, const Text& text);

  const GameValues& values_;
  Game& game_;
  ShellState state_;
  Pointer pointer_;
  DealRecord record_;
  HostComforts comforts_;
  bool undo_noted_ = false;  // the first live key after an undo has been counted
  bool dealt_ = false;       // a deal has been made (the next is not the program's first)
};

}  // namespace shell
