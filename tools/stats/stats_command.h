// The stats command: the statistics file shown as a table or as JSON, and a game's reset.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace stats_command {

// Runs `cardhall stats ARGS...` on the statistics file of `state_directory`; `answer` is read
// for the reset's confirmation when `--yes` is not given. Returns the exit status (0, or 2 for
// a bad use, 1 for a file that cannot be read or written).
int run(std::span<const std::string_view> args, const std::string& state_directory,
        std::istream& answer, bool answer_is_terminal, std::ostream& out, std::ostream& err);

}  // namespace stats_command
