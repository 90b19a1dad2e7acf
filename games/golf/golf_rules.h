// Golf's table and rules, apart from any drawing: the deal, the keys, what may be played.
#pragma once

#include <array>

#include "cardkit.h"
#include "deck.h"
#include "game.h"
#include "keys.h"

namespace golf {

inline constexpr int kColumns = 7;
inline constexpr int kDepths = 5;
inline constexpr Integer kFoundationPosition = 36;  // the deck position turned at the deal
inline constexpr Integer kFirstHandPosition = 37;
inline constexpr Integer kHandEmpty = 53;  // next_card once every hand card is turned
inline constexpr Integer kAce = 1, kTwo = 2, kKing = 13;

// Message codes of the refused commands.
inline constexpr Integer kNoMoreCards = 1;
inline constexpr Integer kNothingOnKing = 2;
inline constexpr Integer kOnlyTwoOnAce = 3;
inline constexpr Integer kNoCardsHere = 4;
inline constexpr Integer kRankNotNext = 5;

struct GolfTable {
  // tableau[column][depth], both from 1; depth 1 is dealt first and lies at the top.
  std::array<std::array<Integer, kDepths + 1>, kColumns + 1> tableau{};
  std::array<Integer, kColumns + 1> pile_count{};
  Integer next_card = 0;
  Integer foundation_rank = 0;
  Integer cursor_column = 1;
  shell::Deck deck;  // the deal's cards; the hand is deck(next_card to 52)

  bool operator==(const GolfTable&) const = default;
};

using shell::rank_of;
using shell::suit_of;
Integer score(const GolfTable& table);    // cards left in the columns
Integer in_hand(const GolfTable& table);  // cards not yet turned
Integer played(const GolfTable& table);   // cards on the foundation

// Row by row, left to right, from deck(1); deck(36) goes to the foundation. The table keeps a
// copy of the deck for the hand.
void deal(const shell::Deck& deck, GolfTable& table);

enum class Command { None, Left, Right, Foundation, NextCard, Quit };
// In the order the play loop tests a key: directions first, then letters after UPS.
Command command_for(const Text& answer);

// One column to the left (-1) or right (+1), round from one end to the other.
void move_cursor(GolfTable& table, int step);

// The first refusal of a play from the cursor's column, or 0 when its bottom card fits.
Integer foundation_refusal(const GolfTable& table);
// The same for a play from `column`, wherever the cursor is.
Integer foundation_refusal(const GolfTable& table, Integer column);
// A play that foundation_refusal allowed: the bottom card goes on the foundation.
struct Play {
  Integer card;
  Integer column;
  Integer depth;  // where the card lay
};
Play play_to_foundation(GolfTable& table);

Integer next_card_refusal(const GolfTable& table);
// Turns the next hand card onto the foundation and returns it.
Integer turn_next_card(GolfTable& table, const shell::Deck& deck);

// What a key changed on the table, for the drawing.
struct Move {
  enum class Kind { Nothing, Cursor, Foundation, NextCard } kind = Kind::Nothing;
  Play play{};       // Foundation: the card played and where it lay
  Integer card = 0;  // NextCard: the card turned onto the foundation
};
using Outcome = shell::Outcome<GolfTable, Move>;
// One key of the play loop: cursor moves wait for the next key, F and N (played or refused) go
// on at the refresh.
Outcome command(const GolfTable& table, const Text& key);

}  // namespace golf
