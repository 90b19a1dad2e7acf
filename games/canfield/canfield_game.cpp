// Canfield's screen: the deal, the counts, and what each command did, drawn in the order it shows.
#include "canfield_game.h"

#include <algorithm>
#include <string>

#include "canfield_layout.h"
#include "canfield_messages.h"
#include "canfield_plays.h"
#include "canfield_tuning.h"
#include "solver/hint_choice.h"
#include "solver/table_solver.h"

namespace canfield {
namespace {

// Keeps the screen in step with the table by redrawing only what a key changed. deal fills the
// table and paints everything once; after that play_key gives the old table to the rules, stores
// the one that comes back, and draw picks the routine for that kind of move. Those routines read
// the new table_, so its counts are already the ones after the move. prepare must run before any
// drawing, because the positions come from pile_x_.
constexpr int kLineColour = 1;
constexpr Integer kCardBackOutline = 3;
constexpr int kCountRow = 8, kScoreRow = 24, kScoreColumn = 37;
constexpr int kCountWidth = 3;

void write_at(int row, int column, const Text& text) {
  platform::locate(row, column);
  platform::write_text(text);
}

// A count right-aligned in three columns: blanks, then the sign's blank and the digits.
Text count_field(int value) {
  Text number = platform::signed_number_text(value);
  number.pop_back();  // the signed form's trailing blank
  // A 7 arrives here as a blank and a digit and gains one more blank; 34 already fills the width.
  // The fixed width lets a 9 wipe out the 10 that stood there before.
  if (number.size() < kCountWidth) number.insert(0, kCountWidth - number.size(), ' ');
  return number;
}

// Row 1, over the middle of the pile.
int cursor_column(Integer pile) {
  // Piles are 40 pixels apart, which is 5 columns of 8. Pile 2 gives column 8, pixels 56 to 63,
  // and its card spans 44 to 77.
  return 5 * pile - 2;
}

// Blanks the whole card rectangle first, so that nothing of the card that lay there shows inside
// the outline.
void draw_empty_place(Integer x, Integer y) {
  platform::fill_box(x, y, x + kCardRight, y + kCardBottom, 0);
  platform::draw_box(x, y, x + kCardRight, y + kCardBottom, kLineColour);
}

Text with_leading_blank(int value) {
  Text text(1, ' ');
  text += std::to_string(value);
  return text;
}

}  // namespace

void CanfieldGame::prepare(shell::Shell&) {
  // Piles are numbered from 1, so entry 0 stays unused.
  for (int p = kHand; p <= kFoundationColumn; ++p) pile_x_[p] = pile_x(p);
  rank_names_ = shell::kRankNames;
}

Integer CanfieldGame::place_y(int depth) const {
  return depth_y(depth);
}

void CanfieldGame::draw_layout(const shell::Shell& shell) const {
  platform::clear_screen();
  platform::draw_box(1, 9, 281, 174, kLineColour);
  // The upright lines run in the gaps between columns: the hand's card ends at 37, this line is at
  // 41, and the next pile starts at 44.
  platform::draw_line(41, 10, 41, 67, kLineColour);
  platform::draw_line(81, 10, 81, 67, kLineColour);
  platform::draw_line(120, 10, 120, 173, kLineColour);
  platform::draw_line(2, 68, 119, 68, kLineColour);
  platform::draw_line(2, 151, 119, 151, kLineColour);
  write_at(7, 2, "Hand Pile Stk.");
  shell.draw_card_back(pile_x_[kHand], kPileY, kCardBackOutline);
  for (const shell::LegendItem& item : kLegend)
    write_at(item.row, item.column, shell::legend_text(shell.state(), item));
  write_at(21, 4, "CANFIELD");
  write_at(24, 30, "Score:");
}

void CanfieldGame::draw_empty_foundation(const shell::Shell& shell, Integer x, Integer y) const {
  // Draws an outline without blanking the inside, so the place must be empty already; deal calls
  // this after draw_layout has cleared the screen.
  platform::draw_box(x, y, x + kCardRight, y + kCardBottom, kLineColour);
  // The starting rank's picture, one pixel right of and below where a card has it.
  platform::turtle("C3BM" + with_leading_blank(x + 1) + "," + with_leading_blank(y + 1) +
                   shell.state().rank_glyphs[table_.base_rank]);
}

void CanfieldGame::draw_cursor(const shell::Shell& shell) const {
  write_at(1, cursor_column(table_.cursor_pile), shell.state().arrow_down);
}

void CanfieldGame::deal(shell::Shell& shell) {
  canfield::deal(shell.deck(), table_);
  // The layout clears the screen, so it comes before any card. The table is dealt earlier still,
  // because the empty foundations need its base_rank.
  draw_layout(shell);
  draw_top_card(shell, kReserve);
  for (Integer p = kFirstTableau; p <= kLastTableau; ++p) {
    shell.put_card(table_.pile_cards[p][1], pile_x_[p], kPileY);
  }
  // This card's suit decides which of the rows 47, 80, 113 and 146 it takes; the other foundations
  // show the starting rank instead.
  const Integer foundation_card = table_.deck[kFoundationPosition];
  const Integer foundation_suit = suit_of(foundation_card);
  shell.put_card(foundation_card, pile_x_[kFoundationColumn], foundation_y(foundation_suit));
  for (Integer suit = 1; suit <= kSuits; ++suit) {
    if (suit != foundation_suit) {
      draw_empty_foundation(shell, pile_x_[kFoundationColumn], foundation_y(suit));
    }
  }
  draw_top_card(shell, kWastepile);
  draw_cursor(shell);
}

void CanfieldGame::write_counts(const shell::Shell&) const {
  write_at(kCountRow, 2, count_field(in_hand(table_)));
  write_at(kCountRow, 7, count_field(table_.pile_count[kWastepile]));
  write_at(kCountRow, 12, count_field(table_.pile_count[kReserve]));
  write_at(kScoreRow, kScoreColumn, count_field(score(table_)));
}

// For places that show one card at a time: it goes at kPileY however many cards lie under it.
void CanfieldGame::draw_top_card(const shell::Shell& shell, Integer pile) const {
  shell.put_card(last_card(table_, pile), pile_x_[pile], kPileY);
}

// Works on source_pile, which the command must leave set to the pile that lost the cards, since
// the move itself does not name it.
void CanfieldGame::draw_repair(const shell::Shell& shell, Repair repair) const {
  const Integer pile = table_.source_pile;
  const Integer x = pile_x_[pile];
  switch (repair) {
    case Repair::Nothing:
      break;
    case Repair::NewTopCard:
      draw_top_card(shell, pile);
      break;
    case Repair::NewLastCard: {
      const int count = table_.pile_count[pile];
      // With 3 cards left, the lost one was at depth 4: rows 44 to 71 are erased, and the third
      // card, at rows 33 to 60, has to be drawn again. From 13 cards on, both depths share the
      // same row, and the new last card simply replaces the old one.
      const Integer gone_y = place_y(count + 1);
      platform::fill_box(x, gone_y, x + kCardRight, gone_y + kCardBottom, 0);
      // The erased place took the lower rows of the card above with it.
      shell.put_card(last_card(table_, pile), x, place_y(count));
      break;
    }
    case Repair::Refilled:
      shell.put_card(table_.pile_cards[pile][1], x, kPileY);
      // The reserve gave up the card that filled the space, so it shows its next card, or an
      // outline once it has run out.
      if (table_.pile_count[kReserve] == 0) {
        draw_empty_place(pile_x_[kReserve], kPileY);
      } else {
        draw_top_card(shell, kReserve);
      }
      break;
  }
}

bool CanfieldGame::won() const {
  return canfield::won(table_);
}

shell::KeyResult CanfieldGame::play_key(shell::Shell& shell, const Text& key) {
  // The returned table is stored even when a refusal comes with it, and it must be stored before
  // draw runs. The copy is kept because the new table no longer tells where the cursor was.
  const CanfieldTable before = table_;
  const Outcome outcome = command(before, key);
  table_ = outcome.table;
  draw(shell, before, outcome.move);
  return {outcome.refusal, outcome.next};
}

void CanfieldGame::draw(const shell::Shell& shell, const CanfieldTable& before,
                        const Move& move) const {
  switch (move.kind) {
    case Move::Kind::Nothing:
      break;
    case Move::Kind::Cursor:
      // Without this blank the old arrow would stay on the screen beside the new one.
      write_at(1, cursor_column(before.cursor_pile), " ");
      draw_cursor(shell);
      break;
    case Move::Kind::NextCards:
      draw_next_cards(shell, move.turn);
      break;
    case Move::Kind::Foundation:
      draw_foundation_play(shell, move);
      break;
    case Move::Kind::PickUp:
      draw_pick_up(shell);
      break;
    case Move::Kind::PutBack:
      draw_put_back(shell);
      break;
    case Move::Kind::PutDown:
      draw_put_down(shell, move);
      break;
  }
}

void CanfieldGame::draw_next_cards(const shell::Shell& shell, Turn turn) const {
  const Integer hand_x = pile_x_[kHand];
  // If both flags are set, the order matters: the back is drawn first and then blanked, so the
  // hand ends up empty.
  if (turn.turned_over) shell.draw_card_back(hand_x, kPileY, kCardBackOutline);
  if (turn.hand_emptied) {
    platform::fill_box(hand_x, kPileY, hand_x + kCardRight, kPileY + kCardBottom, 0);
  }
  draw_top_card(shell, kWastepile);
}

void CanfieldGame::draw_foundation_play(const shell::Shell& shell, const Move& move) const {
  shell.put_card(move.card, pile_x_[kFoundationColumn], foundation_y(suit_of(move.card)));
  draw_repair(shell, move.repair);
  const Integer pile = table_.source_pile;
  // A space refilled from the reserve has a card again and is left alone; a pile that gave its
  // last card and got none back becomes an outline.
  if (table_.pile_count[pile] == 0) draw_empty_place(pile_x_[pile], kPileY);
}

void CanfieldGame::draw_pick_up(const shell::Shell& shell) const {
  const Integer pile = table_.source_pile;
  const Integer x = pile_x_[pile];
  // The count no longer includes the held cards, so 0 means that the whole pile was lifted. With
  // four cards held, place_y(4) is 44 and rows 11 to 71 are blanked.
  if (table_.pile_count[pile] == 0) {
    // Every card of the pile goes; a tableau space waits for the put-down to be refilled.
    platform::fill_box(x, kPileY, x + kCardRight, place_y(table_.held_count) + kCardBottom, 0);
    platform::draw_box(x, kPileY, x + kCardRight, kPileY + kCardBottom, kLineColour);
  } else {
    // The card beneath stays hidden until the held card is put down.
    platform::fill_box(x, kPileY, x + kCardRight, kPileY + kCardBottom, 0);
    shell.draw_card_back(x, kPileY, kCardBackOutline);
  }
}

void CanfieldGame::draw_put_back(const shell::Shell& shell) const {
  const Integer pile = table_.source_pile;
  if (is_tableau(pile)) {
    // The lifted cards are still stored in pile_cards. Drawing them from the first to the last
    // lets each cover the lower part of the one before.
    for (int k = 1; k <= table_.held_count; ++k) {
      shell.put_card(table_.pile_cards[pile][k], pile_x_[pile], place_y(k));
    }
  } else {
    // This card covers the back or the outline that draw_pick_up left here.
    shell.put_card(table_.held_card, pile_x_[pile], kPileY);
  }
}

void CanfieldGame::draw_put_down(const shell::Shell& shell, const Move& move) const {
  const Integer pile = table_.cursor_pile;
  // Only the cards that arrived are drawn, in order of depth, so the last one ends up whole on top
  // of those already in the pile.
  for (int i = move.placed.first_depth; i <= move.placed.last_depth; ++i) {
    shell.put_card(table_.pile_cards[pile][i], pile_x_[pile], place_y(i));
  }
  // The repair concerns source_pile, where the cards came from, not the cursor's pile handled
  // above.
  draw_repair(shell, move.repair);
}

std::vector<shell::PlaceRect> CanfieldGame::places(const shell::Shell&) const {
  return canfield::places(table_);
}

std::vector<shell::Button> CanfieldGame::buttons(const shell::Shell&) const {
  return shell::legend_buttons(kLegend);
}

void CanfieldGame::plays(std::vector<shell::Play>& out) const {
  CanfieldRules::plays(table_, out);
}

shell::Keys CanfieldGame::keys_for(shell::Place from, shell::Place to) const {
  return CanfieldRules::keys_for(table_, from, to);
}

std::string CanfieldGame::table_key() const {
  std::string key;
  CanfieldRules::state_key(table_, key);
  return key;
}

// Ranks are looked up in table_ as the refused key left it, so ask before another key moves the
// cursor or changes the held card.
shell::MessageLines CanfieldGame::message(Integer code) const {
  return message_lines(code, table_, rank_names_);
}

// Starts from the table as it stands now, whereas solver_for_deck starts from the given deck and
// does not look at table_.
shell::solver::TableSolver CanfieldGame::solver_for_table() const {
  return shell::solver::table_solver<CanfieldRules>(table_);
}

shell::solver::TableSolver CanfieldGame::solver_for_deck(const shell::Deck& deck) const {
  return shell::solver::deck_solver<CanfieldRules>(deck);
}

shell::solver::Hint CanfieldGame::hint(const shell::solver::Answer& answer) const {
  return shell::solver::choose_hint<CanfieldRules>(table_, answer);
}

}  // namespace canfield
