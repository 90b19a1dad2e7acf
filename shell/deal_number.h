// The number of each new deal, which is its shuffle seed: the clock's, the one asked for on the
// command line (the first deal only), or, with winnable deals only, the first from the clock's on
// whose deal the solver proves winnable.
#pragma once

#include <functional>
#include <optional>

namespace shell {

// Seeds tried from the clock's one on before a winnable deal is given up (each costs at most
// one search within the budget).
inline constexpr int kWinnableTries = 40;

struct DealNumbering {
  std::optional<int> asked;    // the first deal's number, from the command line
  bool winnable_only = false;  // the solver must prove each new deal winnable
};

// The seed of a new deal (not the same cards again). `winnable(seed)` tells whether the solver
// proves that seed's deal winnable; when none of the tries is, the clock's seed is dealt.
int deal_number(int clock_seed, bool first_deal, const DealNumbering& numbering,
                const std::function<bool(int seed)>& winnable);

}  // namespace shell
