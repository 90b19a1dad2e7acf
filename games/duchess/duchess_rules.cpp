// Grand Duchess's rules: dealing in groups, key commands, what fits a foundation, redeals.
#include "duchess_rules.h"

namespace duchess {
namespace {

// Applies keys to the table and judges which cards fit. command() works on a copy: a waiting
// question sends the key to answer(), otherwise command_for() reads it by play state, and the
// Outcome carries the new table, the move to draw, any refusal and what the shell does next.
// Scavenging starts in ReserveFocus, the arrows switch between that and TableauFocus, and a redeal
// or the last reserve card leads back to Normal. The play functions don't check the fit, so the
// refusal functions must come first.
constexpr int kKingFoundations = 4;  // foundation s is suit s's king foundation, s + 4 its ace one

bool is_left(const Text& answer) {
  return shell::direction_of(answer) == shell::Direction::Left;
}
bool is_right(const Text& answer) {
  return shell::direction_of(answer) == shell::Direction::Right;
}
bool is_up(const Text& answer) {
  return shell::direction_of(answer) == shell::Direction::Up;
}
bool is_down(const Text& answer) {
  return shell::direction_of(answer) == shell::Direction::Down;
}

// One round step within first to last.
Integer step_round(Integer value, int step, Integer first, Integer last) {
  int next = value + step;
  // Past one end it lands on the other: on piles 3 to 6, 6 + 1 gives 3 and 3 - 1 gives 6.
  if (next < first) next = last;
  if (next > last) next = first;
  return static_cast<Integer>(next);
}

// A foundation keeps only its top rank, so a play moves it one step: a downward 9 becomes 8. The
// fit must already be known.
void place(DuchessTable& table, Integer suit, Direction direction) {
  Integer& top = table.foundation_top[foundation_for(suit, direction)];
  top = static_cast<Integer>(direction == Direction::Up ? top + 1 : top - 1);
}

Integer refusal_for(const DuchessTable& table, Integer card) {
  return fit_of(table, card) == Fit::Neither ? kWillNotPlay : 0;
}

// Both and Neither would come out as Down, so they must be ruled out before the call.
Direction direction_of_fit(Fit fit) {
  return fit == Fit::Up ? Direction::Up : Direction::Down;
}

// F on the selected pile or on the reserve card under the bottom cursor: played at once when it
// fits one way, or held back for the question when it fits both.
void play_or_ask(Outcome& out, Question source, Integer card) {
  const Fit fit = fit_of(out.table, card);
  if (fit == Fit::Both) {
    out.table.question = source;
    out.move.kind = Move::Kind::Question;
    out.next = shell::Next::KeyWait;
  } else if (source == Question::TableauPlay) {
    out.move.kind = Move::Kind::TableauPlay;
    out.move.tableau = play_from_tableau(out.table, direction_of_fit(fit));
  } else {
    out.move.kind = Move::Kind::ReservePlay;
    out.move.reserve = play_from_reserve(out.table, direction_of_fit(fit));
  }
}

// A key while the question waits: D or U plays the card, any other asks again.
Outcome answer(const DuchessTable& table, const Text& key) {
  Outcome out{table};
  const std::optional<Direction> direction = direction_for(key);
  // Any other key, arrows and Q included, leaves the table and the question as they are and has
  // the prompt shown again.
  if (!direction) {
    out.move.kind = Move::Kind::Question;
    return out;
  }
  out.table.question = Question::None;
  out.move.answered = true;
  out.next = shell::Next::Refresh;
  // Read from the old table, because out.table.question has just been cleared.
  if (table.question == Question::TableauPlay) {
    out.move.kind = Move::Kind::TableauPlay;
    out.move.tableau = play_from_tableau(out.table, *direction);
  } else {
    out.move.kind = Move::Kind::ReservePlay;
    out.move.reserve = play_from_reserve(out.table, *direction);
  }
  return out;
}

}  // namespace

Integer foundation_suit(int f) {
  return static_cast<Integer>(builds_down(f) ? f : f - kKingFoundations);
}

bool builds_down(int f) {
  return f <= kKingFoundations;
}

// `deck` must not be this table's own deck, which the reset would wipe before it is copied.
void start(DuchessTable& table, const shell::Deck& deck) {
  table = DuchessTable{};
  table.deck = deck;
  for (int f = 1; f <= kFoundations; ++f) {
    // The empty values lie one step before the first card, so fit_of and place need no case for an
    // empty foundation.
    table.foundation_top[f] = builds_down(f) ? kEmptyKingFoundation : kEmptyAceFoundation;
  }
}

bool hand_exhausted(const DuchessTable& table) {
  return table.next_card >= kHandExhausted;
}

Group deal_group(const shell::Deck& deck, DuchessTable& table) {
  Group group;
  // The hand can run out partway; group.piles then lists just the piles that got a card, and the
  // drawing follows that list.
  for (Integer p = kFirstPile; p <= kLastPile && !hand_exhausted(table); ++p) {
    ++table.pile_size[p];
    table.pile[p][table.pile_size[p]] = deck[table.next_card];
    ++table.next_card;
    group.piles[group.pile_count++] = p;
  }
  // The last pass adds nothing to the reserve, so it has nothing to scavenge.
  if (table.redeals == kLastRedeal || hand_exhausted(table)) return group;
  ++table.reserve_size;
  table.reserve[table.reserve_size] = deck[table.next_card];
  ++table.next_card;
  group.to_reserve = true;
  return group;
}

NextCards next_cards(const DuchessTable& table) {
  if (!hand_exhausted(table)) return NextCards::DealGroup;
  // This test caps the redeals: without scavenging, command_for never yields Redeal.
  if (table.redeals == kLastRedeal) return NextCards::NoMoreCards;
  return NextCards::StartScavenging;
}

void start_scavenging(DuchessTable& table) {
  // Set to 1 even over an empty spread, so cursor moves and F must test reserve_size first.
  table.reserve_cursor = 1;
  table.play_state = PlayState::ReserveFocus;
}

// The same key means different things by state. Arrows are matched on the key as it came, letters
// on an upper-case copy, so either case works. A key with no use gives Refresh in ReserveFocus but
// None in the other two states.
Command command_for(const Text& answer, PlayState state) {
  Text upper = answer;
  if (state == PlayState::ReserveFocus) {
    if (is_left(answer)) return Command::CursorLeft;
    if (is_right(answer)) return Command::CursorRight;
    if (is_up(answer)) return Command::ToTableau;
    UPS(upper);
    if (upper == "R") return Command::Redeal;
    if (upper == "F") return Command::PlayFromReserve;
    return Command::Refresh;
  }
  const bool tableau_focus = state == PlayState::TableauFocus;
  if (is_left(answer)) return Command::PointerLeft;
  if (is_right(answer)) return Command::PointerRight;
  if (is_down(answer) && tableau_focus) return Command::ToReserve;
  UPS(upper);
  if (upper == "F") return Command::PlayFromTableau;
  if (upper == "N") return tableau_focus ? Command::None : Command::NextCards;
  if (upper == "R") return tableau_focus ? Command::Redeal : Command::RedealRefused;
  if (upper == "Q") return Command::Quit;
  return Command::None;
}

void focus_reserve(DuchessTable& table) {
  table.play_state = PlayState::ReserveFocus;
}

void focus_tableau(DuchessTable& table) {
  table.play_state = PlayState::TableauFocus;
}

void move_pointer(DuchessTable& table, int step) {
  table.selected_pile = step_round(table.selected_pile, step, kFirstPile, kLastPile);
}

void move_reserve_cursor(DuchessTable& table, int step) {
  // With a size of 0, a step left from 1 would otherwise leave the cursor at 0.
  if (table.reserve_size == 0) return;
  table.reserve_cursor = step_round(table.reserve_cursor, step, 1, table.reserve_size);
}

Fit fit_of(const DuchessTable& table, Integer card) {
  const Integer suit = suit_of(card), rank = rank_of(card);
  // With 9 on the downward foundation and 7 on the upward one, an 8 fits both and a 6 neither.
  const bool down = table.foundation_top[foundation_for(suit, Direction::Down)] - 1 == rank;
  const bool up = table.foundation_top[foundation_for(suit, Direction::Up)] + 1 == rank;
  if (up && down) return Fit::Both;
  if (up) return Fit::Up;
  if (down) return Fit::Down;
  return Fit::Neither;
}

std::optional<Direction> direction_for(const Text& answer) {
  Text upper = answer;
  UPS(upper);
  if (upper == "U") return Direction::Up;
  if (upper == "D") return Direction::Down;
  return std::nullopt;
}

// Suit 2 goes to foundation 2 downward and to 6 upward; foundation_suit turns either back into 2.
int foundation_for(Integer suit, Direction direction) {
  return direction == Direction::Down ? suit : suit + kKingFoundations;
}

Integer tableau_refusal(const DuchessTable& table) {
  const Integer p = table.selected_pile;
  if (table.pile_size[p] == 0) return kNoCardsHere;
  return refusal_for(table, table.pile[p][table.pile_size[p]]);
}

Integer reserve_refusal(const DuchessTable& table) {
  return refusal_for(table, table.reserve[table.reserve_cursor]);
}

// The pile must not be empty and its top card must fit in `direction`. The card is read before its
// slot is cleared.
TableauPlay play_from_tableau(DuchessTable& table, Direction direction) {
  const Integer p = table.selected_pile;
  const Integer card = table.pile[p][table.pile_size[p]];
  table.pile[p][table.pile_size[p]] = 0;
  --table.pile_size[p];
  place(table, suit_of(card), direction);
  return {card, p, foundation_for(suit_of(card), direction)};
}

ReservePlay play_from_reserve(DuchessTable& table, Direction direction) {
  const Integer k = table.reserve_cursor;
  // Filled in before the shift below, which overwrites reserve[k], and before the size changes.
  const ReservePlay play{table.reserve[k], k, foundation_for(suit_of(table.reserve[k]), direction),
                         table.reserve_size == 1};
  place(table, suit_of(play.card), direction);
  // Closes the gap so the spread keeps positions 1 to size: playing card 2 of 5 moves 3, 4 and 5
  // down one, and slot 5 is cleared.
  for (int j = k; j < table.reserve_size; ++j) table.reserve[j] = table.reserve[j + 1];
  table.reserve[table.reserve_size] = 0;
  --table.reserve_size;
  if (play.was_only_card) {
    // From here N, with the hand used up, starts scavenging again over an empty spread, where R
    // can redeal.
    table.play_state = PlayState::Normal;
  } else if (table.reserve_size < k) {
    // The cursor otherwise stays at k, now the next card; after card 5 of 5 it steps back to 4.
    --table.reserve_cursor;
  }
  return play;
}

// Puts the unplayed cards back into the deck and rewinds next_card to the first of them: with
// next_card at 105 and 20 cards gathered, they fill 85 to 104. Scavenging begins only with the
// hand used up, so no undealt cards are overwritten or left behind. Dealing the next group is up
// to the caller.
void redeal(shell::Deck& deck, DuchessTable& table) {
  Integer gathered = table.reserve_size;
  for (Integer p = kFirstPile; p <= kLastPile; ++p) gathered += table.pile_size[p];
  table.next_card = static_cast<Integer>(table.next_card - gathered);
  int position = table.next_card;
  // This order fixes the next pass: pile 6 first and pile 3 last, each from its bottom card up,
  // then the reserve from position 1.
  for (Integer p = kLastPile; p >= kFirstPile; --p) {
    for (int level = 1; level <= table.pile_size[p]; ++level) {
      deck[position++] = table.pile[p][level];
      table.pile[p][level] = 0;
    }
    table.pile_size[p] = 0;
  }
  for (int k = 1; k <= table.reserve_size; ++k) {
    deck[position++] = table.reserve[k];
    table.reserve[k] = 0;
  }
  table.reserve_size = 0;
  ++table.redeals;
  table.play_state = PlayState::Normal;
}

// A downward foundation counts by how far its top has fallen from the empty value, so two cards
// give 2; an upward one adds its top rank.
Integer score(const DuchessTable& table) {
  Integer total = 0;
  for (int f = 1; f <= kFoundations; ++f) {
    total +=
        builds_down(f) ? kEmptyKingFoundation - table.foundation_top[f] : table.foundation_top[f];
  }
  return total;
}

bool won(const DuchessTable& table) {
  for (int f = 1; f <= kFoundations; ++f) {
    if (table.foundation_top[f] != (builds_down(f) ? kAce : kKing)) return false;
  }
  return true;
}

Outcome command(const DuchessTable& table, const Text& key) {
  // Comes before command_for, so that F, N or an arrow can't act while a card awaits its answer.
  if (table.question != Question::None) return answer(table, key);
  Outcome out{table};
  DuchessTable& after = out.table;
  Move& move = out.move;
  out.next = shell::Next::Refresh;
  const Command command = command_for(key, table.play_state);
  switch (command) {
    case Command::None:
      out.next = shell::Next::KeyWait;
      break;
    case Command::Refresh:
      break;
    case Command::PointerLeft:
    case Command::PointerRight:
      move_pointer(after, command == Command::PointerLeft ? -1 : +1);
      move.kind = Move::Kind::Pointer;
      out.next = shell::Next::KeyWait;
      break;
    case Command::CursorLeft:
    case Command::CursorRight:
      out.next = shell::Next::KeyWait;
      // Over an empty spread the cursor stays where scavenging put it.
      if (table.reserve_size == 0) break;
      move_reserve_cursor(after, command == Command::CursorLeft ? -1 : +1);
      move.kind = Move::Kind::ReserveCursor;
      break;
    case Command::ToReserve:
      focus_reserve(after);
      move.kind = Move::Kind::ToReserve;
      break;
    case Command::ToTableau:
      focus_tableau(after);
      move.kind = Move::Kind::ToTableau;
      break;
    case Command::PlayFromTableau:
      out.refusal = tableau_refusal(table);
      if (out.refusal != 0) break;
      play_or_ask(out, Question::TableauPlay,
                  table.pile[table.selected_pile][table.pile_size[table.selected_pile]]);
      break;
    case Command::PlayFromReserve:
      if (table.reserve_size == 0) break;
      out.refusal = reserve_refusal(table);
      if (out.refusal != 0) break;
      play_or_ask(out, Question::ReservePlay, table.reserve[table.reserve_cursor]);
      break;
    case Command::NextCards:
      switch (next_cards(table)) {
        case NextCards::DealGroup:
          move.kind = Move::Kind::DealGroup;
          move.group = deal_group(after.deck, after);
          break;
        case NextCards::NoMoreCards:
          out.refusal = kNoMoreRedeals;
          break;
        case NextCards::StartScavenging:
          start_scavenging(after);
          move.kind = Move::Kind::StartScavenging;
          break;
      }
      break;
    case Command::Redeal:
      redeal(after.deck, after);
      move.kind = Move::Kind::Redeal;
      // A redeal deals its first group at once, and the group travels in the same move so that
      // draw_redeal can show it.
      move.group = deal_group(after.deck, after);
      break;
    case Command::RedealRefused:
      out.refusal = kRedealOnlyAfterScavenging;
      out.next = shell::Next::KeyWait;
      break;
    case Command::Quit:
      out.next = shell::Next::Menu;
      break;
  }
  return out;
}

}  // namespace duchess
