// What the solver answers of a table, and the limits it searches within.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "plays.h"

namespace shell::solver {

enum class Verdict : std::uint8_t {
  Winnable,  // a winning line was found: its keys win from the table searched
  Lost,      // every line from the table was tried: none wins
  Unknown,   // the budget, the memory bound or a cancel ended the search first
};

// "winnable", "lost", "unknown": the words of the solve command and of the events.
std::string_view verdict_name(Verdict verdict);

// Positions a search may reach before it answers Unknown. A typical deal of every game is
// answered within it in well under a second on one core (bench/solver_bench.cpp measures it).
inline constexpr std::uint64_t kDefaultPositions = 200'000;
// The transposition table's bound: past it a search answers Unknown rather than grow.
inline constexpr std::size_t kDefaultMemoryBytes = std::size_t{64} << 20;

struct Limits {
  std::uint64_t positions = kDefaultPositions;
  std::size_t memory_bytes = kDefaultMemoryBytes;
  // Set from another thread, it ends the search soon after, as Unknown.
  const std::atomic<bool>* cancel = nullptr;
};

struct Answer {
  Verdict verdict = Verdict::Unknown;
  std::uint64_t positions = 0;  // tables reached by a play, the same table again included
  std::vector<Play> line;       // Winnable: the plays of a winning line, in order
  Keys keys;                    // Winnable: their keys one after another
  // Plays whose keys the game refused or that led to its menu: a fault of the game's plays(),
  // which are then left out of the search (so a Lost verdict is not proven).
  std::uint64_t refused_plays = 0;
  bool memory_full = false;     // the search stopped at the memory bound
  std::size_t table_bytes = 0;  // the transposition table's size at the end
  bool cancelled = false;
};

// The solver on a copy of a table, runnable in a thread of its own.
using TableSolver = std::function<Answer(const Limits&)>;

// The limits of a budget of `positions` (0: the default).
inline Limits limits_for(std::uint64_t positions) {
  Limits limits;
  if (positions > 0) limits.positions = positions;
  return limits;
}

// A position budget as written in CARDKIT_SOLVER_BUDGET or --budget: decimal digits only, from
// 1 to 10^12; nothing for anything else.
std::optional<std::uint64_t> parse_budget(std::string_view text);

}  // namespace shell::solver
