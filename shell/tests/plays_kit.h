// Test helpers for a game's plays, the same for every game's `<Game>Rules`: keys fed through its
// rules' command, keys written as a headless key script, tables reached by random plays and
// keys, and the checks every game's plays must pass.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "headless_run.h"
#include "key_cases.h"
#include "keys.h"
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

// The keys as a headless key script: arrows as <left> and the like, '<' as <lt>, other keys as
// they are.
inline std::string script_of(const shell::Keys& keys) {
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

// The keys readable in a failure message.
inline std::string shown(const shell::Keys& keys) {
  return '"' + script_of(keys) + '"';
}

// Every key of a game's key cases (key_cases.h) but those that give `quit`: the keys a player
// might type at the table, for random walks and single-key checks.
template <typename Command>
std::vector<Keys> every_key_but(const key_cases::Keys<Command>& keys, Command quit) {
  std::vector<Keys> answers;
  for (const auto& c : key_cases::cases(keys)) {
    if (c.command != quit) answers.push_back(c.answer);
  }
  return answers;
}

// What a run of keys did: the table after the last key, each refusal in order, the answer the
// first refusal came at (from 1; 0 for none) and whether an answer went to the end-of-game menu.
template <typename Rules>
struct Applied {
  typename Rules::Table table;
  std::vector<Integer> refusals;
  int keys = 0;
  int first_refused_at = 0;
  bool menu = false;

  Integer refusal() const { return refusals.empty() ? 0 : refusals.front(); }
};

// `keys` through Rules::command one answer at a time, from `table`.
template <typename Rules>
Applied<Rules> apply(const typename Rules::Table& table, const shell::Keys& keys) {
  Applied<Rules> applied{table, {}};
  for (const Text& key : shell::split_keys(keys)) {
    auto outcome = Rules::command(applied.table, key);
    ++applied.keys;
    if (outcome.refusal != 0) {
      if (applied.refusals.empty()) applied.first_refused_at = applied.keys;
      applied.refusals.push_back(outcome.refusal);
    }
    applied.menu = applied.menu || outcome.next == shell::Next::Menu;
    applied.table = std::move(outcome.table);
  }
  return applied;
}

template <typename Rules>
std::string state_key(const typename Rules::Table& table) {
  std::string key;
  Rules::state_key(table, key);
  return key;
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
        table = apply<Rules>(table, plays[generator() % plays.size()].keys).table;
      } else {
        table = Rules::command(table, keys[generator() % keys.size()]).table;
      }
    }
  }
}

// Each listed play's keys are accepted, stay out of the menu and make exactly that play, and
// leave nothing picked up (`holds`, for a game that picks cards up).
template <typename Rules>
void check_listed_plays(const typename Rules::Table& table,
                        const MovedFn<typename Rules::Table>& moved,
                        const std::function<bool(const typename Rules::Table&)>& holds = {}) {
  std::vector<Play> plays;
  Rules::plays(table, plays);
  for (const Play& play : plays) {
    SCOPED_TRACE("keys " + script_of(play.keys));
    EXPECT_FALSE(play.keys.empty());
    const auto typed = apply<Rules>(table, play.keys);
    EXPECT_EQ(typed.refusal(), 0);
    EXPECT_FALSE(typed.menu);
    EXPECT_EQ(moved(table, typed.table), std::optional<Moved>(moved_of(play)));
    if (holds) {
      EXPECT_FALSE(holds(typed.table)) << "a play leaves nothing picked up";
    }
  }
}

inline bool listed(const std::vector<Play>& plays, const Moved& m) {
  return std::any_of(plays.begin(), plays.end(),
                     [&](const Play& play) { return moved_of(play) == m; });
}

// For every pair from `froms` to `tos`, keys_for's keys either make a listed play, or are
// refused (the game's own complaint) with nothing moved, or are empty; a pair with no keys, or
// refused, is listed nowhere; and, for a game whose keys promise it (`holds`), nothing stays
// picked up.
template <typename Rules>
void check_every_pair(const typename Rules::Table& table, const std::vector<Place>& froms,
                      const std::vector<Place>& tos, const MovedFn<typename Rules::Table>& moved,
                      const std::function<bool(const typename Rules::Table&)>& holds = {}) {
  std::vector<Play> plays;
  Rules::plays(table, plays);
  const auto listed_pair = [&](Place from, Place to) {
    return std::any_of(plays.begin(), plays.end(),
                       [&](const Play& p) { return p.from == from && p.to == to; });
  };
  for (const Place from : froms) {
    for (const Place to : tos) {
      const Keys keys = Rules::keys_for(table, from, to);
      SCOPED_TRACE("from " + std::to_string(static_cast<int>(from.kind)) + "/" +
                   std::to_string(from.index) + " to " + std::to_string(static_cast<int>(to.kind)) +
                   "/" + std::to_string(to.index) + " keys " + script_of(keys));
      if (keys.empty()) {
        EXPECT_FALSE(listed_pair(from, to));
        continue;
      }
      const auto typed = apply<Rules>(table, keys);
      EXPECT_FALSE(typed.menu);
      if (holds) {
        EXPECT_FALSE(holds(typed.table)) << "nothing stays picked up";
      }
      const std::optional<Moved> m = moved(table, typed.table);
      if (typed.refusal() != 0) {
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

// Each button frames one whole line of text on `shot`, the line `expected` names (no character
// either side: a blank, or a cell that is no glyph, such as a frame's line), and types its keys.
inline void check_buttons(const e2e::Snapshot& shot, const std::vector<shell::Button>& buttons,
                          const std::vector<std::pair<std::string, Keys>>& expected) {
  ASSERT_EQ(buttons.size(), expected.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const shell::Rect& r = buttons[i].rect;
    ASSERT_EQ(r.left % 8, 0);
    ASSERT_EQ(r.top % 8, 0);
    ASSERT_EQ((r.right + 1) % 8, 0);
    ASSERT_EQ(r.bottom - r.top, 7);
    const int row = r.top / 8 + 1, column = r.left / 8 + 1, length = (r.right + 1 - r.left) / 8;
    EXPECT_EQ(shot.text_at(row, column, length), expected[i].first);
    for (const int beside : {column - 1, column + length}) {
      const std::string cell = shot.text_at(row, beside, 1);
      EXPECT_TRUE(cell == " " || cell == "\uFFFD") << expected[i].first << ": " << cell;
    }
    EXPECT_EQ(buttons[i].keys, expected[i].second) << expected[i].first;
  }
}

// One step of a game played on screen: the table the rules give, the program's snapshot of it,
// and the play that led there (none for the deal).
template <typename Table>
struct ShownStep {
  Table table;
  e2e::Snapshot shot;
  std::optional<Play> play;
};

// The program run on `cards` (the instructions declined), playing up to `steps` listed plays
// chosen at random, with a snapshot before each play and after the last.
template <typename Rules>
std::vector<ShownStep<typename Rules::Table>> play_on_screen(const e2e::GameDirectory& dir,
                                                             std::string_view program,
                                                             const std::vector<std::int16_t>& cards,
                                                             int steps, std::mt19937& generator) {
  shell::Deck deck(1, 0);
  deck.insert(deck.end(), cards.begin(), cards.end());
  std::vector<ShownStep<typename Rules::Table>> shown;
  shown.push_back({Rules::deal(deck), {}, std::nullopt});
  std::string script = "n<snap s0>";
  std::vector<Play> plays;
  for (int step = 1; step <= steps; ++step) {
    Rules::plays(shown.back().table, plays);
    if (plays.empty()) break;
    const Play& play = plays[generator() % plays.size()];
    script += script_of(play.keys) + "<snap s" + std::to_string(step) + ">";
    shown.push_back({apply<Rules>(shown.back().table, play.keys).table, {}, play});
  }
  const e2e::Run run =
      dir.run(program, {.keys = script, .random = known_deck::shuffle_numbers(cards)});
  // Appended: GCC 12 at -O3 takes "s" put in front of a temporary for an overlapping copy.
  for (std::size_t s = 0; s < shown.size(); ++s)
    shown[s].shot = run.snapshot(std::string("s").append(std::to_string(s)));
  return shown;
}

}  // namespace plays_kit
