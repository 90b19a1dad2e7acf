// New cards and same cards: the notice, then the deck shuffled anew or gathered again.
#include "shell.h"

namespace shell {

void Shell::new_cards() {
  write_in_window(state_.window_top + 3, state_.window_left + 3, "Shuffling");
  write_in_window(state_.window_top + 4, state_.window_left + 3, "the cards...");
  DELAY(2);
  close_window();
  state_.deck = ordered_deck(values_.packs);
  const platform::TimeOfDay now = platform::time_of_day();
  platform::seed_random(shuffle_seed(now.minutes, now.seconds));
  shuffle_deck(state_.deck, state_.saved_deck, [] { return platform::random_unit(); });
}

void Shell::same_cards() {
  write_in_window(state_.window_top + 3, state_.window_left + 3, "Gathering");
  write_in_window(state_.window_top + 4, state_.window_left + 3, "up the cards...");
  DELAY(2);
  close_window();
  state_.deck = state_.saved_deck;
}

}  // namespace shell
