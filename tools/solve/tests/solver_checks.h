// The checks every game's solver passes: its winning keys win in the game's real program on the
// same deck, and its verdicts agree with a brute-force search on positions near a deal's end.
#pragma once

#include <gtest/gtest.h>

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

// Runs `program` headless on `deck`, declines the instructions and types `keys`: "" when the
// win message came exactly after the last of them with no complaint before it, else what
// happened instead.
inline std::string win_in_program(const e2e::GameDirectory& dir, const std::string& program,
                                  const shell::Deck& deck, const shell::Keys& keys) {
  const std::vector<std::int16_t> cards(deck.begin() + 1, deck.end());
  const e2e::Run run = dir.run(program, {.keys = "n" + platform::key_script_text(keys),
                                         .random = known_deck::shuffle_numbers(cards),
                                         .cpu_seconds = 60});
  std::size_t keys_taken = 0;
  for (const std::string& event : run.events) {
    if (event.rfind("key ", 0) == 0) ++keys_taken;
    if (event.rfind("tone ", 0) == 0 && keys_taken > 1)
      return "a complaint after key " + std::to_string(keys_taken);
    if (event.rfind("text ", 0) == 0 && event.find("\"You won") != std::string::npos) {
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
    const Answer answer = shell::solver::solve<Rules>(Rules::deal(deck));
    EXPECT_EQ(answer.refused_plays, 0u) << "seed " << seed;
    if (answer.verdict != Verdict::Winnable) continue;
    ++checked;
    EXPECT_EQ(win_in_program(dir, program, deck, answer.keys), "")
        << "seed " << seed << ", deck " << solve::deck_text(deck) << ", keys "
        << platform::key_script_text(answer.keys);
  }
  return checked;
}

struct Agreement {
  int lost = 0, winnable = 0;  // positions where both searches answered
};

// Positions `plays_made` random plays into the deals of seeds 1 to `seeds` (fewer when the
// deal runs out of plays first): the solver's verdict, with a budget large enough to finish, is
// the brute-force search's whenever that one finishes within `most_tables` tables.
template <typename Rules>
Agreement check_against_brute_force(int seeds, int plays_made, std::size_t most_tables) {
  Agreement agreement;
  std::vector<shell::Play> plays;
  for (int seed = 1; seed <= seeds; ++seed) {
    std::mt19937 generator(static_cast<unsigned>(seed));
    typename Rules::Table table = Rules::deal(solve::seeded_deck(seed, Rules::kPacks));
    for (int i = 0; i < plays_made && !Rules::won(table); ++i) {
      Rules::plays(table, plays);
      if (plays.empty()) break;
      const shell::Play& play = plays[generator() % plays.size()];
      auto after = shell::solver::apply_keys<Rules>(table, play.keys);
      if (!after) {
        ADD_FAILURE() << "seed " << seed << ": a play the game refuses";
        break;
      }
      table = std::move(*after);
    }
    const std::optional<bool> expected = exhaustive::winnable<Rules>(table, most_tables);
    if (!expected) continue;
    const Answer answer =
        shell::solver::solve<Rules>(table, {.positions = 100 * most_tables + 1000});
    EXPECT_NE(answer.verdict, Verdict::Unknown) << "seed " << seed;
    EXPECT_EQ(answer.verdict == Verdict::Winnable, *expected) << "seed " << seed;
    (*expected ? agreement.winnable : agreement.lost) += 1;
  }
  return agreement;
}

}  // namespace solver_checks
