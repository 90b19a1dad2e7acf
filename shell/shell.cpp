// The shell's drawing services for the games, and the flow from start-up to deal after deal.
#include "shell.h"

#include <cctype>
#include <cstdlib>

#include "game_registry.h"
#include "legend.h"

namespace shell {

// `values` and `game` are kept by reference and must outlive the shell. The comforts begin with
// default settings; start_pointer gives them the real ones.
Shell::Shell(const GameValues& values, Game& game)
    : values_(values), game_(game), comforts_(game) {}

// The statistics and hint callbacks hold `this`, so they may be called only while this shell
// exists. `tell` captures nothing of the shell, since it may be called from any thread.
ComfortSettings Shell::comfort_settings() {
  ComfortSettings settings;
  settings.notices_shown = platform::host_notices_shown();
  settings.budget = platform::solver_budget();
  settings.tell = [](const std::string& notice) { platform::host_notice(notice); };
  settings.hint_taken = [this] { record_.hint_taken(); };
  settings.statistics = [this] { return record_.statistics_answer(); };
  return settings;
}

void Shell::put_card(Integer card, Integer x, Integer y) const {
  Integer suit = 0, rank = 0;
  WHATCARD(suit, card, rank);
  PUTCARD(suit, x, y, state_.card_colour, state_.monitor_type, rank, state_.rank_glyphs,
          state_.suit_glyphs);
}

void Shell::draw_card_back(Integer x, Integer y, Integer outline_colour) const {
  platform::draw_box(x, y, x + 33, y + 27, outline_colour);
  // The fill starts inside the box and is bounded by the outline's colour, so the outline has to
  // be drawn first.
  platform::flood_fill_tile(x + 16, y + 16, state_.back_tile, outline_colour);
}

void Shell::draw_arrow_image(Integer x, Integer y) const {
  platform::put_image(x, y, state_.arrow_image, platform::PutMode::Xor);
}

void Shell::open_window() {
  OPENW(state_.window_left, state_.window_top, state_.window_right, state_.window_bottom,
        state_.window_buffer);
}

void Shell::clear_window() {
  CLEARW(state_.window_left, state_.window_top, state_.window_right, state_.window_bottom);
}

void Shell::close_window() {
  CLOSEW(state_.window_left, state_.window_top, state_.window_buffer);
}

void Shell::write_in_window(int row, int column, const Text& text) const {
  platform::locate(row, column);
  platform::write_line(text);
}

Rect Shell::text_rect(int row, int column, const Text& text) {
  return cell_rect(row, column, static_cast<int>(text.size()));
}

// Finds the game by the program's file name, ignoring case. When no entry matches, the record is
// not told of a program start.
void Shell::start_record() {
  const std::string file = platform::program_file_name();
  for (const game_registry::Game& entry : game_registry::kGames) {
    // Equal lengths are settled first, so the index below stays within both names.
    if (entry.program_file.size() != file.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < file.size(); ++i)
      same = same && std::toupper(static_cast<unsigned char>(file[i])) ==
                         std::toupper(static_cast<unsigned char>(entry.program_file[i]));
    if (same)
      record_.program_started(std::string(entry.name), std::string(entry.title),
                              values_.score_better);
  }
}

Shell* Shell::running_ = nullptr;

void Shell::start_pointer() {
  // The platform takes plain functions without an object, so they reach the shell through
  // `running_`; it is set before they are registered. The comforts are likewise configured before
  // the host's keys can reach them.
  running_ = this;
  platform::set_gesture_keys(&Shell::gesture_keys);
  platform::set_pointer_takes(&Shell::pointer_takes);
  comforts_.configure(comfort_settings());
  platform::set_host_comforts(&Shell::host_answer);
  // The verdict worker must not search on while the program's end takes the platform down.
  std::atexit([] {
    if (running_ != nullptr) running_->comforts_.stop();
  });
}

Keys Shell::gesture_keys(const platform::Gesture& gesture) {
  if (running_ == nullptr) return {};
  Keys keys = running_->pointer_.keys(gesture, running_->game_, *running_);
  // Counts keys, not bytes: two right arrows and an N are five bytes but three keys, and those
  // three become one undo step.
  running_->comforts_.keys_grouped(split_keys(keys).size());
  return keys;
}

platform::HostAnswer Shell::host_answer(platform::HostKey key) {
  if (running_ == nullptr) return {};
  return running_->comforts_.answer(key);
}

bool Shell::pointer_takes(int x, int y) {
  return running_ != nullptr && running_->pointer_.takes(x, y, running_->game_, *running_);
}

int run_game(const GameValues& values, Game& game) {
  // The loop below has no way out, so this local is not destroyed by a return, and `running_`
  // stays valid for the callbacks and the exit handler.
  Shell shell(values, game);
  shell.start_pointer();
  shell.start_record();
  shell.start_up();
  shell.instructions();
  // The first round must shuffle: same_cards would copy a saved order that no shuffle has filled
  // yet.
  MenuChoice choice = MenuChoice::NewCards;
  for (;;) {
    if (choice == MenuChoice::SameCards) {
      shell.same_cards();
    } else {
      shell.new_cards();
    }
    game.deal(shell);
    // Both calls follow game.deal because they concern the table it has just laid out; the solver
    // is asked for that table.
    shell.record_.deal_started(game.solver_for_table());
    shell.comforts_.deal_started();
    // The play loop hands back only new or same cards; anything else would deal anew.
    choice = shell.play();
  }
}

}  // namespace shell
