// New cards and same cards: the notice, then the deck shuffled anew (its number chosen) or
// gathered again.
#include "deal_number.h"
#include "shell.h"

namespace shell {

void Shell::new_cards() {
  write_in_window(state_.window_top + 3, state_.window_left + 3, "Shuffling");
  write_in_window(state_.window_top + 4, state_.window_left + 3, "the cards...");
  DELAY(2);
  close_window();
  state_.deck = ordered_deck(values_.packs);
  const platform::TimeOfDay now = platform::time_of_day();
  const DealNumbering numbering{platform::deal_number_asked(), platform::winnable_deals_only()};
  // `dealt_` is still false here on the program's first deal, which tells deal_number so; it is
  // set only afterwards. The lambda lets deal_number test candidate seeds.
  const int seed = deal_number(shuffle_seed(now.minutes, now.seconds), !dealt_, numbering,
                               [this](int tried) { return deal_is_winnable(tried); });
  dealt_ = true;
  // Seeded right before the shuffle, so that its draws start from `seed`.
  platform::seed_random(seed);
  shuffle_deck(state_.deck, state_.saved_deck, [] { return platform::random_unit(); });
  platform::show_deal_number(seed);
}

bool Shell::deal_is_winnable(int seed) const {
  const solver::TableSolver solver = game_.solver_for_deck(seeded_deck(seed, values_.packs));
  // A game without a solver proves nothing, so its deals count as not winnable; so does a search
  // that ends within its limits with another verdict.
  if (!solver) return false;
  return solver(solver::limits_for(platform::solver_budget())).verdict == solver::Verdict::Winnable;
}

void Shell::same_cards() {
  write_in_window(state_.window_top + 3, state_.window_left + 3, "Gathering");
  write_in_window(state_.window_top + 4, state_.window_left + 3, "up the cards...");
  DELAY(2);
  close_window();
  // A copy, so the saved order remains for the next replay.
  state_.deck = state_.saved_deck;
}

}  // namespace shell
