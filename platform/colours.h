// The display adapter's sixteen colours and the graphics mode's two fixed palettes.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

// 0xRRGGBB, in the adapter's order: black, blue, green, cyan, red, magenta, brown, light grey,
// then the eight bright ones.
inline constexpr std::array<std::uint32_t, 16> kDisplayColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Display colours of colour numbers 1..3 in palette 0 (green, red, brown) and palette 1
// (cyan, magenta, light grey); colour number 0 is the background.
inline constexpr std::array<std::array<int, 4>, 2> kPalettes = {{{0, 2, 4, 6}, {0, 3, 5, 7}}};

}  // namespace platform
