// The solver: a depth-first search over a game's plays, each applied by typing its keys through
// the game's own `command`, with a transposition table on the game's state keys, a position
// budget and a memory bound. Deterministic: the same table and limits give the same answer.
//
//   shell::solver::Answer answer = shell::solver::solve<golf::GolfRules>(table, limits);
//
// It runs on its own copy of the table, so a host may run it in a thread of its own and stop it
// through Limits::cancel. Rules is a game's `<Game>Rules` (shell/plays.h); Tuning<Rules> may add
// what the game knows of good and safe plays.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game.h"
#include "plays.h"
#include "state_set.h"
#include "verdict.h"

namespace shell::solver {

// What a game may tell the search, by specialising Tuning<Rules> (in games/<name>/); every
// member is optional:
//
//   static bool safe(const Table& table, const Play& play);
//       taking `play` never loses a win that the table has: when one of the table's plays is
//       safe, the search takes the first such and tries no other from that table.
//   static bool hopeless(const Table& table);
//       no line of plays wins from `table` (a card that can never be played, say): the search
//       goes on from it no further.
//   static void state_key(const Table& table, std::string& out);
//       used instead of the game's own: a key that also makes tables alike that differ only by
//       a symmetry of the rules (wastepiles in another order, foundations with the same tops).
//   static constexpr bool kFirstTries = true;
//       for games where the best-looking play is usually right but a wrong one far up a line
//       can take all the budget to undo: half the budget goes first to passes over the lines
//       that stray from the order of trial only a little, then more (limited discrepancy
//       search), and only the rest to the search of every line.
//   static int score(const Table& before, const Play& play, const Table& after);
//       the order of trial, higher first (by default the progress after it, then the play's
//       kind: moves and pairs before a turn, a turn before a redeal).
template <typename Rules>
struct Tuning {};

template <typename Rules>
concept HasSafePlays = requires(const typename Rules::Table& table, const Play& play) {
  { Tuning<Rules>::safe(table, play) } -> std::convertible_to<bool>;
};

template <typename Rules>
concept HasHopeless = requires(const typename Rules::Table& table) {
  { Tuning<Rules>::hopeless(table) } -> std::convertible_to<bool>;
};

template <typename Rules>
concept HasOwnStateKey = requires(const typename Rules::Table& table, std::string& out) {
  Tuning<Rules>::state_key(table, out);
};

// The key the transposition table hashes: the tuning's when it has one, else the game's.
template <typename Rules>
void search_key(const typename Rules::Table& table, std::string& out) {
  out.clear();
  if constexpr (HasOwnStateKey<Rules>)
    Tuning<Rules>::state_key(table, out);
  else
    Rules::state_key(table, out);
}

template <typename Rules>
constexpr bool kFirstTries = [] {
  if constexpr (requires { Tuning<Rules>::kFirstTries; })
    return Tuning<Rules>::kFirstTries;
  else
    return false;
}();

template <typename Rules>
concept HasScores = requires(const typename Rules::Table& table, const Play& play) {
  { Tuning<Rules>::score(table, play, table) } -> std::convertible_to<int>;
};

// The table after typing `keys` one answer at a time through the game's command, or nothing
// when a key is refused or opens the end-of-game menu.
template <typename Rules>
std::optional<typename Rules::Table> apply_keys(const typename Rules::Table& table,
                                                std::string_view keys) {
  typename Rules::Table now = table;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // An extended key is a zero byte and its scan code (split_keys in plays.h).
    const std::size_t length = keys[i] == '\0' ? 2 : 1;
    if (i + length > keys.size()) break;
    auto outcome = Rules::command(now, Text(keys.substr(i, length)));
    if (outcome.refusal != 0 || outcome.next == Next::Menu) return std::nullopt;
    now = std::move(outcome.table);
    i += length - 1;
  }
  return now;
}

template <typename Rules>
int play_score(const typename Rules::Table& before, const Play& play,
               const typename Rules::Table& after) {
  if constexpr (HasScores<Rules>) {
    return Tuning<Rules>::score(before, play, after);
  } else {
    const int kind = play.kind == PlayKind::Redeal ? 0 : play.kind == PlayKind::Turn ? 1 : 2;
    return Rules::progress(after) * 4 + kind;
  }
}

template <typename Rules>
class Search {
 public:
  using Table = typename Rules::Table;

  explicit Search(const Limits& limits) : limits_(limits), seen_(limits.memory_bytes) {}

  Answer run(const Table& start) {
    answer_ = Answer{};
    if (Rules::won(start)) {
      answer_.verdict = Verdict::Winnable;
      return answer_;
    }
    if constexpr (HasHopeless<Rules>) {
      if (Tuning<Rules>::hopeless(start)) {
        answer_.verdict = Verdict::Lost;
        return answer_;
      }
    }
    if constexpr (kFirstTries<Rules>) {
      // Half the budget goes to lines that stray from the best-looking play only a few times,
      // few first; a pass that strayed nowhere past its limit has tried every line.
      cap_ = limits_.positions / 2;
      for (std::uint64_t most = 0; answer_.positions < cap_; most = most == 0 ? 1 : 2 * most) {
        const Pass pass = search(start, most);
        if (pass != Pass::Capped && pass != Pass::Limited) return answer_;
        seen_ = StateSet(limits_.memory_bytes);
      }
    }
    cap_ = limits_.positions;
    search(start, kNoLimit);
    return answer_;
  }

  // The transposition table's size now, for the benchmark's memory figure.
  std::size_t table_bytes() const { return seen_.bytes(); }

 private:
  struct Child {
    Table table;
    std::size_t play;  // in its frame's plays
    int score;
  };
  struct Frame {
    std::vector<Play> plays;
    std::vector<Child> children;  // in the order of trial
    std::size_t next = 0;         // the child tried next; the one before is being tried
    std::uint64_t strays = 0;     // how far the line to this frame strayed from first choices
  };

  static constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

  enum class Pass {
    Over,     // a win, a limit of the search or a fault: the answer is set
    Done,     // every line within the pass's limit was tried: lost
    Limited,  // no win among the lines within the pass's limit; others were left out
    Capped,   // the pass's share of the budget ran out
  };

  // A depth-first pass from `start` over the lines whose strays add up to at most `most`,
  // each child costing its place in its frame's order of trial.
  Pass search(const Table& start, std::uint64_t most) {
    std::string key;
    search_key<Rules>(start, key);
    seen_.insert(hash_state(key));
    limited_ = false;
    stack_.clear();
    stack_.emplace_back();
    if (expand(start, stack_.back())) return outcome();
    while (!stack_.empty()) {
      Frame& top = stack_.back();
      if (top.next == top.children.size()) {
        stack_.pop_back();
        continue;
      }
      const std::uint64_t strays = top.strays + top.next;
      if (strays > most) {
        limited_ = true;
        stack_.pop_back();
        continue;
      }
      // A deque keeps `table` where it is while the new frame goes on behind it.
      const Table& table = top.children[top.next++].table;
      stack_.emplace_back();
      stack_.back().strays = strays;
      if (expand(table, stack_.back())) return outcome();
    }
    if (limited_) return Pass::Limited;
    answer_.verdict = answer_.refused_plays == 0 ? Verdict::Lost : Verdict::Unknown;
    return Pass::Done;
  }

  // Why expand() ended the pass.
  Pass outcome() const { return capped_ ? Pass::Capped : Pass::Over; }

  // The plays of `table` as `frame`'s children, new tables only. True when the search is over:
  // a child is won (the answer holds the line) or a limit was reached.
  bool expand(const Table& table, Frame& frame) {
    Rules::plays(table, frame.plays);
    if constexpr (HasSafePlays<Rules>) {
      const auto safe = std::find_if(frame.plays.begin(), frame.plays.end(), [&](const Play& play) {
        return Tuning<Rules>::safe(table, play);
      });
      if (safe != frame.plays.end()) {
        Play only = std::move(*safe);
        frame.plays.assign(1, std::move(only));
      }
    }
    for (std::size_t i = 0; i < frame.plays.size(); ++i) {
      capped_ = answer_.positions >= cap_ && cap_ < limits_.positions;
      if (answer_.positions >= cap_) return stop();
      if (limits_.cancel && limits_.cancel->load(std::memory_order_relaxed)) {
        answer_.cancelled = true;
        return stop();
      }
      std::optional<Table> after = apply_keys<Rules>(table, frame.plays[i].keys);
      if (!after) {
        ++answer_.refused_plays;
        continue;
      }
      ++answer_.positions;
      if (Rules::won(*after)) return won(frame.plays[i]);
      search_key<Rules>(*after, key_);
      const StateSet::Insert insert = seen_.insert(hash_state(key_));
      if (insert == StateSet::Insert::Present) continue;
      if (insert == StateSet::Insert::Full) {
        answer_.memory_full = true;
        return stop();
      }
      if constexpr (HasHopeless<Rules>) {
        if (Tuning<Rules>::hopeless(*after)) continue;
      }
      const int score = play_score<Rules>(table, frame.plays[i], *after);
      frame.children.push_back({std::move(*after), i, score});
    }
    std::stable_sort(frame.children.begin(), frame.children.end(),
                     [](const Child& a, const Child& b) { return a.score > b.score; });
    return false;
  }

  bool stop() {
    answer_.verdict = Verdict::Unknown;
    return true;
  }

  bool won(const Play& last) {
    answer_.verdict = Verdict::Winnable;
    // Each frame but the newest (whose plays hold `last`) is trying the child before its next.
    for (std::size_t depth = 0; depth + 1 < stack_.size(); ++depth) {
      const Frame& frame = stack_[depth];
      answer_.line.push_back(frame.plays[frame.children[frame.next - 1].play]);
    }
    answer_.line.push_back(last);
    for (const Play& play : answer_.line) answer_.keys += play.keys;
    return true;
  }

  Limits limits_;
  std::uint64_t cap_ = 0;  // the positions this pass may reach
  bool capped_ = false;    // the pass stopped at its cap, short of the whole budget
  bool limited_ = false;   // the pass left out lines that strayed too far
  StateSet seen_;
  std::deque<Frame> stack_;  // the start's frame first; the newest is being expanded
  std::string key_;
  Answer answer_;
};

// Whether `table` can be won, within `limits`.
template <typename Rules>
Answer solve(const typename Rules::Table& table, const Limits& limits = {}) {
  Search<Rules> search(limits);
  Answer answer = search.run(table);
  answer.table_bytes = search.table_bytes();
  return answer;
}

// The table's allowed plays in the order the search tries them, the best-looking first (a safe
// play, else the one that gets most cards out): what a hint offers when no winning line is
// known. Plays the game refuses are left out.
template <typename Rules>
std::vector<Play> ranked_plays(const typename Rules::Table& table) {
  std::vector<Play> plays;
  Rules::plays(table, plays);
  std::vector<std::pair<int, Play>> scored;
  for (Play& play : plays) {
    const auto after = apply_keys<Rules>(table, play.keys);
    if (!after) continue;
    int score = play_score<Rules>(table, play, *after);
    if constexpr (HasSafePlays<Rules>) {
      if (Tuning<Rules>::safe(table, play)) score = std::numeric_limits<int>::max();
    }
    scored.emplace_back(score, std::move(play));
  }
  std::stable_sort(scored.begin(), scored.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Play> ranked;
  for (auto& entry : scored) ranked.push_back(std::move(entry.second));
  return ranked;
}

}  // namespace shell::solver
