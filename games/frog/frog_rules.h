// Frog's table and rules, apart from any drawing: the deal, the keys, the three card commands
// with their refusals in order, the turning of hand cards and the counts on screen.
#pragma once

#include <array>
#include <vector>

#include "card_words.h"
#include "cardkit.h"
#include "deck.h"
#include "game.h"
#include "keys.h"

namespace frog {

inline constexpr int kPiles = 7;        // the lower row: reserve, hand, five wastepiles
inline constexpr int kFoundations = 8;  // the top row
inline constexpr int kPileDepth = 91;   // the most one pile can hold: 104 less the reserve's 13
inline constexpr Integer kReserve = 1, kHand = 2, kFirstWastepile = 3;
inline constexpr Integer kReserveCards = 13;
inline constexpr Integer kDeckCards = 104;
inline constexpr Integer kHandUsedUp = 105;  // next_card once every hand card is turned
inline constexpr Integer kAce = 1;

// Message codes of the refused commands.
inline constexpr Integer kDoesNotPlay = 1;
inline constexpr Integer kAlreadyHolding = 2;
inline constexpr Integer kNothingToDrop = 3;
inline constexpr Integer kReserveNotPickedUp = 4;
inline constexpr Integer kWastepilesNotPickedUp = 5;
inline constexpr Integer kCannotPutHere = 6;
inline constexpr Integer kNoCardsHere = 7;

struct FrogTable {
  // pile[p][d], both from 1; depth 1 is the bottom card, pile_count[p] the top one.
  std::array<std::array<Integer, kPileDepth + 1>, kPiles + 1> pile{};
  std::array<Integer, kPiles + 1> pile_count{};
  // Only ranks are kept: foundation f holds the cards ace up to foundation_top[f].
  std::array<Integer, kFoundations + 1> foundation_top{};
  Integer next_card = kHandUsedUp;  // position in deck of the next hand card to turn up
  Integer selected_pile = kHand;
  Integer holding = 0;  // 1 while the hand card is picked up and not yet put down
  Integer held_card = 0;
  Integer held_from = 0;
  shell::Deck deck;  // the deal's cards, with the gap of a fetched ace closed

  bool operator==(const FrogTable&) const = default;
};

using shell::rank_of;
using shell::suit_of;

// The counts the refresh writes. A held hand card still counts in the hand.
Integer reserve_count(const FrogTable& table);
Integer hand_count(const FrogTable& table);
Integer wastepile_total(const FrogTable& table);
Integer score(const FrogTable& table);
inline constexpr Integer kWinningScore = kDeckCards;

// A count right-aligned in three columns: a blank for the sign, then the digits, with blanks in
// front; a longer text (only the score 104) has none.
Text count_text(Integer value);

// "the queen of diamonds": what row 16 names after "You are holding ".
Text held_card_name(Integer card, const shell::RankWords& rank_words,
                    const shell::SuitWords& suit_names);

// An ace the deal put on a foundation, in the order they were placed.
struct DealtAce {
  Integer card;
  Integer foundation;
};

// Empties the table and deals deck(1 to 13) to the reserve, its aces to the foundations; when
// those hold no ace, fetches the first ace of the rest and closes its gap in `deck`. The pointer
// is on the hand, nothing is held, and the first hand card is not yet turned up. The table keeps
// a copy of the deck so changed.
std::vector<DealtAce> deal(shell::Deck& deck, FrogTable& table);

// Turns up the next hand card and returns it, or 0 when the hand is used up.
Integer turn(FrogTable& table, const shell::Deck& deck);

enum class Command { None, Left, Right, PickUp, PutDown, Foundation, Quit };
// In the order the play loop tests a key: directions first, then letters after UPS.
Command command_for(const Text& answer);

// One pile to the left (-1) or right (+1), round from one end of the row to the other.
void move_pointer(FrogTable& table, int step);

// The leftmost foundation that takes a card of `rank`, or 0 when none does.
Integer foundation_for(const FrogTable& table, Integer rank);

// F on the pointed pile: the first refusal that applies, or 0 when its top card plays.
Integer foundation_refusal(const FrogTable& table);
struct FoundationPlay {
  Integer card;
  Integer foundation;
  Integer pile;
  bool emptied;  // the pile has no card left
};
// A play that foundation_refusal allowed. An emptied hand is not turned up here.
FoundationPlay play_to_foundation(FrogTable& table);

// Pick up on the pointed pile: the first refusal that applies, or 0.
Integer pick_up_refusal(const FrogTable& table);
// Takes the hand card into the player's hand and returns it.
Integer pick_up(FrogTable& table);

// Put down on the pointed pile: the first refusal that applies, or 0.
Integer put_down_refusal(const FrogTable& table);
struct PutDown {
  Integer card;
  Integer pile;
  bool back_on_hand;  // else it went on a wastepile and the next hand card is due
};
PutDown put_down(FrogTable& table);

// What a key changed on the table, for the drawing.
struct Move {
  enum class Kind { Nothing, Pointer, PickUp, PutDown, Foundation } kind = Kind::Nothing;
  Integer held = 0;       // PickUp: the card now held
  PutDown put{};          // PutDown
  FoundationPlay play{};  // Foundation
  Integer turned = 0;     // PutDown, Foundation: the hand card turned up after it, or 0
};
using Outcome = shell::Outcome<FrogTable, Move>;
// One key of the play loop: pointer moves and pick-ups wait for the next key, put-downs and F
// (done or refused) go on at the refresh. A hand card that leaves the hand turns up the next.
Outcome command(const FrogTable& table, const Text& key);

}  // namespace frog
