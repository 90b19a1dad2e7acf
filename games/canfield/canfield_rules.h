// Canfield's table and rules, apart from any drawing: the deal, the keys, what may go where.
#pragma once

#include <array>

#include "cardkit.h"
#include "deck.h"
#include "game.h"
#include "keys.h"

namespace canfield {

// Pile numbers; the foundations have a screen column (8) but no pile of their own.
inline constexpr Integer kHand = 1;
inline constexpr Integer kWastepile = 2;
inline constexpr Integer kReserve = 3;
inline constexpr Integer kFirstTableau = 4;
inline constexpr Integer kLastTableau = 7;
inline constexpr Integer kFoundationColumn = 8;

inline constexpr Integer kSuits = 4;
inline constexpr Integer kAce = 1, kKing = 13;
inline constexpr Integer kFullFoundation = 13;

// Where the deal takes its cards from the deck.
inline constexpr Integer kReserveSize = 13;           // positions 1 to 13, the last on top
inline constexpr Integer kFirstTableauPosition = 14;  // one card for each of piles 4 to 7
inline constexpr Integer kFoundationPosition = 18;
inline constexpr Integer kWastepileDealt = 3;  // positions 19 to 21
inline constexpr Integer kFirstHandPosition = 22;
inline constexpr Integer kHandEmpty = 53;  // next_card once every hand card is turned
inline constexpr Integer kCardsPerTurn = 3;

// Tableau runs go on from an ace to a king, so a pile can outgrow the 34 places the wastepile
// needs (it can hold every card but the foundation's first); each pile has room for a pack.
inline constexpr int kPileCapacity = 52;

// Message codes of the refused commands.
inline constexpr Integer kNoMoreCards = 1;
inline constexpr Integer kAlreadyHolding = 2;
inline constexpr Integer kStillHolding = 3;
inline constexpr Integer kNothingToDrop = 4;
inline constexpr Integer kNotOnThisPile = 5;
inline constexpr Integer kNoCardsHere = 6;
inline constexpr Integer kNotStartingRank = 7;
inline constexpr Integer kNotNextOnFoundation = 8;
inline constexpr Integer kNotOneBelow = 9;
inline constexpr Integer kNotAlternating = 10;

struct CanfieldTable {
  // pile_cards[p][k] for piles 2 to 7, depth k from 1 (the first card placed, at the bottom of
  // the wastepile and reserve, at the top of the screen in a tableau pile).
  std::array<std::array<Integer, kPileCapacity + 1>, kLastTableau + 1> pile_cards{};
  std::array<Integer, kLastTableau + 1> pile_count{};
  std::array<Integer, kSuits + 1> foundation_count{};  // only the count; the ranks follow
  Integer base_rank = 0;
  Integer next_card = 0;  // deck position of the next hand card
  Integer cursor_pile = kWastepile;
  // A pick-up: the cards stay in pile_cards of source_pile, whose count already excludes them.
  Integer holding = 0;
  Integer held_card = 0, held_suit = 0, held_rank = 0, held_count = 0;
  Integer source_pile = 0;  // also the pile a foundation play took its card from
  shell::Deck deck;  // the hand is deck(next_card to 52); a turn-over writes the wastepile back

  bool operator==(const CanfieldTable&) const = default;
};

using shell::rank_of;
using shell::suit_of;
bool is_red(Integer suit);
bool is_tableau(Integer pile);

Integer in_hand(const CanfieldTable& table);
Integer score(const CanfieldTable& table);  // cards on the foundations
bool won(const CanfieldTable& table);
// The rank on top of a foundation that holds cards.
Integer foundation_top(const CanfieldTable& table, Integer suit);
// The pile's last card: the top of the wastepile or reserve, the lowest of a tableau pile.
Integer last_card(const CanfieldTable& table, Integer pile);

// Reserve from deck(1 to 13), tableau from deck(14 to 17), the foundation card deck(18), the
// wastepile from deck(19 to 21); the hand is deck(22 to 52), and the table keeps the deck.
void deal(const shell::Deck& deck, CanfieldTable& table);

enum class Command { None, Left, Right, PickUp, PutDown, NextCards, Foundation, Quit };
// In the order the play loop tests a key: directions first, then letters after UPS.
Command command_for(const Text& answer);

// One pile to the left (-1) or right (+1) among piles 2 to 7, round from one end to the other.
void move_cursor(CanfieldTable& table, int step);

// What the repair of the source pile changed, for the screen to follow.
enum class Repair {
  Nothing,      // an emptied wastepile, reserve, or tableau space with no reserve left
  NewTopCard,   // the wastepile or reserve shows its next card
  NewLastCard,  // a tableau pile lost its last card and shows the one above whole
  Refilled,     // an emptied tableau pile took the reserve's top card
};
Repair repair_source(CanfieldTable& table);

// Next cards: the first refusal, or 0. A turn may first turn the wastepile over into the hand.
Integer next_cards_refusal(const CanfieldTable& table);
struct Turn {
  bool turned_over = false;   // the wastepile went back into the hand first
  bool hand_emptied = false;  // the hand's last card was turned
};
Turn next_cards(CanfieldTable& table, shell::Deck& deck);

// A foundation play from the cursor's pile: the first refusal, or 0 when its last card fits.
Integer foundation_refusal(const CanfieldTable& table);
// The same for a play from `pile`, wherever the cursor is.
Integer foundation_refusal(const CanfieldTable& table, Integer pile);
// A play that foundation_refusal allowed; returns the card. The source still needs its repair.
Integer play_to_foundation(CanfieldTable& table);

Integer pick_up_refusal(const CanfieldTable& table);
// The card a pick-up from `pile` takes hold of: a tableau pile's first (the pile moves whole),
// else the pile's last.
Integer held_card_of(const CanfieldTable& table, Integer pile);
void pick_up(CanfieldTable& table);

// Put down on the cursor's pile: the first refusal, or 0 (a put-back onto the source as well).
Integer put_down_refusal(const CanfieldTable& table);
// Whether cards held from a first card of `held_suit` and `held_rank` may go onto `pile`, other
// than their source: the first refusal, or 0.
Integer fit_refusal(const CanfieldTable& table, Integer pile, Integer held_suit, Integer held_rank);
bool puts_back(const CanfieldTable& table);
void put_back(CanfieldTable& table);
// The held cards go onto the cursor's pile at these depths. The source still needs its repair.
struct Placed {
  Integer first_depth, last_depth;
};
Placed place_held(CanfieldTable& table);

// What a key changed on the table, for the drawing.
struct Move {
  enum class Kind { Nothing, Cursor, NextCards, Foundation, PickUp, PutBack, PutDown };
  Kind kind = Kind::Nothing;
  Turn turn{};                      // NextCards
  Integer card = 0;                 // Foundation: the card played
  Placed placed{};                  // PutDown: the depths the held cards went to
  Repair repair = Repair::Nothing;  // Foundation, PutDown: what the source pile's repair did
};
using Outcome = shell::Outcome<CanfieldTable, Move>;
// One key of the play loop: cursor moves wait for the next key; pick-up, put-down, N and F (done
// or refused) go on at the refresh.
Outcome command(const CanfieldTable& table, const Text& key);

}  // namespace canfield
