// cardhall-stats: the players' statistics per game, from the state directory.
#include <unistd.h>

#include <iostream>
#include <vector>

#include "settings.h"
#include "stats_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  // The state directory a window uses, or CARDKIT_STATE when it is set.
  const std::string directory =
      platform::state_directory(platform::Settings::from_environment(), true);
  return stats_command::run(args, directory, std::cin, isatty(STDIN_FILENO) != 0, std::cout,
                            std::cerr);
}
