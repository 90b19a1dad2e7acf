// The window's title names the program, not its file.
#include "../window_title.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WindowTitle, IsTheProgramsOwnTitleOrElseItsFileName) {
  const struct {
    const char* file;
    const char* own_title;
    const char* title;
  } cases[] = {
      {"GOLF.EXE", "Golf - CARDHALL", "Golf - CARDHALL"},
      {"renamed.exe", "Golf - CARDHALL", "Golf - CARDHALL"},
      {"/games/cardhall/cardsheet", nullptr, "cardsheet"},
      {"cardsheet", "", "cardsheet"},
      {"", nullptr, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(window_title(c.file, c.own_title), c.title) << c.file;
}

// The test binary is no program of the collection: it carries no title of its own.
TEST(WindowTitle, AProgramWithoutATitleOfItsOwnShowsItsFileName) {
  EXPECT_EQ(window_title("/somewhere/cardhall_tests"), "cardhall_tests");
}

}  // namespace
}  // namespace platform
