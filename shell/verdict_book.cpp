// The verdicts of a deal's positions, and what each one tells of the others.
#include "verdict_book.h"

namespace shell {

using solver::Verdict;

// Keeps one entry per position of a deal and answers what is known of each, from solver answers
// that arrive through record or evaluate. Both hand their answer to learn, which stores it under
// the position owning the table and spreads the verdict along the line. One mutex guards the list
// and the generation count; evaluate lets go of it while the solver runs, then compares
// generations before filing the answer.
std::string moves_ago_text(std::size_t moves) {
  return std::string(kNoLongerWinnableText) + ": the last winnable position was " +
         std::to_string(moves) + (moves == 1 ? " move ago" : " moves ago");
}

void VerdictBook::start(solver::TableSolver solver) {
  const std::lock_guard lock(mutex_);
  positions_.clear();
  positions_.push_back({std::move(solver), 0, {}, {}});
  ++generation_;
}

void VerdictBook::moved(solver::TableSolver solver) {
  const std::lock_guard lock(mutex_);
  if (positions_.empty()) return;
  // The size before the push is the new entry's own index, so it owns its table.
  positions_.push_back({std::move(solver), positions_.size(), {}, {}});
}

void VerdictBook::moved_again(solver::TableSolver solver) {
  const std::lock_guard lock(mutex_);
  // Position 0 is replaced by start alone.
  if (positions_.size() < 2) return;
  positions_.back() = {std::move(solver), positions_.size() - 1, {}, {}};
  ++generation_;  // a search of the table it replaces must not be filed under it
}

void VerdictBook::record(std::size_t position, const solver::Answer& answer) {
  if (answer.cancelled) return;
  const std::lock_guard lock(mutex_);
  if (position < positions_.size()) learn(position, answer);
}

void VerdictBook::stayed() {
  const std::lock_guard lock(mutex_);
  if (positions_.empty()) return;
  // The new entry is built from this reference before the vector can grow and move its elements.
  const Position& last = positions_.back();
  positions_.push_back({{}, last.table, last.verdict, {}});
}

std::size_t VerdictBook::current() const {
  const std::lock_guard lock(mutex_);
  return positions_.empty() ? 0 : positions_.size() - 1;
}

bool VerdictBook::empty() const {
  const std::lock_guard lock(mutex_);
  return positions_.empty();
}

std::optional<Verdict> VerdictBook::known(std::size_t position) const {
  const std::lock_guard lock(mutex_);
  if (position >= positions_.size()) return std::nullopt;
  return positions_[position].verdict;
}

std::optional<solver::Answer> VerdictBook::answer(std::size_t position) const {
  const std::lock_guard lock(mutex_);
  if (position >= positions_.size()) return std::nullopt;
  // Answers are stored at the table's owner, so a position added by stayed finds the answer of the
  // one it repeats.
  return positions_[positions_[position].table].answer;
}

// The caller must hold mutex_ and pass a position in range. With positions 2 and 3 sharing table
// 2, a Winnable answer for 3 marks 0 to 3; a Lost one marks 2 and everything later.
void VerdictBook::learn(std::size_t position, const solver::Answer& answer) {
  const std::size_t table = positions_[position].table;
  const Verdict verdict = answer.verdict;
  positions_[table].answer = answer;
  for (std::size_t q = 0; q < positions_.size(); ++q) {
    Position& other = positions_[q];
    const bool same_table = other.table == table;
    // Winnable here: so was every position that led here; lost here: so is every one after.
    const bool implied =
        (verdict == Verdict::Winnable && q < table) || (verdict == Verdict::Lost && q > table);
    // An implied verdict fills a gap or replaces Unknown, but leaves an earlier Winnable or Lost
    // alone.
    const bool open = !other.verdict || *other.verdict == Verdict::Unknown;
    if (same_table || (implied && open)) other.verdict = verdict;
  }
}

std::optional<Verdict> VerdictBook::evaluate(std::size_t position, const solver::Limits& limits) {
  solver::TableSolver solver;
  std::uint64_t generation = 0;
  {
    const std::lock_guard lock(mutex_);
    if (position >= positions_.size()) return std::nullopt;
    const Position& at = positions_[position];
    // Unknown counts as a verdict here, so a search that ended without an answer is not repeated.
    if (at.verdict) return at.verdict;
    // Copied, since the list may change or reallocate once the lock is released.
    solver = positions_[at.table].solver;
    generation = generation_;
  }
  solver::Answer answer;
  if (solver) answer = solver(limits);
  if (answer.cancelled) return std::nullopt;
  const std::lock_guard lock(mutex_);
  // A new deal (or table) came while it searched: the answer is of a table no longer played.
  if (generation != generation_ || position >= positions_.size()) return std::nullopt;
  learn(position, answer);
  return positions_[position].verdict;
}

std::optional<std::size_t> VerdictBook::last_winnable(std::size_t position,
                                                      const solver::Limits& limits) {
  // Testing before the decrement lets the unsigned index reach 0 without wrapping: from 3 it
  // visits 3, 2, 1, 0.
  for (std::size_t q = position + 1; q-- > 0;) {
    const std::optional<Verdict> verdict = evaluate(q, limits);
    if (!verdict) return std::nullopt;
    if (*verdict == Verdict::Winnable) return q;
  }
  return std::nullopt;
}

// Takes no lock itself: notice calls it with the non-recursive mutex_ already held.
std::optional<std::size_t> VerdictBook::known_winnable_before(std::size_t position) const {
  for (std::size_t q = position; q-- > 0;) {
    if (positions_[q].verdict == Verdict::Winnable) return q;
  }
  return std::nullopt;
}

std::string VerdictBook::notice(std::size_t position) const {
  const std::lock_guard lock(mutex_);
  if (position >= positions_.size()) return {};
  const std::optional<Verdict> verdict = positions_[position].verdict;
  if (!verdict) return std::string(kStillThinkingText);
  switch (*verdict) {
    case Verdict::Winnable:
      return std::string(kCanBeWonText);
    case Verdict::Unknown:
      return {};
    case Verdict::Lost:
      break;
  }
  // With position 5 lost and 3 the nearest known winnable, this reports 2 moves ago.
  if (const std::optional<std::size_t> winnable = known_winnable_before(position))
    return moves_ago_text(position - *winnable);
  if (positions_.front().verdict == Verdict::Lost) return std::string(kCannotBeWonText);
  return std::string(kNoLongerWinnableText);
}

}  // namespace shell
