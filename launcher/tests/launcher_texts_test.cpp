// The launcher's constant texts: the title line and the information page.
#include "launcher_texts.h"

#include <gtest/gtest.h>

namespace launcher {
namespace {

TEST(LauncherTitleLineTest, FramesTheCreditWithTheFourSuits) {
  // Bytes 3 to 6 are heart, diamond, club and spade in the PC character set. The parts add up to
  // the full length: 22 characters before the credit, 27 for the credit and 8 after it, 57 in all.
  // A changed credit length would also shift the title on the screen.
  const std::string title = title_line();
  ASSERT_EQ(title.size(), 57u);
  EXPECT_EQ(title.substr(0, 22), "\x03 \x04 \x05 \x06 CARDHALL ---- ");
  EXPECT_EQ(title.substr(22, 27), credit_text());
  EXPECT_EQ(title.substr(49), " \x06 \x05 \x04 \x03");
  EXPECT_EQ(credit_text().size(), static_cast<std::size_t>(kCreditLength));
}

TEST(LauncherInformationPageTest, HasTwentyThreeRowsOfSeventySevenCharacters) {
  const std::vector<std::string> lines = information_lines();
  ASSERT_EQ(lines.size(), 23u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].size(), 77u) << "row " << i + 1 << ": " << lines[i];
  }
}

TEST(LauncherInformationPageTest, SeparatorRowsAreBlankAndTheOthersAreNot) {
  const std::vector<std::string> lines = information_lines();
  ASSERT_EQ(lines.size(), 23u);
  for (int row = 1; row <= 23; ++row) {
    // find_first_not_of gives npos when a row has nothing but blanks. Comparing both flags for
    // each row catches a filled separator as well as an empty text row.
    const bool blank = lines[row - 1].find_first_not_of(' ') == std::string::npos;
    const bool separator = row == 3 || row == 9 || row == 13 || row == 20 || row == 22;
    EXPECT_EQ(blank, separator) << "row " << row;
  }
  EXPECT_EQ(lines[22], " PRESS ANY KEY TO RETURN TO MENU..." + std::string(42, ' '));
}

TEST(LauncherInformationPageTest, NamesTheProgramItsGamesLicenceComponentAndReadme) {
  const std::vector<std::string> lines = information_lines();
  ASSERT_EQ(lines.size(), 23u);
  // Takes 1-based rows, both ends included. The word has to stand within a single row; one broken
  // across two rows is not found.
  const auto rows_hold = [&](int first, int last, std::string_view word) {
    for (int row = first; row <= last; ++row) {
      if (lines[row - 1].find(word) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(rows_hold(1, 1, std::string("CARDHALL ") + CARDHALL_VERSION));
  for (const game_registry::Game& game : game_registry::kGames) {
    EXPECT_TRUE(rows_hold(2, 2, game.title)) << game.title;
  }
  EXPECT_TRUE(rows_hold(4, 8, "MIT License"));
  EXPECT_TRUE(rows_hold(10, 12, "SDL2"));
  EXPECT_TRUE(rows_hold(10, 12, "zlib"));
  EXPECT_TRUE(rows_hold(14, 21, "README"));
}

}  // namespace
}  // namespace launcher
