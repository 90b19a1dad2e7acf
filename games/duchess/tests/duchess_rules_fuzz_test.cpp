// Random keys over Grand Duchess's rules, deal after deal: after every command each of the 104
// cards is in exactly one place (the hand, a pile, the reserve or a foundation), every index
// stays within its range, and the score never falls.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "duchess_rules.h"
#include "known_deck.h"

namespace duchess {
namespace {

std::vector<Integer> sorted_cards(const shell::Deck& deck) {
  std::vector<Integer> all(deck.begin() + 1, deck.end());
  std::sort(all.begin(), all.end());
  return all;
}

void check(const DuchessTable& table, const shell::Deck& deck, const std::vector<Integer>& all,
           Integer& last_score) {
  ASSERT_GE(table.next_card, 1);
  ASSERT_LE(table.next_card, kHandExhausted);
  std::vector<Integer> seen(deck.begin() + table.next_card, deck.end());
  for (Integer p = kFirstPile; p <= kLastPile; ++p) {
    ASSERT_GE(table.pile_size[p], 0);
    ASSERT_LE(table.pile_size[p], kPileLevels);
    seen.insert(seen.end(), table.pile[p].begin() + 1,
                table.pile[p].begin() + 1 + table.pile_size[p]);
  }
  ASSERT_GE(table.reserve_size, 0);
  ASSERT_LE(table.reserve_size, kReserveCapacity);
  seen.insert(seen.end(), table.reserve.begin() + 1,
              table.reserve.begin() + 1 + table.reserve_size);
  for (int f = 1; f <= kFoundations; ++f) {
    const Integer suit = foundation_suit(f), top = table.foundation_top[f];
    ASSERT_GE(top, kAce - 1);
    ASSERT_LE(top, kKing + 1);
    // A foundation holds every rank from where it starts to its top.
    const int first = builds_down(f) ? top : kAce, last = builds_down(f) ? kKing : top;
    for (int rank = first; rank <= last; ++rank)
      seen.push_back(static_cast<Integer>(100 * suit + rank));
  }
  std::sort(seen.begin(), seen.end());
  ASSERT_EQ(seen, all);

  ASSERT_GE(table.selected_pile, kFirstPile);
  ASSERT_LE(table.selected_pile, kLastPile);
  ASSERT_GE(table.redeals, 0);
  ASSERT_LE(table.redeals, kLastRedeal);
  if (table.play_state != PlayState::Normal) {
    // The cursor counts only while scavenging; scavenging puts it on position 1.
    ASSERT_GE(table.reserve_cursor, 1);
    ASSERT_LE(table.reserve_cursor, std::max<Integer>(1, table.reserve_size));
    ASSERT_TRUE(hand_exhausted(table));
    ASSERT_LT(table.redeals, kLastRedeal);
  }
  ASSERT_GE(score(table), last_score);
  last_score = score(table);
}

Direction any_direction(const DuchessTable& table, Integer card, std::mt19937& generator) {
  switch (fit_of(table, card)) {
    case Fit::Up:
      return Direction::Up;
    case Fit::Down:
      return Direction::Down;
    default:
      return generator() % 2 == 0 ? Direction::Up : Direction::Down;
  }
}

struct Tally {
  int plays = 0, refusals = 0, redeals = 0, wins = 0, scavenges = 0;
};

// One command of the key loops; false when the deal is over (won, or Q and a new deal).
bool apply(Command command, const shell::Deck& deck_in_play, shell::Deck& deck, DuchessTable& table,
           Integer& last_score, std::mt19937& generator, Tally& tally) {
  switch (command) {
    case Command::PointerLeft:
      move_pointer(table, -1);
      break;
    case Command::PointerRight:
      move_pointer(table, +1);
      break;
    case Command::CursorLeft:
      move_reserve_cursor(table, -1);
      break;
    case Command::CursorRight:
      move_reserve_cursor(table, +1);
      break;
    case Command::ToReserve:
      focus_reserve(table);
      break;
    case Command::ToTableau:
      focus_tableau(table);
      break;
    case Command::PlayFromTableau:
      // Try the piles in turn, as a player looking for a play would.
      for (int tries = 0; tries < 4 && tableau_refusal(table) != 0; ++tries) {
        ++tally.refusals;
        move_pointer(table, +1);
      }
      if (tableau_refusal(table) == 0) {
        const Integer p = table.selected_pile;
        play_from_tableau(table,
                          any_direction(table, table.pile[p][table.pile_size[p]], generator));
        ++tally.plays;
      }
      break;
    case Command::PlayFromReserve:
      for (int tries = 0; tries < table.reserve_size && reserve_refusal(table) != 0; ++tries) {
        ++tally.refusals;
        move_reserve_cursor(table, +1);
      }
      if (table.reserve_size > 0 && reserve_refusal(table) == 0) {
        play_from_reserve(table,
                          any_direction(table, table.reserve[table.reserve_cursor], generator));
        ++tally.plays;
      }
      break;
    case Command::NextCards:
      switch (next_cards(table)) {
        case NextCards::DealGroup:
          deal_group(deck, table);
          break;
        case NextCards::StartScavenging:
          start_scavenging(table);
          ++tally.scavenges;
          break;
        case NextCards::NoMoreCards:
          ++tally.refusals;
          break;
      }
      break;
    case Command::Redeal:
      redeal(deck, table);
      deal_group(deck, table);
      ++tally.redeals;
      break;
    case Command::Quit:
      if (generator() % 3 == 0) {
        // Same cards: the deal from the kept order, whatever the redeals did to the deck.
        deck = deck_in_play;
        start(table);
        last_score = 0;
        deal_group(deck, table);
      } else if (generator() % 2 == 0) {
        return false;  // new cards
      }
      break;
    case Command::None:
    case Command::Refresh:
    case Command::RedealRefused:
      break;
  }
  if (won(table)) {
    ++tally.wins;
    return false;
  }
  return true;
}

TEST(DuchessRulesFuzz, EveryCardStaysAccountedFor) {
  const std::vector<std::string> keys = {std::string("\0K", 2),
                                         std::string("\0M", 2),
                                         std::string("\0P", 2),
                                         std::string("\0H", 2),
                                         "4",
                                         "6",
                                         "2",
                                         "8",
                                         "f",
                                         "F",
                                         "f",
                                         "F",
                                         "n",
                                         "N",
                                         "n",
                                         "r",
                                         "R",
                                         "x",
                                         "\r"};
  std::mt19937 generator(20260207u);
  Tally tally;
  int commands = 0;
  for (int deal_number = 0; deal_number < 300; ++deal_number) {
    const shell::Deck deck_in_play = known_deck::random_deck(generator, kPacks);
    const std::vector<Integer> all = sorted_cards(deck_in_play);
    shell::Deck deck = deck_in_play;
    DuchessTable table;
    start(table);
    deal_group(deck, table);
    Integer last_score = 0;
    for (int step = 0; step < 3000; ++step) {
      std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
      // Q now and then, so that deals get as far as their redeals.
      const Text key = generator() % 400 == 0 ? "q" : keys[pick(generator)];
      const Command command = command_for(key, table.play_state);
      const bool going_on = apply(command, deck_in_play, deck, table, last_score, generator, tally);
      ++commands;
      ASSERT_NO_FATAL_FAILURE(check(table, deck, all, last_score))
          << "deal " << deal_number << " step " << step;
      if (!going_on) break;
    }
  }
  // Guards against a run that never got past the first group.
  EXPECT_GT(tally.plays, 5000);
  EXPECT_GT(tally.refusals, 5000);
  EXPECT_GT(tally.scavenges, 300);
  EXPECT_GT(tally.redeals, 300);
  RecordProperty("wins", tally.wins);
  RecordProperty("commands", commands);
}

}  // namespace
}  // namespace duchess
