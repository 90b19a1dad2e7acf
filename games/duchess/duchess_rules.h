// Grand Duchess's table and rules, apart from any drawing: deal, keys, fits, plays and redeals.
#pragma once

#include <array>
#include <optional>

#include "cardkit.h"
#include "deck.h"
#include "game.h"
#include "keys.h"

namespace duchess {

inline constexpr Integer kPacks = 2;
inline constexpr Integer kDeckSize = 104;
inline constexpr Integer kHandExhausted = 105;           // next_card once the hand is dealt out
inline constexpr Integer kFirstPile = 3, kLastPile = 6;  // the tableau piles' screen slots
inline constexpr int kPileLevels = 26;                   // four-card groups of a whole hand
inline constexpr int kReserveCapacity = 20;              // one card a five-card group
inline constexpr int kFoundations = 8;  // 1 to 4 built down from kings, 5 to 8 up from aces
inline constexpr Integer kLastRedeal = 3;
inline constexpr Integer kAce = 1, kKing = 13;
inline constexpr Integer kEmptyKingFoundation = kKing + 1, kEmptyAceFoundation = kAce - 1;

// Message codes of the refused commands.
inline constexpr Integer kNoCardsHere = 1;
inline constexpr Integer kRedealOnlyAfterScavenging = 2;
inline constexpr Integer kNoMoreRedeals = 3;
inline constexpr Integer kWillNotPlay = 4;

enum class PlayState { Normal, ReserveFocus, TableauFocus };
// A card that fits both foundations of its suit waits, where it lies, for the answer to the
// D-or-U question; every key is that answer until it is D or U.
enum class Question { None, TableauPlay, ReservePlay };

struct DuchessTable {
  Integer next_card = 1;  // position in the deck of the next hand card
  // pile[p][level] for the piles p = 3 to 6; level 1 is dealt first, pile_size[p] is the top.
  std::array<std::array<Integer, kPileLevels + 1>, kLastPile + 1> pile{};
  std::array<Integer, kLastPile + 1> pile_size{};
  std::array<Integer, kReserveCapacity + 1> reserve{};  // from 1, in dealing order
  Integer reserve_size = 0;
  // The rank on top of foundation f, or kEmptyKingFoundation / kEmptyAceFoundation.
  std::array<Integer, kFoundations + 1> foundation_top{};
  Integer redeals = 0;
  Integer selected_pile = kFirstPile;
  Integer reserve_cursor = 1;
  PlayState play_state = PlayState::Normal;
  Question question = Question::None;
  shell::Deck deck;  // the hand is deck(next_card to 104); a redeal writes the new hand in it

  bool operator==(const DuchessTable&) const = default;
};

using shell::rank_of;
using shell::suit_of;
// The suit whose cards foundation f takes, and whether it is built down from the king.
Integer foundation_suit(int f);
bool builds_down(int f);

// The game start: empty piles, reserve and foundations, no redeals, normal play, the pointer
// over pile 3 and the whole of `deck` in hand.
void start(DuchessTable& table, const shell::Deck& deck = {});

bool hand_exhausted(const DuchessTable& table);

// What one group put down: the piles that got a card, in order, and whether the reserve did.
struct Group {
  std::array<Integer, 4> piles{};
  int pile_count = 0;
  bool to_reserve = false;
};
// Four cards onto piles 3 to 6 and a fifth face down onto the reserve, as far as the hand
// reaches; after the last redeal the reserve gets none.
Group deal_group(const shell::Deck& deck, DuchessTable& table);

// What N does in normal play.
enum class NextCards { DealGroup, NoMoreCards, StartScavenging };
NextCards next_cards(const DuchessTable& table);
// The reserve is spread out with the bottom cursor on its first card, and has the focus.
void start_scavenging(DuchessTable& table);

enum class Command {
  None,     // back to the key wait
  Refresh,  // changes nothing, but the refresh runs again
  PointerLeft,
  PointerRight,
  CursorLeft,
  CursorRight,
  ToReserve,
  ToTableau,
  PlayFromTableau,
  PlayFromReserve,
  NextCards,
  Redeal,
  RedealRefused,
  Quit,
};
// In the order the key loop of `state` tests a key: directions first, then letters after UPS.
Command command_for(const Text& answer, PlayState state);

// The down arrow with the tableau in focus, the up arrow with the reserve in focus.
void focus_reserve(DuchessTable& table);
void focus_tableau(DuchessTable& table);

// The pointer one pile to the left (-1) or right (+1), round from one end to the other.
void move_pointer(DuchessTable& table, int step);
// The bottom cursor one reserve card to the left or right, round within the spread; it stays
// on position 1 while the spread is empty.
void move_reserve_cursor(DuchessTable& table, int step);

enum class Fit { Neither, Up, Down, Both };
// Up: one above the top of its suit's ace foundation; down: one below its king foundation's.
Fit fit_of(const DuchessTable& table, Integer card);
enum class Direction { Up, Down };
// The answer to "Play Downward or Upward (D or U)? ", or nothing when it is neither letter.
std::optional<Direction> direction_for(const Text& answer);
// The foundation a card of `suit` goes to when played that way.
int foundation_for(Integer suit, Direction direction);

// The complaint a play from the selected pile gets, or 0 when its top card fits somewhere.
Integer tableau_refusal(const DuchessTable& table);
// The same for the reserve card under the bottom cursor; the reserve must not be empty.
Integer reserve_refusal(const DuchessTable& table);

// A play tableau_refusal allowed: the top card of the selected pile goes to its foundation.
struct TableauPlay {
  Integer card;
  Integer pile;
  int foundation;
};
TableauPlay play_from_tableau(DuchessTable& table, Direction direction);

// A play reserve_refusal allowed: the card under the cursor goes to its foundation and the
// spread closes up; taking the only card returns the game to normal play.
struct ReservePlay {
  Integer card;
  Integer position;  // where it lay in the spread
  int foundation;
  bool was_only_card;
};
ReservePlay play_from_reserve(DuchessTable& table, Direction direction);

// R while scavenging: piles 6 down to 3, each from the bottom, then the reserve in dealing order
// become the last positions of the deck and so the new hand; one more redeal, normal play.
void redeal(shell::Deck& deck, DuchessTable& table);

// What a key changed on the table, for the drawing.
struct Move {
  enum class Kind {
    Nothing,
    Pointer,
    ReserveCursor,
    ToReserve,
    ToTableau,
    DealGroup,
    StartScavenging,
    Redeal,
    Question,  // the D-or-U question is asked (again)
    TableauPlay,
    ReservePlay,
  } kind = Kind::Nothing;
  Group group{};          // DealGroup, Redeal: the group dealt
  TableauPlay tableau{};  // TableauPlay
  ReservePlay reserve{};  // ReservePlay
  bool answered = false;  // TableauPlay, ReservePlay: after the question
};
using Outcome = shell::Outcome<DuchessTable, Move>;
// One key of the key loop of the table's play state, or the answer to the question: moves of the
// pointer and the bottom cursor, R refused and the question wait for the next key; the rest go on
// at the refresh.
Outcome command(const DuchessTable& table, const Text& key);

Integer score(const DuchessTable& table);  // cards on the foundations
bool won(const DuchessTable& table);

}  // namespace duchess
