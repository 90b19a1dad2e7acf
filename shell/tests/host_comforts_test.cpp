// The host keys' answers on the small fixture game, headless-style (no worker): the verdict's
// event, the hint's keys, notice and event, and the steps back to the last winnable position.
#include "host_comforts.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "ladder_game.h"
#include "solver/solver.h"

namespace shell {
namespace {

using ladder::kLeft;
using ladder::kRight;
using ladder::LadderRules;
using ladder::table_of;
using platform::HostAnswer;
using platform::HostKey;

// The fixture game with its comforts, played by typing keys as the play loop does.
struct Played {
  ladder::LadderGame game;
  int hints = 0;
  HostComforts comforts{game, settings()};

  ComfortSettings settings() {
    ComfortSettings settings;
    settings.statistics = [] { return HostAnswer{{}, "Played 3, won 1", "stats", 0}; };
    settings.hint_taken = [this] { ++hints; };
    return settings;
  }

  explicit Played(const ladder::LadderTable& table) {
    game.table = table;
    comforts.deal_started();
    comforts.at_table(true);
  }
  void type(const Keys& keys) {
    for (const Text& key : split_keys(keys)) {
      comforts.key_read();
      const std::string before = game.table_key();
      game.table = LadderRules::command(game.table, key).table;
      if (game.table_key() != before) comforts.cards_moved();
    }
  }
};

// Column 1 holds the three under the ace; the hand the two, then the four: two turns before the
// two is played bury it under the four.
const ladder::LadderTable kBuriesTheTwo = table_of({{103, 101}, {}, {}}, {102, 104});

TEST(HostComforts, VerdictLogsTheSearchOfTheTableAsItStands) {
  const struct {
    const char* name;
    ladder::LadderTable table;
    std::string event;
  } cases[] = {
      {"winnable", kBuriesTheTwo, "verdict winnable "},
      {"lost", table_of({{101, 102}, {}, {}}, {}), "verdict lost "},
  };
  for (const auto& c : cases) {
    Played played(c.table);
    const HostAnswer answer = played.comforts.answer(HostKey::Verdict);
    const solver::Answer expected = solver::solve<LadderRules>(c.table);
    EXPECT_EQ(answer.event, c.event + std::to_string(expected.positions)) << c.name;
    EXPECT_TRUE(answer.keys.empty()) << c.name;
    EXPECT_EQ(answer.back_steps, 0u) << c.name;
  }
}

TEST(HostComforts, HintTypesTheWalkAndNamesTheKeysThatPlay) {
  const struct {
    const char* name;
    ladder::LadderTable table;
    Keys keys;
    std::string notice, event;
    int hints;
  } cases[] = {
      {"one play from winning", table_of({{}, {}, {103}}, {}, {}, 2), kRight + kRight,
       "Hint: press F: the 3 of hearts to a foundation (or double-click it)", "hint f", 1},
      {"one play from lost", table_of({{}, {102, 103}, {101}}, {}), kRight + kRight,
       "Best try: press F: the ace of hearts to a foundation (or double-click it)", "hint f", 1},
      {"only the hand", table_of({{104}, {}, {}}, {102}), "",
       "no move left: turn the hand: press N (or click the hand)", "hint n", 1},
      {"nothing left", table_of({{104}, {}, {}}, {}), "", "no move left", "hint none", 0},
  };
  for (const auto& c : cases) {
    Played played(c.table);
    const HostAnswer answer = played.comforts.answer(HostKey::Hint);
    EXPECT_EQ(answer.keys, c.keys) << c.name;
    EXPECT_EQ(answer.notice, c.notice) << c.name;
    EXPECT_EQ(answer.event, c.event) << c.name;
    EXPECT_EQ(played.hints, c.hints) << c.name;
    if (c.hints == 0) continue;
    // The hint's keys, then the keys its event names, make the play: a card out or the hand
    // turned.
    const int out_before = LadderRules::progress(played.game.table);
    const std::size_t hand_before = played.game.table.hand.size();
    played.type(answer.keys);
    played.type(answer.event.substr(5));
    EXPECT_TRUE(LadderRules::progress(played.game.table) > out_before ||
                played.game.table.hand.size() < hand_before)
        << c.name;
  }
}

TEST(HostComforts, HintAwayFromTheTableTypesNothing) {
  Played played(table_of({{}, {}, {103}}, {}, {}, 2));
  played.comforts.at_table(false);  // the end-of-game menu waits
  const HostAnswer answer = played.comforts.answer(HostKey::Hint);
  EXPECT_EQ(answer.keys, "");
  EXPECT_EQ(answer.event, "hint none");
  EXPECT_EQ(played.hints, 0);
}

TEST(HostComforts, BackGoesToTheLastWinnablePosition) {
  const struct {
    const char* name;
    Keys moves;
    std::size_t steps;
    std::string notice;
  } cases[] = {
      {"still winnable", "n", 0, "This position can still be won"},
      {"lost by the last move", "nn", 1, "Back 1 move to the last winnable position"},
      {"lost two moves ago", "nnf", 2, "Back 2 moves to the last winnable position"},
      // Cursor keys are no moves of their own: they go back with the move after them.
      {"cursor keys between", "n" + kRight + kLeft + "nf", 2,
       "Back 2 moves to the last winnable position"},
  };
  for (const auto& c : cases) {
    Played played(kBuriesTheTwo);
    played.type(c.moves);
    const HostAnswer answer = played.comforts.answer(HostKey::BackToWinnable);
    EXPECT_EQ(answer.back_steps, c.steps) << c.name;
    EXPECT_EQ(answer.notice, c.notice) << c.name;
    EXPECT_EQ(answer.event, "back " + std::to_string(c.steps)) << c.name;
  }
  Played lost(table_of({{101, 102}, {}, {}}, {}));
  const HostAnswer none = lost.comforts.answer(HostKey::BackToWinnable);
  EXPECT_EQ(none.back_steps, 0u);
  EXPECT_EQ(none.notice, "This deal cannot be won");
}

TEST(HostComforts, AGesturesKeysAreOneStepHoweverManyMoveCards) {
  Played played(kBuriesTheTwo);
  played.comforts.keys_grouped(3);
  played.type("n" + kRight + "n");  // one gesture: both turns, the cursor between them
  EXPECT_EQ(played.comforts.book().current(), 1u);
  played.type(kLeft + "f");  // back to column 1: the ace goes out
  EXPECT_EQ(played.comforts.book().current(), 2u);
  // The deal as dealt was the last winnable position: two undo steps back, not three.
  EXPECT_EQ(played.comforts.answer(HostKey::BackToWinnable).back_steps, 2u);
}

TEST(HostComforts, StatisticsAndTheVerdictSwitchAnswerWithTheirNotices) {
  Played played(kBuriesTheTwo);
  const HostAnswer stats = played.comforts.answer(HostKey::Statistics);
  EXPECT_EQ(stats.notice, "Played 3, won 1");
  EXPECT_EQ(stats.event, "stats");
  EXPECT_EQ(played.comforts.answer(HostKey::ToggleVerdict).notice, "Verdict display off");
  EXPECT_EQ(played.comforts.answer(HostKey::ToggleVerdict).event, "verdicts on");
}

// Where notices are shown, the verdict follows every move from the worker's thread, and the
// switch stops and starts it.
TEST(HostComforts, InAWindowTheVerdictFollowsEveryMove) {
  ladder::LadderGame game;
  std::mutex mutex;
  std::vector<std::string> told;
  ComfortSettings settings;
  settings.notices_shown = true;
  settings.tell = [&](const std::string& notice) {
    const std::lock_guard lock(mutex);
    told.push_back(notice);
  };
  const auto last = [&] {
    const std::lock_guard lock(mutex);
    return told.back();
  };
  HostComforts comforts(game, settings);
  game.table = kBuriesTheTwo;
  comforts.deal_started();
  comforts.wait_idle();
  EXPECT_EQ(last(), "This deal can be won");
  game.table = *solver::apply_keys<LadderRules>(game.table, "nn");
  comforts.cards_moved();
  comforts.wait_idle();
  EXPECT_EQ(last(), "Not winnable any more: the last winnable position was 1 move ago");
  EXPECT_EQ(comforts.answer(HostKey::ToggleVerdict).notice, "Verdict display off");
  game.table = *solver::apply_keys<LadderRules>(game.table, "f");
  comforts.cards_moved();
  comforts.wait_idle();
  EXPECT_EQ(last(), "Not winnable any more: the last winnable position was 1 move ago");
  comforts.answer(HostKey::ToggleVerdict);
  comforts.wait_idle();
  EXPECT_EQ(last(), "Not winnable any more: the last winnable position was 2 moves ago");
}

TEST(HostComforts, BeforeTheFirstDealTheKeysDoNothing) {
  ladder::LadderGame game;
  HostComforts comforts(game, {});
  for (const HostKey key : {HostKey::Verdict, HostKey::Hint, HostKey::BackToWinnable}) {
    const HostAnswer answer = comforts.answer(key);
    EXPECT_TRUE(answer.keys.empty());
    EXPECT_EQ(answer.back_steps, 0u);
  }
}

}  // namespace
}  // namespace shell
