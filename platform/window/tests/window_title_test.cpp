// The window's title names the program, not its file.
#include "../window_title.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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

TEST(WindowTitle, NamesTheDealAndTheNoticesFirstLineAfterTheProgram) {
  const struct {
    std::optional<int> deal;
    std::string notice;
    std::string title;
  } cases[] = {
      {std::nullopt, "", "Golf  (F1 help, Ctrl+Z undo)"},
      {1234, "", "Golf  -  deal 1234  (F1 help, Ctrl+Z undo)"},
      {-5, "This deal can be won",
       "Golf  -  deal -5  -  This deal can be won  (F1 help, Ctrl+Z undo)"},
      {std::nullopt, "Keys of the window:\nF1 this help",
       "Golf  -  Keys of the window:  (F1 help, Ctrl+Z undo)"},
      // The PC's characters as Unicode: a heart, an e acute, a control byte's picture.
      {7, "Hint: 7\x03 \x82\x01",
       "Golf  -  deal 7  -  Hint: 7\u2665 \u00e9\u263a  (F1 help, Ctrl+Z undo)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(title_with_notice("Golf", c.deal, c.notice), c.title) << c.notice;
}

// The test binary is no program of the collection: it carries no title of its own.
TEST(WindowTitle, AProgramWithoutATitleOfItsOwnShowsItsFileName) {
  EXPECT_EQ(window_title("/somewhere/cardhall_tests"), "cardhall_tests");
}

}  // namespace
}  // namespace platform
