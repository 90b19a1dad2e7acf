// The window's title names the program, not its file.
#include "../window_title.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WindowTitle, NamesTheProgramOrFallsBackToTheFileName) {
  const struct {
    const char* file;
    const char* title;
  } cases[] = {
      {"CARDHALL.EXE", "CARDHALL"},
      {"CANFIELD.EXE", "Canfield - CARDHALL"},
      {"GOLF.EXE", "Golf - CARDHALL"},
      {"MONTE.EXE", "Monte Carlo - CARDHALL"},
      {"DUCHESS.EXE", "Grand Duchess - CARDHALL"},
      {"FROG.EXE", "Frog - CARDHALL"},
      {"golf.exe", "Golf - CARDHALL"},
      {"/games/cardhall/FROG.EXE", "Frog - CARDHALL"},
      {"cardsheet", "cardsheet"},
      {"GOLF", "GOLF"},
  };
  for (const auto& c : cases) EXPECT_EQ(window_title(c.file), c.title) << c.file;
}

}  // namespace
}  // namespace platform
