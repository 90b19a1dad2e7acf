// The text screen's colour numbers the launcher uses.
#pragma once

namespace launcher::text_colours {

inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kMagenta = 5;
inline constexpr int kLightCyan = 11;
inline constexpr int kLightRed = 12;
inline constexpr int kYellow = 14;

}  // namespace launcher::text_colours
