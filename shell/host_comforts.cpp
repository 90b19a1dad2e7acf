// The host's keys answered from the game's table: verdicts, hints and the way back.
#include "host_comforts.h"

#include <cctype>

#include "card_words.h"
#include "keys.h"

namespace shell {
namespace {

using platform::HostAnswer;
using platform::HostKey;
using solver::HintKind;
using solver::Verdict;

std::string key_name(const Text& key) {
  // A two-character key starting with a zero byte is an extended key; one that is no arrow is
  // shown in the key script's spelling.
  if (key.size() == 2 && key[0] == '\0') {
    switch (direction_of(key)) {
      case Direction::Left:
        return "Left";
      case Direction::Right:
        return "Right";
      case Direction::Up:
        return "Up";
      case Direction::Down:
        return "Down";
      case Direction::None:
        break;
    }
    return platform::key_script_text(key);
  }
  if (key == "\r") return "Enter";
  if (key == " ") return "Space";
  return Text(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))));
}

std::string card_name(Integer card) {
  const Integer rank = rank_of(card), suit = suit_of(card);
  // Keeps both indexes inside the word tables; 0 is turned away too, because its entry there is an
  // empty word.
  if (rank < 1 || rank > 13 || suit < 1 || suit > 4) return "the card";
  return "the " + std::string(kRankWords[static_cast<std::size_t>(rank)]) + " of " +
         std::string(kSuitNames[static_cast<std::size_t>(suit)]);
}

std::string place_name(const Place& place) {
  const std::string number = std::to_string(place.index);
  switch (place.kind) {
    case PlaceKind::Hand:
      return "the hand";
    case PlaceKind::Wastepile:
      return "wastepile " + number;
    case PlaceKind::Foundation:
      return "a foundation";
    case PlaceKind::Tableau:
      return "pile " + number;
    case PlaceKind::Reserve:
      return "the reserve";
    case PlaceKind::Cell:
      return "cell " + number;
  }
  return "its place";
}

// What the play does, and the gesture that does it too (docs/solver.md, the hint).
std::string play_words(const Play& play) {
  switch (play.kind) {
    case PlayKind::Pair:
      return card_name(play.card) + " and its pair off the board (or drag one onto the other)";
    case PlayKind::Turn:
    case PlayKind::Redeal:
      return "turn the hand (or click the hand)";
    case PlayKind::Move:
      break;
  }
  if (play.to.kind == PlaceKind::Foundation)
    return card_name(play.card) + " to a foundation (or double-click it)";
  return card_name(play.card) + " to " + place_name(play.to) + " (or drag it there)";
}

std::string event_keys(const solver::Hint& hint) {
  // The event carries the same keys as the notice, but in key script form instead of readable
  // names.
  return hint.kind == HintKind::NoMove ? "none" : platform::key_script_text(hint.rest);
}

}  // namespace

std::string key_names(std::string_view keys) {
  std::string names;
  for (const Text& key : split_keys(keys)) {
    if (!names.empty()) names += ", ";
    names += key_name(key);
  }
  return names;
}

std::string hint_notice(const solver::Hint& hint) {
  switch (hint.kind) {
    case HintKind::NoMove:
      return std::string(kNoMoveText);
    case HintKind::TurnTheHand:
      return std::string(kTurnTheHandText) + ": press " + key_names(hint.rest) +
             " (or click the hand)";
    case HintKind::WinningLine:
      return "Hint: press " + key_names(hint.rest) + ": " + play_words(hint.play);
    case HintKind::BestLooking:
      break;
  }
  // A play that comes from no winning line is announced as a try, so the player does not take it
  // for a proven one.
  return "Best try: press " + key_names(hint.rest) + ": " + play_words(hint.play);
}

HostComforts::HostComforts(const Game& game, ComfortSettings settings) : game_(game) {
  configure(std::move(settings));
}

void HostComforts::configure(ComfortSettings settings) {
  // The old worker goes before the settings change, so two workers never share the book. Without
  // shown notices or a `tell` none is made, and look() and wait_idle() then do nothing.
  worker_.reset();
  settings_ = std::move(settings);
  if (settings_.notices_shown && settings_.tell)
    worker_ = std::make_unique<VerdictWorker>(book_, limits(), settings_.tell);
}

HostComforts::~HostComforts() = default;

void HostComforts::stop() {
  // The host keys still answer after this, since their searches run in the calling thread; only
  // the background verdicts end, until configure() makes a new worker.
  worker_.reset();
}

solver::Limits HostComforts::limits() const {
  return solver::limits_for(settings_.budget);
}

solver::Answer HostComforts::search_now() const {
  const solver::TableSolver solver = game_.solver_for_table();
  return solver ? solver(limits()) : solver::Answer{};
}

void HostComforts::look() {
  if (worker_ && verdicts_on_) worker_->look();
}

void HostComforts::wait_idle() {
  if (worker_) worker_->wait_idle();
}

void HostComforts::deal_started() {
  book_.start(game_.solver_for_table());
  // Keys left over from a gesture must not count towards the new deal's first moves.
  group_left_ = 0;
  look();
}

void HostComforts::keys_grouped(std::size_t count) {
  group_left_ = count;
  group_moved_ = false;
}

// Must come before the cards_moved() of the same key, which reads both group fields. The else
// branch matters when a gesture's last key moved nothing: group_moved_ is then still set, and the
// next lone key's move would be merged into that gesture's position.
void HostComforts::key_read() {
  if (group_left_ > 0) {
    --group_left_;
  } else {
    group_moved_ = false;
  }
}

void HostComforts::cards_moved() {
  // The keys of one gesture are one undo step however many of them move cards: one position.
  if (group_moved_) {
    book_.moved_again(game_.solver_for_table());
  } else {
    book_.moved(game_.solver_for_table());
  }
  // For a gesture of three keys that all move cards, group_left_ is 2, 1 and 0 here: the first
  // calls moved(), the other two moved_again(), and the last clears the flag.
  group_moved_ = group_left_ > 0;
  look();
}

void HostComforts::stayed() {
  book_.stayed();
  look();
}

HostAnswer HostComforts::answer(HostKey key) {
  switch (key) {
    case HostKey::Verdict:
      return verdict();
    case HostKey::Hint:
      return hint();
    case HostKey::BackToWinnable:
      return back();
    case HostKey::ToggleVerdict:
      return toggle_verdicts();
    case HostKey::Statistics:
      return statistics();
  }
  return {};
}

HostAnswer HostComforts::verdict() {
  if (book_.empty()) return {{}, std::string(kNoDealText), "verdict unknown 0", 0};
  // Searched afresh, so that the event's positions are the search's own, as the solve command's.
  const solver::Answer answer = search_now();
  const std::size_t position = book_.current();
  // Recorded before the notice is asked for, so that the book already knows this answer. This
  // works with verdicts toggled off as well.
  book_.record(position, answer);
  HostAnswer out;
  out.notice = book_.notice(position);
  out.event = "verdict " + std::string(solver::verdict_name(answer.verdict)) + " " +
              std::to_string(answer.positions);
  return out;
}

HostAnswer HostComforts::hint() {
  if (book_.empty() || !at_table_) return {{}, std::string(kHintsAtTableText), "hint none", 0};
  const std::size_t position = book_.current();
  std::optional<solver::Answer> answer = book_.answer(position);
  // Only a winnable answer is reused from the book; a lost, unknown or absent one is searched
  // again before the game makes its hint from it.
  if (!answer || answer->verdict != Verdict::Winnable) {
    answer = search_now();
    book_.record(position, *answer);
  }
  const solver::Hint hint = game_.hint(*answer);
  // Being told that there is no move does not count as a hint taken.
  if (hint.kind != HintKind::NoMove && settings_.hint_taken) settings_.hint_taken();
  return {hint.walk, hint_notice(hint), "hint " + event_keys(hint), 0};
}

HostAnswer HostComforts::back() {
  if (book_.empty()) return {{}, std::string(kNoDealText), "back 0", 0};
  const std::size_t position = book_.current();
  // May search on the spot when the book has no answer yet; a winnable table needs no way back.
  const std::optional<Verdict> now = book_.evaluate(position, limits());
  if (now == Verdict::Winnable) return {{}, std::string(kWinnableHereText), "back 0", 0};
  const std::optional<std::size_t> winnable = book_.last_winnable(position, limits());
  if (!winnable) {
    // Only a proven loss at position 0 allows saying the deal cannot be won; an unknown or absent
    // verdict there gets the milder text.
    const bool lost_as_dealt = book_.known(0) == Verdict::Lost;
    return {{}, std::string(lost_as_dealt ? kCannotBeWonText : kNowhereToGoBackText), "back 0", 0};
  }
  // From position 7 with the last winnable one at 4, this gives 3: the notice says "Back 3 moves"
  // and the event is "back 3". A whole gesture is one position, so it counts as one step however
  // many keys it had.
  const std::size_t steps = position - *winnable;
  HostAnswer out;
  out.notice = "Back " + std::to_string(steps) + (steps == 1 ? " move" : " moves") +
               " to the last winnable position";
  out.event = "back " + std::to_string(steps);
  out.back_steps = steps;
  return out;
}

HostAnswer HostComforts::toggle_verdicts() {
  verdicts_on_ = !verdicts_on_;
  HostAnswer out;
  if (!verdicts_on_) {
    // Paused rather than destroyed, so that look() can set the same worker going when verdicts
    // come back on.
    if (worker_) worker_->pause();
    out.notice = std::string(kVerdictsOffText);
    out.event = "verdicts off";
    return out;
  }
  // Switching on shows what the book holds for the current position at once, without waiting for a
  // search; with no deal the notice stays empty.
  out.notice = book_.empty() ? std::string() : book_.notice(book_.current());
  out.event = "verdicts on";
  look();
  return out;
}

HostAnswer HostComforts::statistics() {
  // Without a statistics callback the key gets an empty answer.
  return settings_.statistics ? settings_.statistics() : HostAnswer{};
}

}  // namespace shell
