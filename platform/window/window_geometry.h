// The window's place and size, handed to the program that replaces this one so that its window
// opens where this one was, as a change of screen mode would look on a PC.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr const char* kWindowGeometryVariable = "CARDKIT_WINDOW_GEOMETRY";

struct WindowGeometry {
  int x = 0, y = 0, width = 0, height = 0;  // the window's place when not full screen
  bool fullscreen = false;
  bool operator==(const WindowGeometry&) const = default;
};

// "X,Y,WIDTH,HEIGHT,window" or "...,fullscreen".
std::string format_window_geometry(const WindowGeometry& geometry);
// nullopt for anything malformed or of an unusable size.
std::optional<WindowGeometry> parse_window_geometry(std::string_view text);

}  // namespace platform
