// Hashing state keys and the open-addressed set of hashes.
#include "state_set.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace shell::solver {

namespace {

constexpr std::size_t kFirstSlots = 1 << 12;

std::uint64_t mix(std::uint64_t x) {
  // The finaliser of splitmix64: every input bit reaches every output bit.
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

}  // namespace

StateHash hash_state(std::string_view key) {
  std::uint64_t a = 0x9e3779b97f4a7c15ULL ^ key.size();
  std::uint64_t b = 0xc2b2ae3d27d4eb4fULL + key.size();
  std::size_t i = 0;
  for (; i + 8 <= key.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, key.data() + i, 8);
    a = std::rotl((a ^ word) * 0x87c37b91114253d5ULL, 31);
    b = std::rotl((b + word) * 0x4cf5ad432745937fULL, 29) ^ a;
  }
  std::uint64_t tail = 0;
  if (i < key.size()) std::memcpy(&tail, key.data() + i, key.size() - i);
  a = mix(a ^ tail);
  b = mix(b + tail + 0x165667b19e3779f9ULL);
  StateHash hash{a, b};
  if (hash == StateHash{}) hash.low = 1;
  return hash;
}

StateSet::StateSet(std::size_t memory_bytes)
    : most_slots_(std::bit_floor(std::max(memory_bytes / sizeof(StateHash), kFirstSlots))),
      slots_(std::min(kFirstSlots, most_slots_)) {}

StateSet::Insert StateSet::insert(StateHash hash) {
  std::size_t i = find(hash);
  if (slots_[i] == hash) return Insert::Present;
  // Kept at most three quarters full, so that a probe stays short; past that at the bound, full.
  if ((size_ + 1) * 4 > slots_.size() * 3) {
    if (slots_.size() >= most_slots_) return Insert::Full;
    grow();
    i = find(hash);
  }
  slots_[i] = hash;
  ++size_;
  return Insert::Added;
}

std::size_t StateSet::find(StateHash hash) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash.low & mask;
  while (!(slots_[i] == hash) && !(slots_[i] == StateHash{})) i = (i + 1) & mask;
  return i;
}

void StateSet::grow() {
  std::vector<StateHash> old(slots_.size() * 2);
  old.swap(slots_);
  for (const StateHash& hash : old) {
    if (!(hash == StateHash{})) slots_[find(hash)] = hash;
  }
}

}  // namespace shell::solver
