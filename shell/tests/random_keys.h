// Random-key runs of a game's real program, so that every game is tried the same way: thousands
// of keys over several deals, checked against the game's own rules for its counts on screen.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "headless_run.h"

namespace random_keys {

// The instructions declined, then `count` keys drawn from the game's `play_keys`; now and then
// (once in `menu_every` keys on average) Q and an answer to the end-of-game menu that stays in
// the program (same cards, new cards, return to the game; Esc first is ignored).
inline std::string script(unsigned seed, const std::vector<std::string>& play_keys,
                          unsigned menu_every, int count = 3000) {
  static const std::vector<std::string> kMenuAnswers = {"r", "R", "s", "n", "N", "S", "<esc>r"};
  std::mt19937 generator(seed);
  std::string keys = "n";
  for (int i = 0; i < count; ++i) {
    if (generator() % menu_every == 0) {
      keys += "q" + kMenuAnswers[generator() % kMenuAnswers.size()];
    } else {
      keys += play_keys[generator() % play_keys.size()];
    }
  }
  return keys;
}

// A number the game writes on screen, followed through the run's events.
struct Count {
  std::string at;     // the text event up to the number, such as "text 21 11 \""
  int at_deal_start;  // its value when a deal starts
  // Whether it may go from `before` to `now` in one write within a deal.
  std::function<bool(int before, int now)> may_move = [](int, int) { return true; };
};

// The usual start of a deal: the shuffle seeds the generator, or "same cards" gathers them.
inline bool seed_or_gathering(const std::string& event) {
  return event.rfind("seed ", 0) == 0 || event == R"(text 6 11 "Gathering")";
}

struct Game {
  std::string program;  // its file, such as "GOLF.EXE"
  std::vector<std::string> play_keys;
  unsigned menu_every;  // see script()
  std::vector<unsigned> seeds;
  std::size_t least_deals;  // how many shuffles a run makes at least
  std::vector<Count> counts;
  std::function<bool(const std::string& event)> starts_a_deal = seed_or_gathering;
  // Every write of the counts writes them all, in their order.
  bool written_together = false;
  // Checked after each write of counts[written], with every count's value then.
  std::function<void(std::size_t written, const std::vector<int>& values)> after_write = {};
  // Checked on each run as a whole.
  std::function<void(const e2e::Run& run)> check_run = {};
  // Checked on the table the run ends at, with the counts' last values, unless the run ended in
  // the end-of-game menu or, after a chance win, in the launcher.
  std::function<void(const e2e::Snapshot& final_table, const std::vector<int>& values)>
      check_table = {};
};

// Follows the counts through a run's events, checking each write by the game's rules; gives
// their last values.
inline std::vector<int> follow_counts(const Game& game, const e2e::Run& run) {
  std::vector<int> values;
  for (const Count& count : game.counts) values.push_back(count.at_deal_start);
  std::size_t next = 0;  // the count a write of them all writes next
  for (const std::string& event : run.events) {
    if (game.starts_a_deal(event)) {
      for (std::size_t k = 0; k < game.counts.size(); ++k) values[k] = game.counts[k].at_deal_start;
    }
    for (std::size_t k = 0; k < game.counts.size(); ++k) {
      const Count& count = game.counts[k];
      if (event.rfind(count.at, 0) != 0) continue;
      if (game.written_together) {
        EXPECT_EQ(k, next) << "the counts are written in order: " << event;
        next = (k + 1) % game.counts.size();
      }
      const int now = std::stoi(event.substr(count.at.size()));
      EXPECT_TRUE(count.may_move(values[k], now)) << "from " << values[k] << ": " << event;
      values[k] = now;
      if (game.after_write) {
        SCOPED_TRACE(event);
        game.after_write(k, values);
      }
    }
  }
  return values;
}

// Runs the game's program from `dir` once for each seed, with a launcher stand-in to return to.
inline void play(const e2e::GameDirectory& dir, const Game& game) {
  dir.install_standin("CARDHALL.EXE");
  for (const unsigned seed : game.seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string keys = script(seed, game.play_keys, game.menu_every) + "<snap final>";
    const e2e::Run run = dir.run(
        game.program, {.keys = keys, .clock = "2000-01-01 12:0" + std::to_string(seed) + ":00"});
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(run.events_starting("error").empty());
    EXPECT_GE(run.events_starting("seed ").size(), game.least_deals) << "several deals";
    const std::vector<int> values = follow_counts(game, run);
    if (game.check_run) game.check_run(run);
    if (!game.check_table || run.has_event("exec CARDHALL.EXE")) continue;
    const e2e::Snapshot final_table = run.snapshot("final");
    if (final_table.text_at(8, 11, 16) == "R Return to game") continue;
    game.check_table(final_table, values);
  }
}

}  // namespace random_keys
