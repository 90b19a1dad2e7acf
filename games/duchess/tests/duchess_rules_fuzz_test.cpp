// Random keys through Grand Duchess's command, deal after deal: after every command each of the 104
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

struct Tally {
  int plays = 0, refusals = 0, redeals = 0, wins = 0, scavenges = 0, questions = 0;
};

// Where the key loop of `state` goes on after `command`.
shell::Next next_after(Command command) {
  switch (command) {
    case Command::None:
    case Command::PointerLeft:
    case Command::PointerRight:
    case Command::CursorLeft:
    case Command::CursorRight:
    case Command::RedealRefused:
      return shell::Next::KeyWait;
    case Command::Quit:
      return shell::Next::Menu;
    default:
      return shell::Next::Refresh;
  }
}

// One key through the key loops' own command, counted by what it did.
shell::Next press(DuchessTable& table, const std::string& key, Tally& tally) {
  const Outcome out = command(table, key);
  if (table.question != Question::None) {
    // Only D or U answers; the question is asked again for any other key.
    const bool answered = direction_for(key).has_value();
    EXPECT_EQ(out.next, answered ? shell::Next::Refresh : shell::Next::KeyWait) << key;
    if (!answered) {
      EXPECT_EQ(out.table, table);
      EXPECT_EQ(out.move.kind, Move::Kind::Question);
    }
  } else if (out.move.kind == Move::Kind::Question) {
    ++tally.questions;
    EXPECT_EQ(out.next, shell::Next::KeyWait);
  } else {
    EXPECT_EQ(out.next, next_after(command_for(key, table.play_state))) << key;
  }
  if (out.refusal != 0) {
    ++tally.refusals;
    EXPECT_EQ(out.table, table) << "a refused command changes nothing";
  }
  if (out.move.kind == Move::Kind::TableauPlay || out.move.kind == Move::Kind::ReservePlay) {
    ++tally.plays;
  }
  if (out.move.kind == Move::Kind::StartScavenging) ++tally.scavenges;
  if (out.move.kind == Move::Kind::Redeal) ++tally.redeals;
  table = out.table;
  return out.next;
}

// A key as a player presses it: F first looks along the piles, or along the spread, for a card
// that plays. False when the deal is over (won, or Q and a new deal).
bool carry_out(const std::string& key, const shell::Deck& deck_in_play, DuchessTable& table,
               Integer& last_score, std::mt19937& generator, Tally& tally) {
  const std::string right = std::string("\0M", 2);
  const Command command = command_for(key, table.play_state);
  if (table.question == Question::None && command == Command::PlayFromTableau) {
    for (int tries = 0; tries < 4 && tableau_refusal(table) != 0; ++tries) {
      press(table, "f", tally);
      press(table, right, tally);
    }
  }
  if (table.question == Question::None && command == Command::PlayFromReserve) {
    for (int tries = 0; tries < table.reserve_size && reserve_refusal(table) != 0; ++tries) {
      press(table, "f", tally);
      press(table, right, tally);
    }
  }
  if (press(table, key, tally) == shell::Next::Menu) {
    if (generator() % 3 == 0) {
      // Same cards: the deal from the kept order, whatever the redeals did to the deck.
      start(table, deck_in_play);
      last_score = 0;
      deal_group(table.deck, table);
    } else if (generator() % 2 == 0) {
      return false;  // new cards
    }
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
                                         "d",
                                         "u",
                                         "U",
                                         "x",
                                         "\r"};
  std::mt19937 generator(20260207u);
  Tally tally;
  int commands = 0;
  for (int deal_number = 0; deal_number < 300; ++deal_number) {
    const shell::Deck deck_in_play = known_deck::random_deck(generator, kPacks);
    const std::vector<Integer> all = sorted_cards(deck_in_play);
    DuchessTable table;
    start(table, deck_in_play);
    deal_group(table.deck, table);
    Integer last_score = 0;
    for (int step = 0; step < 3000; ++step) {
      std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
      // Q now and then, so that deals get as far as their redeals.
      const std::string key = generator() % 400 == 0 ? "q" : keys[pick(generator)];
      const bool going_on = carry_out(key, deck_in_play, table, last_score, generator, tally);
      ++commands;
      ASSERT_NO_FATAL_FAILURE(check(table, table.deck, all, last_score))
          << "deal " << deal_number << " step " << step;
      if (!going_on) break;
    }
  }
  // Guards against a run that never got past the first group.
  EXPECT_GT(tally.plays, 5000);
  EXPECT_GT(tally.refusals, 5000);
  EXPECT_GT(tally.scavenges, 300);
  EXPECT_GT(tally.redeals, 300);
  EXPECT_GT(tally.questions, 100);
  RecordProperty("wins", tally.wins);
  RecordProperty("commands", commands);
}

}  // namespace
}  // namespace duchess
