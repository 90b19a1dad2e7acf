// The verdicts' names and the budget's written form.
#include "verdict.h"

namespace shell::solver {

std::string_view verdict_name(Verdict verdict) {
  switch (verdict) {
    case Verdict::Winnable:
      return "winnable";
    case Verdict::Lost:
      return "lost";
    case Verdict::Unknown:
      break;
  }
  return "unknown";
}

std::optional<std::uint64_t> parse_budget(std::string_view text) {
  constexpr std::uint64_t kMost = 1'000'000'000'000;
  // kMost has thirteen digits itself, so a longer text is refused unread, leading zeros included.
  // Thirteen digits stay below 10^13, so the sum in the loop cannot overflow 64 bits.
  if (text.empty() || text.size() > 13) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  // Refuses "0", and thirteen-digit numbers above kMost.
  if (value == 0 || value > kMost) return std::nullopt;
  return value;
}

}  // namespace shell::solver
