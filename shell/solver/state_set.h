// The transposition table: the tables a search has reached, as 128-bit hashes of their state
// keys in one open-addressed array that grows up to a memory bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace shell::solver {

struct StateHash {
  std::uint64_t high = 0, low = 0;
  bool operator==(const StateHash&) const = default;
};

// Two independent 64-bit lanes over the key's bytes: two different keys meet with a chance of
// about one in 2^128 per pair, far below anything a search of millions of tables would see.
StateHash hash_state(std::string_view key);

class StateSet {
 public:
  enum class Insert { Added, Present, Full };

  explicit StateSet(std::size_t memory_bytes);
  Insert insert(StateHash hash);
  std::size_t size() const { return size_; }
  std::size_t bytes() const { return slots_.size() * sizeof(StateHash); }

 private:
  // The slot holding `hash`, or the empty slot where it would go.
  std::size_t find(StateHash hash) const;
  void grow();
  std::size_t most_slots_;
  std::vector<StateHash> slots_;  // an all-zero slot is empty; no stored hash is all zero
  std::size_t size_ = 0;
};

}  // namespace shell::solver
