// Monte Carlo's board and rules, apart from any drawing: the deal, the keys, the cursor, marking
// pairs, the neighbour test, consolidation and the counts of the side panel.
#pragma once

#include <array>

#include "cardkit.h"
#include "deck.h"
#include "game.h"
#include "keys.h"

namespace monte {

inline constexpr int kRows = 5;
inline constexpr int kColumns = 5;
inline constexpr int kPlaces = kRows * kColumns;
inline constexpr Integer kFirstHandPosition = 26;  // next_card after the deal
inline constexpr Integer kHandEmpty = 53;          // next_card once the hand is used up

// Message codes of the refused marks.
inline constexpr Integer kNotEqual = 1;
inline constexpr Integer kNotAdjacent = 2;
inline constexpr Integer kAlreadySelected = 3;
inline constexpr Integer kNoCardToMark = 4;

// A marked card: its rank and its place.
struct Mark {
  Integer rank = 0;
  Integer row = 0;
  Integer col = 0;

  bool operator==(const Mark&) const = default;
};

struct MonteTable {
  // board[row][column], both from 1; 0 is an empty place.
  std::array<std::array<Integer, kColumns + 1>, kRows + 1> board{};
  Integer next_card = kFirstHandPosition;
  Integer in_play = shell::kCardsPerPack;
  Integer cursor_row = 1;
  Integer cursor_col = 1;
  Integer marked = 0;  // 1 while a first card waits for its partner
  Mark first_mark;
  Mark second_mark;
  shell::Deck deck;  // the deal's cards; the hand is deck(next_card to 52)

  bool operator==(const MonteTable&) const = default;
};

using shell::rank_of;
using shell::suit_of;
Integer hand_count(const MonteTable& table);   // cards not yet dealt to the board
Integer board_count(const MonteTable& table);  // places holding a card
Integer score(const MonteTable& table);        // cards removed so far
// The board is empty: every card has gone, since the board only empties with the hand.
bool won(const MonteTable& table);

// deck(1) to deck(25) in reading order; nothing marked, the cursor on the first place. The table
// keeps a copy of the deck for the hand.
void deal(const shell::Deck& deck, MonteTable& table);

enum class Command { None, Left, Right, Down, Up, NextCards, Mark, Quit };
// In the order the key loop tests a key: directions first, then letters after UPS.
Command command_for(const Text& answer);

// The cursor in reading order (right, left, round from the last place to the first) or along
// its column (down, up, round from row 5 to row 1). Other commands leave it.
void move_cursor(MonteTable& table, Command direction);

enum class Adjacency { Neighbours, NotNeighbours, SamePlace };
// At most one row and one column apart; the board does not wrap.
Adjacency neighbour_test(Integer r1, Integer c1, Integer r2, Integer c2);

// What an X at the cursor came to.
enum class MarkOutcome { NoCard, FirstMarked, NotEqual, NotAdjacent, SamePlace, Removed };
// Marks the card under the cursor and, as the second mark, judges the pair: the rank first,
// then the places. A removed pair leaves two empty places.
MarkOutcome mark_card(MonteTable& table);
// The complaint an outcome shows, or 0.
Integer message_for(MarkOutcome outcome);

// N: the cards left close up in reading order, the hand fills the places after them, any places
// beyond stay empty; nothing stays marked and the cursor goes to the first place.
void consolidate(MonteTable& table, const shell::Deck& deck);

// What a key changed on the board, for the drawing.
struct Move {
  enum class Kind { Nothing, Cursor, Mark, NextCards } kind = Kind::Nothing;
  MarkOutcome mark = MarkOutcome::NoCard;  // Mark: what it came to
};
using Outcome = shell::Outcome<MonteTable, Move>;
// One key of the key loop: cursor moves wait for the next key, X and N (whatever their outcome)
// go on at the refresh.
Outcome command(const MonteTable& table, const Text& key);

}  // namespace monte
