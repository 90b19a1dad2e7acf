// The host's files of the state directory, for the host's own tools too (the stats command):
// a file rewritten whole under a lock on its directory that every program and tool shares.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform.h"

namespace platform {

// A host file is small: a line a game.
inline constexpr std::size_t kLongestHostFile = std::size_t{1} << 20;

enum class LockedRewrite { Written, Unchanged, Failed };

// Rewrites `directory`/`name` as update_host_file does (platform.h), without a machine: what
// goes wrong is told to `log` as an `error ...` line.
LockedRewrite rewrite_locked_file(const std::string& directory, std::string_view name,
                                  const std::function<HostFileEdit(std::string_view text)>& edit,
                                  const std::function<void(std::string_view)>& log);

// Reads `directory`/`name` as read_host_file does (platform.h), without a machine: when it
// gives nothing, `fault` says why ("cannot be read", "is longer than ... bytes").
std::optional<std::string> read_host_file_in(const std::string& directory, std::string_view name,
                                             std::string& fault);

}  // namespace platform
