// The card words the games put into their messages, indexed by rank or suit (index 0 empty).
#pragma once

#include <array>
#include <string_view>

namespace shell {

using RankWords = std::array<std::string_view, 14>;
using SuitWords = std::array<std::string_view, 5>;

inline constexpr RankWords kRankNames = {"",      "aces",  "twos",   "threes", "fours",
                                         "fives", "sixes", "sevens", "eights", "nines",
                                         "tens",  "jacks", "queens", "kings"};

inline constexpr RankWords kRankWords = {"",  "ace", "2", "3",  "4",    "5",     "6",
                                         "7", "8",   "9", "10", "jack", "queen", "king"};

inline constexpr SuitWords kSuitNames = {"", "hearts", "diamonds", "clubs", "spades"};

}  // namespace shell
