// Test helpers for a game's plays: typing a play's keys through the game's own command, tables
// reached by random plays and keys, and the checks every game's plays must pass.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "known_deck.h"
#include "plays.h"

namespace plays_kit {

using shell::Keys;
using shell::Place;
using shell::Play;

// What a play moved, as a game's test reads it off the tables before and after.
struct Moved {
  shell::PlayKind kind = shell::PlayKind::Move;
  Place from;
  Place to;
  Integer card = 0;
  bool operator==(const Moved&) const = default;
};

inline Moved moved_of(const Play& play) {
  return {play.kind, play.from, play.to, play.card};
}

inline void PrintTo(const Moved& m, std::ostream* out) {
  *out << "kind " << static_cast<int>(m.kind) << " from " << static_cast<int>(m.from.kind) << "/"
       << m.from.index << " to " << static_cast<int>(m.to.kind) << "/" << m.to.index << " card "
       << m.card;
}

// The keys as a key script types them: the arrows by name, '<' as <lt>.
inline std::string script_of(const Keys& keys) {
  std::string script;
  for (const Text& key : shell::split_keys(keys)) {
    if (key == shell::kLeftKey) {
      script += "<left>";
    } else if (key == shell::kRightKey) {
      script += "<right>";
    } else if (key == shell::kUpKey) {
      script += "<up>";
    } else if (key == shell::kDownKey) {
      script += "<down>";
    } else if (key == "<") {
      script += "<lt>";
    } else {
      script += key;
    }
  }
  return script;
}

// Where typing some keys through a game's command, one answer at a time, ended.
template <typename Table>
struct Typed {
  Table table;
  Integer refusal = 0;         // the first refusal
  std::size_t refused_at = 0;  // the answer it came at, counted from 1 (0: none)
  std::size_t answers = 0;     // how many answers the keys were
  bool menu = false;           // whether an answer went to the end-of-game menu
};

template <typename Rules>
Typed<typename Rules::Table> type(const typename Rules::Table& table, const Keys& keys) {
  Typed<typename Rules::Table> typed{table};
  for (const Text& key : shell::split_keys(keys)) {
    auto outcome = Rules::command(typed.table, key);
    typed.table = std::move(outcome.table);
    ++typed.answers;
    if (outcome.refusal != 0 && typed.refusal == 0) {
      typed.refusal = outcome.refusal;
      typed.refused_at = typed.answers;
    }
    typed.menu = typed.menu || outcome.next == shell::Next::Menu;
  }
  return typed;
}

// A game's own reading of what moved from `before` to `after`: nothing (the cards lie as they
// did), or one play; it fails the test when anything else changed but the cursor.
template <typename Table>
using MovedFn = std::function<std::optional<Moved>(const Table& before, const Table& after)>;

// Tables from `deals` random deals, each followed for up to `steps` steps: mostly a listed play
// chosen at random, else one of `keys`; `visit` sees every table on the way.
template <typename Rules>
void visit_tables(unsigned seed, int deals, int steps, const std::vector<Keys>& keys,
                  const std::function<void(const typename Rules::Table&)>& visit) {
  std::mt19937 generator(seed);
  std::vector<Play> plays;
  for (int d = 0; d < deals; ++d) {
    typename Rules::Table table = Rules::deal(known_deck::random_deck(generator, Rules::kPacks));
    for (int step = 0; step < steps; ++step) {
      visit(table);
      if (::testing::Test::HasFatalFailure()) return;
      Rules::plays(table, plays);
      if (!plays.empty() && generator() % 4 != 0) {
        table = type<Rules>(table, plays[generator() % plays.size()].keys).table;
      } else {
        table = Rules::command(table, keys[generator() % keys.size()]).table;
      }
    }
  }
}

// Each listed play's keys are accepted, stay out of the menu and make exactly that play.
template <typename Rules>
void check_listed_plays(const typename Rules::Table& table,
                        const MovedFn<typename Rules::Table>& moved) {
  std::vector<Play> plays;
  Rules::plays(table, plays);
  for (const Play& play : plays) {
    SCOPED_TRACE("keys " + script_of(play.keys));
    EXPECT_FALSE(play.keys.empty());
    const auto typed = type<Rules>(table, play.keys);
    EXPECT_EQ(typed.refusal, 0);
    EXPECT_FALSE(typed.menu);
    EXPECT_EQ(moved(table, typed.table), std::optional<Moved>(moved_of(play)));
  }
}

inline bool listed(const std::vector<Play>& plays, const Moved& m) {
  return std::any_of(plays.begin(), plays.end(),
                     [&](const Play& play) { return moved_of(play) == m; });
}

// For every pair of `places`, keys_for's keys either make a listed play, or are refused at their
// last answer (the game's own complaint) with nothing moved, or are empty; a pair with no keys,
// or refused, is listed nowhere.
template <typename Rules>
void check_every_pair(const typename Rules::Table& table, const std::vector<Place>& places,
                      const MovedFn<typename Rules::Table>& moved) {
  std::vector<Play> plays;
  Rules::plays(table, plays);
  const auto listed_pair = [&](Place from, Place to) {
    return std::any_of(plays.begin(), plays.end(),
                       [&](const Play& p) { return p.from == from && p.to == to; });
  };
  for (const Place from : places) {
    for (const Place to : places) {
      const Keys keys = Rules::keys_for(table, from, to);
      SCOPED_TRACE("from " + std::to_string(static_cast<int>(from.kind)) + "/" +
                   std::to_string(from.index) + " to " + std::to_string(static_cast<int>(to.kind)) +
                   "/" + std::to_string(to.index) + " keys " + script_of(keys));
      if (keys.empty()) {
        EXPECT_FALSE(listed_pair(from, to));
        continue;
      }
      const auto typed = type<Rules>(table, keys);
      EXPECT_FALSE(typed.menu);
      const std::optional<Moved> m = moved(table, typed.table);
      if (typed.refusal != 0) {
        EXPECT_EQ(typed.refused_at, typed.answers) << "only the last key is refused";
        EXPECT_EQ(m, std::nullopt);
        EXPECT_FALSE(listed_pair(from, to));
      } else if (m) {
        EXPECT_TRUE(listed(plays, *m)) << ::testing::PrintToString(*m);
      }
    }
  }
}

// Every single key of `keys` typed from each of `tables` (one table with its cursor in each of
// its positions) that moves a card makes a play the rules list for that table.
template <typename Rules>
void check_single_keys(const std::vector<typename Rules::Table>& tables,
                       const std::vector<Keys>& keys, const MovedFn<typename Rules::Table>& moved) {
  std::vector<Play> plays;
  for (const auto& table : tables) {
    Rules::plays(table, plays);
    for (const Keys& key : keys) {
      const auto outcome = Rules::command(table, key);
      const std::optional<Moved> m = moved(table, outcome.table);
      if (m) {
        EXPECT_TRUE(listed(plays, *m)) << script_of(key) << ": " << ::testing::PrintToString(*m);
      }
    }
  }
}

}  // namespace plays_kit
