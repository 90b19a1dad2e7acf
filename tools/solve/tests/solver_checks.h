// The checks every game's solver passes: its winning keys win in the game's real program on the
// same deck, and its verdicts agree with a brute-force search on positions near a deal's end.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "deck_text.h"
#include "exhaustive_search.h"
#include "headless_run.h"
#include "known_deck.h"
#include "platform.h"
#include "solver.h"

namespace solver_checks {

using shell::solver::Answer;
using shell::solver::Verdict;

// The budget the checks solve whole deals with: enough for most deals of every game, and small
// enough that the sanitizer build runs the checks in reasonable time.
inline constexpr shell::solver::Limits kDealLimits{.positions = 50'000};

// The event that shows a program's win message.
inline bool is_win_message(const std::string& event) {
  return event.rfind("text ", 0) == 0 && event.find("\"You won") != std::string::npos;
}

// Runs `program` headless on `deck`, declines the instructions and types `keys`: "" when the
// win message came exactly after the last of them, else what happened instead. (A key the
// game refused would have left the table another than the solver's, which then would not be
// won at that very key.)
inline std::string win_in_program(const e2e::GameDirectory& dir, const std::string& program,
                                  const shell::Deck& deck, const shell::Keys& keys) {
  const std::vector<std::int16_t> cards(deck.begin() + 1, deck.end());
  // No rules, then the keys; appended, as GCC 12 at -O3 takes "n" put in front of a temporary
  // string for an overlapping copy.
  std::string typed = "n";
  typed += platform::key_script_text(keys);
  const e2e::Run run = dir.run(
      program, {.keys = typed, .random = known_deck::shuffle_numbers(cards), .cpu_seconds = 60});
  std::size_t keys_taken = 0;
  for (const std::string& event : run.events) {
    if (event.rfind("key ", 0) == 0) ++keys_taken;
    if (is_win_message(event)) {
      const std::size_t wanted = 1 + shell::split_keys(keys).size();
      if (keys_taken == wanted) return "";
      return "won after " + std::to_string(keys_taken) + " keys, not " + std::to_string(wanted);
    }
  }
  return "no win in " + std::to_string(keys_taken) + " keys";
}

// For the deals of seeds 1, 2, ... until `wanted` winnable ones were found (at most `most_seeds`
// seeds): the winning keys win in the program. Returns how many were checked.
template <typename Rules>
int check_winning_keys(const std::string& program, int wanted, int most_seeds) {
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "COLB\r\n");
  int checked = 0;
  for (int seed = 1; seed <= most_seeds && checked < wanted; ++seed) {
    const shell::Deck deck = solve::seeded_deck(seed, Rules::kPacks);
    const Answer answer = shell::solver::solve<Rules>(Rules::deal(deck), kDealLimits);
    EXPECT_EQ(answer.refused_plays, 0u) << "seed " << seed;
    if (answer.verdict != Verdict::Winnable) continue;
    ++checked;
    EXPECT_EQ(win_in_program(dir, program, deck, answer.keys), "")
        << "seed " << seed << ", deck " << solve::deck_text(deck) << ", keys "
        << platform::key_script_text(answer.keys);
  }
  return checked;
}

// The program's own deal at some start times, which seed its generator with 100 x minutes +
// seconds: the deal of that seed (as `cardhall solve --seed` makes it) is the program's, for
// the first winnable one's keys win it there. True when one was checked.
template <typename Rules>
bool check_seeded_deal(const std::string& program) {
  e2e::GameDirectory dir;
  dir.write("VIDEOCFG.DAT", "COLB\r\n");
  for (int minute = 0; minute < 60; ++minute) {
    char clock[32];
    std::snprintf(clock, sizeof clock, "2000-01-01 12:%02d:00", minute);
    const e2e::Run first = dir.run(program, {.keys = "n", .clock = clock});
    const std::vector<std::string> seeds = first.events_starting("seed ");
    if (seeds.size() != 1) {
      ADD_FAILURE() << "no single seed event at " << clock;
      return false;
    }
    const int seed = std::stoi(seeds[0].substr(5));
    const Answer answer = shell::solver::solve<Rules>(
        Rules::deal(solve::seeded_deck(seed, Rules::kPacks)), kDealLimits);
    if (answer.verdict != Verdict::Winnable) continue;
    std::string typed = "n";  // no rules, then the winning keys (appended, as above)
    typed += platform::key_script_text(answer.keys);
    const e2e::Run won = dir.run(program, {.keys = typed, .clock = clock});
    EXPECT_TRUE(std::any_of(won.events.begin(), won.events.end(), is_win_message))
        << "seed " << seed << " at " << clock;
    EXPECT_TRUE(won.has_event(seeds[0]));
    return true;
  }
  return false;
}

struct Agreement {
  int lost = 0, winnable = 0;  // positions where both searches answered
};

// Positions near the end of the deals of seeds 1 to `seeds`: for a deal the solver wins,
// `plays_back` plays before the end of its line, and for every other seed one play at random
// from there; for any other deal, `plays_made` plays in, each the best-looking one three times
// in four, else one at random. The solver's verdict there, with a budget large enough to
// finish, is the brute-force search's whenever that one finishes within `most_tables` tables.
template <typename Rules>
Agreement check_against_brute_force(int seeds, int plays_made, int plays_back,
                                    std::size_t most_tables) {
  Agreement agreement;
  for (int seed = 1; seed <= seeds; ++seed) {
    std::mt19937 generator(static_cast<unsigned>(seed));
    typename Rules::Table table = Rules::deal(solve::seeded_deck(seed, Rules::kPacks));
    const Answer answer = shell::solver::solve<Rules>(table, kDealLimits);
    const auto play = [&](const shell::Play& chosen) {
      auto after = shell::solver::apply_keys<Rules>(table, chosen.keys);
      if (!after) ADD_FAILURE() << "seed " << seed << ": a play the game refuses";
      if (after) table = std::move(*after);
      return after.has_value();
    };
    if (answer.verdict == Verdict::Winnable) {
      const int upto = std::max(0, static_cast<int>(answer.line.size()) - plays_back);
      for (int i = 0; i < upto; ++i) play(answer.line[static_cast<std::size_t>(i)]);
      const std::vector<shell::Play> plays = shell::solver::ranked_plays<Rules>(table);
      if (seed % 2 == 0 && !plays.empty()) play(plays[generator() % plays.size()]);
    } else {
      for (int i = 0; i < plays_made && !Rules::won(table); ++i) {
        const std::vector<shell::Play> plays = shell::solver::ranked_plays<Rules>(table);
        if (plays.empty()) break;
        if (!play(generator() % 4 != 0 ? plays[0] : plays[generator() % plays.size()])) break;
      }
    }
    const std::optional<bool> expected = exhaustive::winnable<Rules>(table, most_tables);
    if (!expected) continue;
    const Answer near_end =
        shell::solver::solve<Rules>(table, {.positions = 100 * most_tables + 1000});
    EXPECT_NE(near_end.verdict, Verdict::Unknown) << "seed " << seed;
    EXPECT_EQ(near_end.verdict == Verdict::Winnable, *expected) << "seed " << seed;
    (*expected ? agreement.winnable : agreement.lost) += 1;
  }
  return agreement;
}

}  // namespace solver_checks
