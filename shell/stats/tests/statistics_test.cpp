// The statistics: what results add up to, and which files are damage.
#include "stats/statistics.h"

#include <gtest/gtest.h>

#include <vector>

namespace shell::stats {
namespace {

// The score defaults to 0, the cards left after a win in Golf.
DealResult won_in(int moves, int score = 0) {
  return {.won = true, .score = score, .moves = moves};
}
// Three moves are fewer than any win in these tests takes, so a loss wrongly counted for
// fewest_moves would show.
DealResult lost_with(int score) {
  return {.won = false, .score = score, .moves = 3};
}

TEST(Statistics, StreaksBestScoresAndFewestMovesFollowTheResults) {
  GameStats golf;
  // The streak runs -1, -2, 1, 2, 3, -1, which gives the longest runs of 3 won and 2 lost expected
  // below.
  for (const DealResult& result :
       {lost_with(9), lost_with(4), won_in(40), won_in(35), won_in(50), lost_with(12)})
    count(golf, result, Better::Lower);
  EXPECT_EQ(golf.played, 6);
  EXPECT_EQ(golf.won, 3);
  EXPECT_EQ(golf.lost, 3);
  EXPECT_EQ(golf.streak, -1);
  EXPECT_EQ(golf.longest_won, 3);
  EXPECT_EQ(golf.longest_lost, 2);
  EXPECT_EQ(golf.best_score, 0);  // a win leaves no card: Golf's lowest
  EXPECT_EQ(golf.fewest_moves, 35);
  EXPECT_EQ(win_percent(golf), 50);

  GameStats canfield;
  // The best score comes in the middle, so neither keeping the first nor taking the last would
  // pass.
  for (const DealResult& result : {lost_with(9), lost_with(21), lost_with(4)})
    count(canfield, result, Better::Higher);
  EXPECT_EQ(canfield.best_score, 21);
  EXPECT_EQ(canfield.fewest_moves, std::nullopt);  // no win yet
  EXPECT_EQ(canfield.streak, -3);
}

TEST(Statistics, WinnableDealsAreCountedApartWithTheHintsAndUndos) {
  GameStats frog;
  // Four deals, one for each case: winnable and lost, winnable and won, then a Lost and an Unknown
  // verdict. The last two count as played but not as winnable.
  count(frog,
        {.won = false, .score = 30, .hints = 2, .undos = 5, .verdict = StartVerdict::Winnable},
        Better::Higher);
  count(frog, {.won = true, .score = 104, .moves = 200, .verdict = StartVerdict::Winnable},
        Better::Higher);
  count(frog, {.won = false, .score = 12, .verdict = StartVerdict::Lost}, Better::Higher);
  count(frog, {.won = false, .score = 12, .verdict = StartVerdict::Unknown}, Better::Higher);
  EXPECT_EQ(frog.winnable, 2);
  EXPECT_EQ(frog.winnable_won, 1);
  EXPECT_EQ(frog.winnable_lost, 1);
  EXPECT_EQ(frog.hints, 2);
  EXPECT_EQ(frog.undos, 5);
  // The two rates differ because their bases do: 1 win of 2 winnable deals here, 1 of 4 played
  // below.
  EXPECT_EQ(winnable_win_percent(frog), 50);
  EXPECT_EQ(win_percent(frog), 25);
}

TEST(Statistics, TheFileReadsBackAsItWasWritten) {
  Statistics statistics;
  count(statistics.games["golf"], won_in(33), Better::Lower);
  count(statistics.games["golf"], lost_with(7), Better::Lower);
  // With a loss only, this game has no fewest moves, so the round trip also covers a field written
  // as "-".
  count(statistics.games["monte"], lost_with(20), Better::Higher);
  // The key is a name and a place, each made of characters that parse() accepts.
  statistics.open["frog 00ff00ff00ff00ff"] = {1, 2};
  const std::string text = format(statistics);
  std::string fault;
  const std::optional<Statistics> back = parse(text, fault);
  ASSERT_TRUE(back) << fault;
  // The defaulted comparison covers every game, every open deal and each of their fields.
  EXPECT_EQ(*back, statistics);
  EXPECT_EQ(text.substr(0, text.find('\n')), kVersionLine);
  // An empty text is no damage: it reads as statistics without games.
  const std::optional<Statistics> none = parse("", fault);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->games.empty());
}

TEST(Statistics, DamagedFilesAreRefusedWithTheirFault) {
  // A line that parse() accepts after the version line; cases below reuse it whole, cut or with
  // its name changed.
  const std::string good_game =
      "game golf played 2 won 1 lost 1 streak -1 longest_won 1 longest_lost 1 best_score 0 "
      "fewest_moves 33 hints 0 undos 0 winnable 0 winnable_won 0 winnable_lost 0\n";
  const std::string v = std::string(kVersionLine) + "\n";
  struct Case {
    std::string text;
    std::string fault_has;
  };
  // Each case pairs a text with a part of the fault it must give. The order of the checks matters:
  // "garbage" has no line end, so it is cut short before its first line is compared. "game Golf"
  // fails for its capital letter, and the two equal "open" lines for their repeated key.
  const std::vector<Case> cases = {
      {"CARDHALL statistics 2\n" + good_game, "first line"},
      {"garbage", "cut short"},
      {v + good_game.substr(0, good_game.size() - 1), "cut short"},
      {v + "game golf played 2\n", "wrong number of fields"},
      {v + "game Golf" + good_game.substr(9), "neither"},
      {v + "score golf 1\n", "neither"},
      {v + "game golf played x won 1 lost 1 streak -1 longest_won 1 longest_lost 1 best_score 0 "
           "fewest_moves 33 hints 0 undos 0 winnable 0 winnable_won 0 winnable_lost 0\n",
       "no number"},
      {v + "game golf played 3 won 1 lost 1 streak -1 longest_won 1 longest_lost 1 best_score 0 "
           "fewest_moves 33 hints 0 undos 0 winnable 0 winnable_won 0 winnable_lost 0\n",
       "do not add up"},
      {v + "game golf won 1 played 2 lost 1 streak -1 longest_won 1 longest_lost 1 best_score 0 "
           "fewest_moves 33 hints 0 undos 0 winnable 0 winnable_won 0 winnable_lost 0\n",
       "expected the field played"},
      {v + "game golf played - won 1 lost 1 streak -1 longest_won 1 longest_lost 1 best_score 0 "
           "fewest_moves 33 hints 0 undos 0 winnable 0 winnable_won 0 winnable_lost 0\n",
       "missing"},
      {v + good_game + good_game, "two lines"},
      {v + "open frog ab hints 1 undos 0\nopen frog ab hints 1 undos 0\n", "open deal"},
      {v + "open frog ab hints 1\n", "wrong number of fields"},
      {v + "open frog\n", "no place"},
  };
  for (const Case& c : cases) {
    std::string fault;
    EXPECT_FALSE(parse(c.text, fault)) << c.text;
    // Looks for a part of the message only, so the rest of its wording may change without breaking
    // the test.
    EXPECT_NE(fault.find(c.fault_has), std::string::npos) << c.text << " gave: " << fault;
  }
}

TEST(Statistics, TheNoticeSaysWhatWasPlayedWonTheStreakBestScoreAndWinnableLost) {
  // Builds the statistics through count() rather than by hand, so the notices are checked on
  // totals that real results can add up to.
  const auto after = [](std::initializer_list<DealResult> results, Better better) {
    GameStats stats;
    for (const DealResult& result : results) count(stats, result, better);
    return stats;
  };
  // Its moves stay 0, which must not appear as the fewest moves, since the deal is lost.
  const DealResult winnable_lost = {.won = false, .score = 9, .verdict = StartVerdict::Winnable};
  struct Case {
    GameStats stats;
    std::string text;
  };
  // The rates cover both ways of rounding: 2 of 5 is exactly 40, while 2 of 3 is 66.7 and shows as
  // 67. The last case also holds a winnable deal won and one lost, hence "1 of 2".
  const std::vector<Case> cases = {
      {GameStats{}, "Golf statistics: no deal played yet"},
      {after({lost_with(9), lost_with(4), won_in(40), won_in(35), lost_with(12)}, Better::Lower),
       "Golf statistics: 5 played, 2 won (40%), streak 1 lost\n"
       "best score 0, fewest moves 35, winnable deals lost 0 of 0"},
      // No win yet: no fewest moves; the best of the losses in Golf's sense.
      {after({lost_with(9), winnable_lost, lost_with(4)}, Better::Lower),
       "Golf statistics: 3 played, 0 won (0%), streak 3 lost\n"
       "best score 4, winnable deals lost 1 of 1"},
      {after(
           {winnable_lost, {.won = true, .moves = 7, .verdict = StartVerdict::Winnable}, won_in(9)},
           Better::Lower),
       "Golf statistics: 3 played, 2 won (67%), streak 2 won\n"
       "best score 0, fewest moves 7, winnable deals lost 1 of 2"},
  };
  for (const Case& c : cases) EXPECT_EQ(notice_text("Golf", c.stats), c.text);
}

}  // namespace
}  // namespace shell::stats
