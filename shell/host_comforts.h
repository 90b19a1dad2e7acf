// The program's answers to the host's keys: the verdict after every move (in a window), the
// hint, the way back to the last winnable position, the verdict display's switch and the
// statistics notice. Everything here works on the game's own solver, plays and command.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "game.h"
#include "platform.h"
#include "verdict_book.h"
#include "verdict_worker.h"

namespace shell {

// The host notices beside the verdicts'.
inline constexpr std::string_view kNoDealText = "No deal on the table yet";
inline constexpr std::string_view kHintsAtTableText = "Hints are given at the table";
inline constexpr std::string_view kNoMoveText = "no move left";
inline constexpr std::string_view kTurnTheHandText = "no move left: turn the hand";
inline constexpr std::string_view kVerdictsOffText = "Verdict display off";
inline constexpr std::string_view kWinnableHereText = "This position can still be won";
inline constexpr std::string_view kNowhereToGoBackText =
    "No position of this deal is known to be winnable";

struct ComfortSettings {
  bool notices_shown = false;                        // a window: the verdict follows every move
  std::size_t budget = 0;                            // the solver's positions; 0: its default
  std::function<void(const std::string&)> tell;      // the host notice, from any thread
  std::function<platform::HostAnswer()> statistics;  // the statistics key's answer
  std::function<void()> hint_taken;                  // for the statistics
};

class HostComforts {
 public:
  explicit HostComforts(const Game& game, ComfortSettings settings = {});
  ~HostComforts();
  // The settings once the program runs (the verdict worker starts where notices are shown).
  void configure(ComfortSettings settings);
  // Ends the verdict worker's thread (at the program's end; the verdicts stop).
  void stop();

  // From the play: a new deal is on the table; the play loop waits for a key at the table (or
  // has read it); a key moved cards; a step left them as they were (R at the menu); the next
  // `count` keys are one undo step (a gesture's or a hint's).
  void deal_started();
  void at_table(bool waiting) { at_table_ = waiting; }
  void cards_moved();
  void stayed();
  void keys_grouped(std::size_t count);
  void key_read();

  platform::HostAnswer answer(platform::HostKey key);

  const VerdictBook& book() const { return book_; }
  // Waits for the verdict worker to be idle (for the tests); nothing without one.
  void wait_idle();

 private:
  platform::HostAnswer verdict();
  platform::HostAnswer hint();
  platform::HostAnswer back();
  platform::HostAnswer toggle_verdicts();
  platform::HostAnswer statistics();
  solver::Limits limits() const;
  solver::Answer search_now() const;  // the table as it stands (unknown: a game without a solver)
  void look();

  const Game& game_;
  ComfortSettings settings_;
  VerdictBook book_;
  std::unique_ptr<VerdictWorker> worker_;  // only where notices are shown
  bool verdicts_on_ = true;
  bool at_table_ = false;
  std::size_t group_left_ = 0;  // keys still to come of the current undo step's group
  bool group_moved_ = false;    // a key of that group has moved cards already
};

// The words for a hint's notice: the keys to press ("F", "Up, Right, Down") and the play.
std::string key_names(std::string_view keys);
std::string hint_notice(const solver::Hint& hint);

}  // namespace shell
