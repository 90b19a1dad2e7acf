// Choosing a new deal's number.
#include "deal_number.h"

namespace shell {

int deal_number(int clock_seed, bool first_deal, const DealNumbering& numbering,
                const std::function<bool(int seed)>& winnable) {
  // An asked number is dealt even with winnable deals only, without consulting the solver.
  if (first_deal && numbering.asked) return *numbering.asked;
  if (!numbering.winnable_only) return clock_seed;
  // From clock seed 500, seeds 500 to 539 are tried.
  for (int i = 0; i < kWinnableTries; ++i) {
    if (winnable(clock_seed + i)) return clock_seed + i;
  }
  return clock_seed;
}

}  // namespace shell
