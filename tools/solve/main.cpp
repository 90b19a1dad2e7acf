// cardhall-solve: whether deals of a game can be won, and the keys that win them (`cardhall
// solve GAME ...`, docs/solver.md).
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "solve_command.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  solve::Environment environment;
  if (const char* budget = std::getenv("CARDKIT_SOLVER_BUDGET"))
    environment.budget_setting = budget;
  environment.progress = isatty(STDERR_FILENO) == 1;
  const int status = solve::run_solve(arguments, std::cin, std::cout, std::cerr, environment);
  std::cout.flush();
  return status;
}
