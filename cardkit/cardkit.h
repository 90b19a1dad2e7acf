// The one public header of the cardkit library: the card routines, and beneath them the
// emulated PC's services (platform.h), which they reach only through `platform::`.
//
// Conventions: integers of the games are 16-bit (`Integer`); texts are byte strings of the PC
// character set; flags are -1 for true and 0 for false; text rows and columns count from 1;
// pixels (x, y) count from 0 with y growing downward.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform.h"

// ---- The card library -------------------------------------------------------------------------
// Plain routines, every argument by reference in a fixed order, results only through arguments.

using Integer = std::int16_t;
using Text = std::string;
using RankGlyphs = std::array<Text, 14>;  // index = rank 1..13, index 0 empty
using SuitGlyphs = std::array<Text, 5>;   // index = suit 1..4, index 0 empty
using WindowBuffer = std::vector<std::int16_t>;

inline constexpr Integer kTrue = -1;
inline constexpr Integer kFalse = 0;

// The short tone of every complaint, question and notice: the games' message window and the
// launcher's notices alike.
inline constexpr double kMessageToneHertz = 500;
inline constexpr double kMessageToneTicks = 0.2;

void WHATCARD(Integer& suit, const Integer& card, Integer& rank);
void CARDCOLR(Text& monitor_type, Integer& card_colour);
void GETDRAW(RankGlyphs& rank_glyphs, SuitGlyphs& suit_glyphs);
void PUTCARD(const Integer& suit, const Integer& x, const Integer& y, const Integer& card_colour,
             const Text& monitor_type, const Integer& rank, const RankGlyphs& rank_glyphs,
             const SuitGlyphs& suit_glyphs);
void OPENW(const Integer& left, const Integer& top, const Integer& right, const Integer& bottom,
           WindowBuffer& buffer);
void CLEARW(const Integer& left, const Integer& top, const Integer& right, const Integer& bottom);
void CLOSEW(const Integer& left, const Integer& top, const WindowBuffer& buffer);
void GETANS(Text& answer);
void DELAY(const Integer& seconds);
void EXIST(const Text& name, Integer& found);
void NOFILE(const Text& name);
void UPS(Text& text);
