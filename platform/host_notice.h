// The host's notices for the player, kept for the window to show: the standing one (a verdict,
// until replaced), a passing one (a hint, an undo's steps, the help) shown over it for a while,
// and the number of the deal on the table. Safe from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// How long a passing notice shows, unless another replaces it first.
inline constexpr double kPassingNoticeSeconds = 5.0;

struct HostNotices {
  std::string standing;
  std::string passing;
  double passing_seconds = 0.0;
  std::uint64_t passing_number = 0;  // counts the passing notices shown, to tell them apart
  std::optional<int> deal;
  std::uint64_t changes = 0;  // counts every change, so a reader sees when to look again
};

// A passing notice (lines split at '\n'); `seconds` how long it shows.
void show_passing_notice(std::string_view text, double seconds = kPassingNoticeSeconds);
// What there is to show now; and only its count of changes, for a cheap look whether it changed.
HostNotices host_notices();
std::uint64_t host_notice_changes();

}  // namespace platform
