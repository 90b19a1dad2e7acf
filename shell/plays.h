// The plays of a game: where its cards lie (places), which moves its rules allow from a table
// (plays), and the keys that make any move. The mouse, the solver and the hints all go through
// these and then through the game's own `command`, never through a second copy of the rules.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cardkit.h"

namespace shell {

// Keys in the key-answer form that GETANS gives, joined one after another: a printable key is
// one byte, an extended key a zero byte and its scan code.
using Keys = std::string;

// The answers of `keys`, one a key, in typing order.
std::vector<Text> split_keys(std::string_view keys);

// What kind of place a card lies in. `index` counts from 1 within its kind, in the game's own
// numbering (a tableau column, a board cell in reading order, a foundation).
enum class PlaceKind : std::uint8_t { Hand, Wastepile, Foundation, Tableau, Reserve, Cell };

struct Place {
  PlaceKind kind = PlaceKind::Hand;
  std::int16_t index = 1;
  bool operator==(const Place&) const = default;
};

// A rectangle of the emulated screen in its pixels (320 x 200 graphics, 640 x 400 for a text
// screen), both edges included.
struct Rect {
  int left = 0, top = 0, right = -1, bottom = -1;
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  bool operator==(const Rect&) const = default;
};

// A place as it is drawn now.
struct PlaceRect {
  Place place;
  Rect rect;
};

// A line of the key legend (or of a menu) that a click types: its rectangle and its keys.
struct Button {
  Rect rect;
  Keys keys;
};

enum class PlayKind : std::uint8_t {
  Move,    // a card (or a whole pile where the game moves piles whole) from one place to another
  Turn,    // the hand turned (N): from the hand to where its cards go
  Redeal,  // the wastepiles gathered into a new hand
  Pair,    // Monte Carlo: two cards of equal rank taken off the board together
};

// One play the rules allow from a table as it stands: `keys`, typed from that table (cursor
// keys included), make it. `card` is the card that moves (the first of a pair, 0 for a turn or
// a redeal).
struct Play {
  PlayKind kind = PlayKind::Move;
  Place from;
  Place to;
  Integer card = 0;
  Keys keys;
};

// What each game's rules give beside `command`, as static members of one struct `<Game>Rules`
// in games/<name>/<name>_plays.h (pure; no drawing, no platform):
//
//   using Table = ...;                                   // the game's table
//   static constexpr Integer kPacks = 1 or 2;
//   static Table deal(const Deck& deck);                 // the table the deal makes
//   static auto command(const Table&, const Text& key);  // the game's own command
//   static void plays(const Table&, std::vector<Play>& out);  // clears `out`, then every play
//   static Keys keys_for(const Table&, Place from, Place to);  // allowed or not: the keys a
//                                                             // player would type for it
//   static bool won(const Table&);
//   static int progress(const Table&);  // cards out (on foundations or removed): more is nearer
//                                       // to a win
//   static void state_key(const Table&, std::string& out);  // the cards' layout in a compact
//                                       // form, without what the cursor changes: equal keys,
//                                       // equal futures
//
// Each play's keys, fed through `command` one answer at a time from that table, are accepted
// (no refusal) and make exactly that play, leaving nothing picked up; no play the rules allow
// is missing. A play is never Q: the end-of-game menu is no play.

}  // namespace shell
