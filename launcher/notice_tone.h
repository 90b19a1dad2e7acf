// The short tone that comes with the launcher's notices (a missing game, a file not written).
#pragma once

namespace launcher {

inline constexpr double kNoticeToneHertz = 500;
inline constexpr double kNoticeToneTicks = 0.2;

}  // namespace launcher
