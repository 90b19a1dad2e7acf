// GOLF.EXE end to end on known decks: the deal, every complaint, plays, the cursor, a won game,
// returning to the game, and thousands of random keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "card_reader.h"
#include "headless_run.h"
#include "known_deck.h"
#include "random_keys.h"

namespace {

using known_deck::DeckPlan;

// Plays GOLF.EXE with scripted keys on chosen decks and checks the events, text and pixels that
// come back. A test lays out a deck, often by naming only the cards that matter, and GolfRun::run
// turns it into the random numbers that make the program's shuffle produce it. The scripts open
// with n, the answer to the instructions question, and marks such as <snap deal> take named
// snapshots on the way. The helpers below tie a column and depth to a screen place and to a deck
// position, so that a card read from the screen can be compared with the deck.
constexpr std::uint32_t kCardColour = 3;  // COLB
// Left edge of a column's cards: 14 for column 1, 254 for column 7. Cards are 34 pixels wide, so
// the step of 40 leaves 6 blank between columns.
int column_x(int c) {
  return 40 * c - 26;
}
// Top edge of the card at a depth: 15 for depth 1, 95 for depth 5. A card is 28 rows high and the
// step is 20, so a covered card shows its upper 20 rows.
int row_y(int d) {
  return 20 * d - 5;
}
// Deck position, counted from 1, of a card dealt row by row: column 1 at depth 5 gives 7 * 4 + 1 =
// 29, and column 7 at depth 5 gives 35, the last before the foundation's 36. Indexing a deck
// vector needs one less.
int position(int column, int depth) {
  return 7 * (depth - 1) + column;
}
constexpr int kFoundationX = 134, kFoundationY = 142;

// The column whose cursor box holds lit pixels, or 0 for none, -1 for more than one.
int cursor_column(const e2e::Snapshot& s) {
  // Zero stands for none yet, so the first lit column stores its number and a second turns it into
  // -1. A third finds -1, which is not zero either, and leaves it there.
  int found = 0;
  for (int c = 1; c <= 7; ++c) {
    bool lit = false;
    // The box ends at row 14, just above the first card's top at 15, so pixels of the cards cannot
    // pass for a cursor.
    for (int y = 8; y <= 14; ++y) {
      for (int x = column_x(c) + 13; x <= column_x(c) + 20; ++x) lit = lit || s.pixel(x, y) != 0;
    }
    if (lit) found = found == 0 ? c : -1;
  }
  return found;
}

// Reads the number in the four characters from text column 11; rows 20, 21 and 22 hold the played,
// in hand and score counts. stoi skips leading blanks and stops after the digits, so " 16 " gives
// 16, while a field without digits throws and fails the test.
int count_at(const e2e::Snapshot& s, int row) {
  return std::stoi(s.text_at(row, 11, 4));
}

// Gives each test its own game directory. Runs within one test share that directory, which lets a
// test compare two scripts under the same set-up.
class GolfRun : public testing::Test {
 protected:
  // Both files must be in place before the program starts. The glyph file comes from card_reader,
  // the same helper that later recognises the cards on the screen, and COLB goes with kCardColour.
  GolfRun() {
    dir_.write("VIDEOCFG.DAT", "COLB\r\n");
    dir_.write("GLYPHSET.DAT", card_reader::glyph_file());
  }
  // The deck holds card codes in dealing order, with deck[0] at position 1. A code is 100 times
  // the suit plus the rank, so 413 is a king.
  e2e::Run run(const std::string& keys, const std::vector<std::int16_t>& deck) {
    return dir_.run("GOLF.EXE", {.keys = keys, .random = known_deck::shuffle_numbers(deck)});
  }
  e2e::GameDirectory dir_;
};

TEST_F(GolfRun, TheDealLaysTheDeckOutRowByRow) {
  const std::vector<std::int16_t> deck = known_deck::mixed_deck(5);
  const e2e::Run result = run("n<snap deal>", deck);
  const e2e::Snapshot deal = result.snapshot("deal");
  for (int d = 1; d <= 5; ++d) {
    for (int c = 1; c <= 7; ++c) {
      EXPECT_EQ(card_reader::read_card(deal, column_x(c), row_y(d), kCardColour),
                deck[position(c, d) - 1])
          << "column " << c << " depth " << d;
    }
  }
  // Index 35 is deck position 36, the card turned onto the foundation after the 35 column cards.
  EXPECT_EQ(card_reader::read_card(deal, kFoundationX, kFoundationY, kCardColour), deck[35]);
  // The bottom cards show whole: their last row is the card's colour.
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(deal.pixel(column_x(c) + 1, row_y(5) + 27), kCardColour);
  EXPECT_EQ(cursor_column(deal), 1);

  EXPECT_EQ(deal.text_at(18, 2, 14), "GOLF Solitaire");
  // The dealt foundation card already counts as played: 1 played, 16 in hand and 35 in the columns
  // make up the 52 cards.
  EXPECT_EQ(deal.text_at(20, 2, 13), "Played... 1  ");
  EXPECT_EQ(deal.text_at(21, 2, 13), "In hand.. 16 ");
  EXPECT_EQ(deal.text_at(22, 2, 13), "Score.... 35 ");
  EXPECT_EQ(deal.text_at(18, 25, 11), "\u2190 Move left");
  EXPECT_EQ(deal.text_at(19, 25, 12), "\u2192 Move right");
  EXPECT_EQ(deal.text_at(20, 25, 12), "F Foundation");
  EXPECT_EQ(deal.text_at(21, 25, 11), "N Next card");
  EXPECT_EQ(deal.text_at(22, 25, 6), "Q Quit");
  // The counts are also checked as events of their own, written at text column 11 with a blank on
  // either side of the number.
  EXPECT_TRUE(result.has_event(R"(text 20 11 " 1 ")"));
  EXPECT_TRUE(result.has_event(R"(text 21 11 " 16 ")"));

  // Frame, dividers and the foundation's frame in colour 1.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{3, 6},
                                                             {297, 6},
                                                             {3, 178},
                                                             {297, 178},
                                                             {150, 6},
                                                             {3, 100},
                                                             {297, 100},
                                                             {4, 132},
                                                             {296, 132},
                                                             {60, 132},
                                                             {4, 148},
                                                             {123, 148},
                                                             {124, 160},
                                                             {178, 160},
                                                             {150, 178}}) {
    EXPECT_EQ(deal.pixel(x, y), 1u) << x << "," << y;
  }
  // Here the divider along row 148 meets the left side of the foundation's frame; inside the frame
  // the same row must be dark.
  EXPECT_EQ(deal.pixel(124, 148), 1u);
  EXPECT_EQ(deal.pixel(150, 148), 0u) << "the title's divider ends at the foundation frame";
}

// One refused command with the two message lines it must show. The last character of keys has to
// be the refused command itself, because the test splits off exactly one character; "<right>f"
// qualifies, a script ending in "<down>" would not.
struct MessageCase {
  const char* name;
  DeckPlan plan;
  std::string keys;  // after the instructions answer, up to the refused command
  std::string first, second;
};

std::string repeated(const std::string& keys, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += keys;
  return all;
}

MessageCase message_case(const char* name, DeckPlan plan, std::string keys, std::string first,
                         std::string second) {
  return {name, std::move(plan), std::move(keys), std::move(first), std::move(second)};
}

// Joins GolfRun's directory and run() to the table of cases below.
class GolfMessage : public GolfRun, public testing::WithParamInterface<MessageCase> {};

// Snapshots on both sides of the refused key frame the check. The events between must hold the two
// message lines in order and then the tone, and the second snapshot must match the first, which
// shows that the message was taken away and whatever it covered restored.
TEST_P(GolfMessage, ShowsForTwoSecondsWithATone) {
  const MessageCase& c = GetParam();
  const std::string refused_key = c.keys.substr(c.keys.size() - 1);
  const e2e::Run result = run(std::string(1, 'n').append(c.keys, 0, c.keys.size() - 1) +
                                  "<snap before>" + refused_key + "<snap after>",
                              c.plan.cards());
  // The searches below start from this event, so an earlier message or tone cannot satisfy them.
  // Without it they would have no valid start, hence the ASSERT.
  const int before = result.find_event("snap before");
  ASSERT_GE(before, 0);
  const int first = result.find_event("text 6 10 \"" + c.first + "\"", before);
  const int second = result.find_event("text 7 10 \"" + c.second + "\"", before);
  const int tone = result.find_event("tone 500 0.2", before);
  ASSERT_GT(first, before);
  EXPECT_EQ(second, first + 1);
  EXPECT_GT(tone, second);
  // Refused, yet the counts are written again; the screen is as it was.
  bool rewritten = false;
  // The search starts at the tone, so the counts written at the deal or by earlier plays do not
  // count as the rewrite.
  for (std::size_t i = static_cast<std::size_t>(tone); i < result.events.size(); ++i) {
    // With position 0, rfind can match only at the start of the event, which makes this a prefix
    // test: a score write of whatever value is accepted.
    rewritten = rewritten || result.events[i].rfind("text 22 11 ", 0) == 0;
  }
  EXPECT_TRUE(rewritten);
  EXPECT_EQ(result.snapshot("after").pixels, result.snapshot("before").pixels);
}

// Each plan fixes the foundation's card at position 36 and the cards that matter. For
// no_more_cards sixteen n keys empty the hand and the seventeenth is refused. For empty_column the
// foundation's 5 takes 6, 7, 8, 9 and 10, so five plays clear column 1 and the sixth f finds
// nothing. For jacks_on_sevens the cursor first steps to column 2, where the jack lies.
INSTANTIATE_TEST_SUITE_P(
    Golf, GolfMessage,
    testing::Values(
        message_case("no_more_cards", DeckPlan(), repeated("n", 17), "There are", "no more cards."),
        message_case("king_refuses_a_queen", DeckPlan().at(36, 413).at(position(1, 5), 112), "f",
                     "You can't put", "cards on a king."),
        message_case("ace_takes_only_a_two", DeckPlan().at(36, 101).at(position(1, 5), 313), "f",
                     "You can only put", "a two on an ace."),
        message_case("empty_column",
                     DeckPlan()
                         .at(36, 105)
                         .at(position(1, 5), 106)
                         .at(position(1, 4), 107)
                         .at(position(1, 3), 108)
                         .at(position(1, 2), 109)
                         .at(position(1, 1), 110),
                     "ffffff", "There are", "no cards here."),
        message_case("sevens_on_nines", DeckPlan().at(36, 109).at(position(1, 5), 307), "f",
                     " You can't put", " sevens on nines."),
        message_case("jacks_on_sevens", DeckPlan().at(36, 207).at(position(2, 5), 311), "<right>f",
                     " You can't put", " jacks on sevens.")),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GolfRun, AHandEmptiedBySixteenTurnsReadsZero) {
  // Of these seventeen n keys the first answers the instructions question, which leaves sixteen to
  // turn the whole hand and none to be refused.
  const e2e::Run result = run(repeated("n", 17) + "<snap empty>", known_deck::mixed_deck(3));
  const e2e::Snapshot empty = result.snapshot("empty");
  EXPECT_EQ(count_at(empty, 21), 0);
  // One card from the deal plus sixteen turned. The last of them is deck position 52, index 51.
  EXPECT_EQ(count_at(empty, 20), 17);
  EXPECT_EQ(card_reader::read_card(empty, kFoundationX, kFoundationY, kCardColour),
            known_deck::mixed_deck(3)[51]);
}

// The column is played from the bottom up: 106, 207, 308, 409 and 110 go one after another on the
// 5, each one rank higher than the last.
TEST_F(GolfRun, APlayRedrawsTheCardAboveWholeAndAnEmptiedColumnStaysBlank) {
  const DeckPlan plan = DeckPlan()
                            .at(36, 105)
                            .at(position(1, 5), 106)
                            .at(position(1, 4), 207)
                            .at(position(1, 3), 308)
                            .at(position(1, 2), 409)
                            .at(position(1, 1), 110);
  const e2e::Run result = run("nf<snap one>ffff<snap all>", plan.cards());
  const e2e::Snapshot one = result.snapshot("one");
  EXPECT_EQ(card_reader::read_card(one, kFoundationX, kFoundationY, kCardColour), 106);
  EXPECT_EQ(card_reader::read_card(one, column_x(1), row_y(4), kCardColour), 207);
  const int x = column_x(1);
  // These are rows 95 to 102, the lower part of the depth 4 card, which the played card used to
  // cover. They must now be filled in the card's colour.
  for (int y = row_y(4) + 20; y <= row_y(4) + 27; ++y) {
    for (int dx = 0; dx <= 33; ++dx) ASSERT_EQ(one.pixel(x + dx, y), kCardColour) << dx << "," << y;
  }
  // Rows 103 to 122 belonged to the played card alone, so nothing may be left there.
  for (int y = row_y(4) + 28; y <= row_y(5) + 27; ++y) {
    for (int dx = 0; dx <= 33; ++dx) ASSERT_EQ(one.pixel(x + dx, y), 0u) << dx << "," << y;
  }
  EXPECT_EQ(count_at(one, 20), 2);
  EXPECT_EQ(count_at(one, 21), 16);
  EXPECT_EQ(count_at(one, 22), 34);

  const e2e::Snapshot all = result.snapshot("all");
  EXPECT_EQ(card_reader::read_card(all, kFoundationX, kFoundationY, kCardColour), 110);
  for (int y = row_y(1); y <= row_y(5) + 27; ++y) {
    for (int dx = 0; dx <= 33; ++dx) ASSERT_EQ(all.pixel(x + dx, y), 0u) << dx << "," << y;
  }
  // Five plays from 35 leave 30; the other six columns are untouched.
  EXPECT_EQ(count_at(all, 22), 30);
}

TEST_F(GolfRun, AKingGoesOnAQueenAndThenOnlyTheHandMoves) {
  const DeckPlan plan =
      DeckPlan().at(36, 112).at(position(1, 5), 213).at(position(2, 5), 311).at(37, 304);
  // The king goes on the queen, then the jack in column 2 is refused although the cursor reached
  // it. A turn from the hand has no rank to match, so n still puts the 4 on the king.
  const e2e::Run result = run("nf<right><snap king>f<snap refused>n<snap turned>", plan.cards());
  EXPECT_EQ(
      card_reader::read_card(result.snapshot("king"), kFoundationX, kFoundationY, kCardColour),
      213);
  EXPECT_TRUE(result.has_event(R"(text 7 10 "cards on a king.")"));
  EXPECT_EQ(result.snapshot("refused").pixels, result.snapshot("king").pixels);
  EXPECT_EQ(
      card_reader::read_card(result.snapshot("turned"), kFoundationX, kFoundationY, kCardColour),
      304);
}

TEST_F(GolfRun, AnAceGoesOnATwoAndThenOnlyATwo) {
  const DeckPlan plan = DeckPlan()
                            .at(36, 102)
                            .at(position(1, 5), 401)
                            .at(position(2, 5), 303)
                            .at(position(3, 5), 202);
  // The ace goes on the foundation's 2, the 3 in column 2 is refused, and the 2 in column 3 is
  // taken. A 2 is the only rank next to an ace, since a king does not follow it.
  const e2e::Run result = run("nf<right>f<right><snap two>f<snap played>", plan.cards());
  EXPECT_TRUE(result.has_event(R"(text 7 10 "a two on an ace.")"));
  EXPECT_EQ(card_reader::read_card(result.snapshot("two"), kFoundationX, kFoundationY, kCardColour),
            401);
  EXPECT_EQ(
      card_reader::read_card(result.snapshot("played"), kFoundationX, kFoundationY, kCardColour),
      202);
}

TEST_F(GolfRun, TheCursorWrapsRoundAndLeavesTheCountsAlone) {
  const std::vector<std::int16_t> deck = known_deck::mixed_deck(9);
  // Left from column 1 lands on 7, right returns to 1 and right again gives 2. The keys after that
  // have no meaning in the game and must leave the picture alone.
  const e2e::Run arrows =
      run("n<snap one><left><snap seven><right><snap back><right><snap two>"
          "<up>8x<enter><esc><snap still>",
          deck);
  EXPECT_EQ(cursor_column(arrows.snapshot("one")), 1);
  EXPECT_EQ(cursor_column(arrows.snapshot("seven")), 7);
  EXPECT_EQ(cursor_column(arrows.snapshot("two")), 2);
  EXPECT_EQ(arrows.snapshot("back").pixels, arrows.snapshot("one").pixels)
      << "drawing by exclusive-or leaves nothing behind";
  EXPECT_EQ(arrows.snapshot("still").pixels, arrows.snapshot("two").pixels);
  const int from = arrows.find_event("snap one"), to = arrows.find_event("snap still");
  // Between the two marks no text may be written at all: neither a cursor move nor an ignored key
  // reaches the refresh that writes the counts.
  for (int i = from; i < to; ++i) {
    EXPECT_NE(arrows.events[static_cast<std::size_t>(i)].rfind("text ", 0), 0u)
        << arrows.events[static_cast<std::size_t>(i)];
  }

  // The digits 4 and 6 act as left and right: 4 goes from column 1 to 7, then 66 goes by way of 1
  // to 2.
  const e2e::Run digits = run("n4<snap seven>66<snap two>", deck);
  EXPECT_EQ(digits.snapshot("seven").pixels, arrows.snapshot("seven").pixels);
  EXPECT_EQ(digits.snapshot("two").pixels, arrows.snapshot("two").pixels);

  // Seven steps right pass every column once and end on column 1 again.
  const e2e::Run round =
      run(std::string(1, 'n').append(repeated("<right>", 7)) + "<snap round>", deck);
  EXPECT_EQ(round.snapshot("round").pixels, arrows.snapshot("one").pixels);
}

TEST_F(GolfRun, EveryFoundationKeyPlaysAndBothCasesTurn) {
  const DeckPlan plan = DeckPlan().at(36, 105).at(position(1, 5), 106);
  // The reference uses f and N and the other runs use n, so equal pictures cover both cases of the
  // turn key as well as each foundation key.
  const e2e::Run reference = run("nf<snap played>N<snap turned>", plan.cards());
  for (const std::string key : {"F", "2", "<down>"}) {
    const e2e::Run other = run("n" + key + "<snap played>n<snap turned>", plan.cards());
    EXPECT_EQ(other.snapshot("played").pixels, reference.snapshot("played").pixels) << key;
    EXPECT_EQ(other.snapshot("turned").pixels, reference.snapshot("turned").pixels) << key;
  }
  // Equal pictures alone would also result if every run refused its keys. These counts show that
  // the reference did play a card and turn one.
  EXPECT_EQ(count_at(reference.snapshot("played"), 22), 34);
  EXPECT_EQ(count_at(reference.snapshot("turned"), 21), 15);
}

// A deck that is won by playing every column from the foot up, left to right: twice the ranks
// two to king, each time followed by turning an ace from the hand, then two to queen.
struct WinningDeal {
  std::vector<std::int16_t> deck;
  std::string keys;
};

// Builds deck and keys in one loop so that they cannot drift apart; k numbers the plays from 0 to
// 34. Play 0 is 102 at column 1, depth 5; play 11 is 113 at column 3, depth 4; play 12 is 202 just
// above it; play 34 is 312 at column 7, depth 1.
WinningDeal winning_deal() {
  DeckPlan plan;
  std::string keys;
  for (int k = 0; k < 35; ++k) {
    const int run = k / 12, rank = 2 + k % 12;
    plan.at(position(k / 5 + 1, 5 - k % 5), static_cast<std::int16_t>(100 * (run + 1) + rank));
    // A column is used up after five plays, so the cursor moves on before plays 5, 10 and so on up
    // to 30.
    if (k > 0 && k % 5 == 0) keys += "<right>";
    keys += "f";
    // Plays 11 and 23 put a king on the foundation, which takes nothing more. The turned ace opens
    // the next run, which starts with a 2.
    if (k == 11 || k == 23) keys += "n";
  }
  // Position 36 is the ace under the first run; 37 and 38 are the aces turned after the two kings.
  plan.at(36, 401).at(37, 101).at(38, 201);
  return {plan.cards(), keys};
}

TEST_F(GolfRun, ClearingTheColumnsWinsWithCardsLeftInTheHand) {
  const WinningDeal win = winning_deal();
  // The script has no q: clearing the last column brings up the menu by itself, and r then asks to
  // go back.
  const e2e::Run result = run("n" + win.keys + "<snap menu>r<snap again>", win.deck);
  const int last_key = result.find_event("snap menu") - 1;
  const int won = result.find_event(R"(text 6 15 "You won!!")");
  ASSERT_GE(won, 0);
  EXPECT_LT(won, last_key);
  // The win message stands alone until the menu replaces it.
  EXPECT_EQ(result.events[static_cast<std::size_t>(won + 1)], R"(text 5 11 "S Again/same cards")");
  const e2e::Snapshot menu = result.snapshot("menu");
  EXPECT_EQ(count_at(menu, 22), 0);
  // Two of the sixteen hand cards were turned, leaving 14. Played is the dealt card, 35 plays and
  // 2 turns, or 38, and 38 + 14 makes 52.
  EXPECT_EQ(count_at(menu, 21), 14);
  EXPECT_EQ(count_at(menu, 20), 38);
  EXPECT_EQ(menu.text_at(8, 11, 16), "R Return to game");
  EXPECT_EQ(menu.text_at(6, 11, 17), "N Again/new cards") << "the win message is gone";
  // Back to the game: the refresh finds the score still 0 and shows the win again.
  EXPECT_GT(result.find_event(R"(text 6 15 "You won!!")", won + 1), won);
  EXPECT_EQ(result.snapshot("again").pixels, menu.pixels);
}

TEST_F(GolfRun, ReturnToGameKeepsEveryPartOfTheState) {
  const WinningDeal win = winning_deal();
  // Halfway through: a turned hand card, emptied columns, the cursor on column 3.
  const std::string head = win.keys.substr(0, win.keys.find("<right>ff", 40));
  const std::string tail = win.keys.substr(head.size());
  // Both runs type the same game keys; the second only adds q and r in the middle. State lost on
  // the way through the menu would show at once in "after", or later in "end" once the tail is
  // played.
  const e2e::Run straight = run("n" + head + "<snap before>" + tail + "<snap end>", win.deck);
  const e2e::Run returned =
      run("n" + head + "<snap before>q<snap menu>r<snap after>" + tail + "<snap end>", win.deck);
  EXPECT_EQ(returned.snapshot("after").pixels, returned.snapshot("before").pixels);
  EXPECT_EQ(returned.snapshot("before").pixels, straight.snapshot("before").pixels);
  EXPECT_EQ(returned.snapshot("end").pixels, straight.snapshot("end").pixels);
  EXPECT_TRUE(returned.has_event(R"(text 6 15 "You won!!")"));
}

TEST_F(GolfRun, SameCardsDealsTheIdenticalTable) {
  const WinningDeal win = winning_deal();
  // Searching from offset 20 cuts the script after column 3: fifteen plays and one turn. Then q
  // opens the menu and s deals again, so counts, cursor and cards must all go back to their first
  // state.
  const e2e::Run result =
      run("n<snap first>" + win.keys.substr(0, win.keys.find("<right>", 20)) + "qs<snap second>",
          win.deck);
  EXPECT_EQ(result.snapshot("second").pixels, result.snapshot("first").pixels);
  EXPECT_EQ(result.snapshot("second").text, result.snapshot("first").text);
}

// Thousands of random keys over several deals of the real program: it keeps running, and what
// it shows stays consistent with itself.
TEST_F(GolfRun, SurvivesRandomKeysAndKeepsItsCountsConsistent) {
  // A play takes one card off the score and a turn takes one from the hand, so either count stays
  // or falls by one between two writes.
  const auto same_or_one_less = [](int before, int now) {
    return now == before || now == before - 1;
  };
  random_keys::play(
      dir_,
      {.program = "GOLF.EXE",
       .play_keys = {"<left>", "<right>", "f", "F", "2", "<down>", "n", "N", "4", "6", "<up>", "8",
                     "x", "<enter>", "<esc>", "<f1>"},
       .menu_every = 60,
       .seeds = {1, 2, 3},
       .least_deals = 3,
       // Between deals, the counts only move the way plays and turns move them.
       .counts = {{"text 21 11 \"", 16, same_or_one_less}, {"text 22 11 \"", 35, same_or_one_less}},
       // The last table on screen holds as many column cards as the score says, all different.
       .check_table = [](const e2e::Snapshot& final_table, const std::vector<int>&) {
         std::vector<int> cards = {
             card_reader::read_card(final_table, kFoundationX, kFoundationY, kCardColour)};
         int shown = 0;
         for (int c = 1; c <= 7; ++c) {
           for (int d = 1; d <= 5; ++d) {
             const int card =
                 card_reader::read_card(final_table, column_x(c), row_y(d), kCardColour);
             // Cards leave a column from the bottom only, so the first blank depth ends the
             // column.
             if (card == 0) break;
             cards.push_back(card);
             ++shown;
           }
         }
         EXPECT_EQ(shown, count_at(final_table, 22));
         // Sorting brings equal codes together for adjacent_find, and would bring a 0 to the
         // front. Blank column places are never stored, so a 0 there can only be the foundation's.
         std::sort(cards.begin(), cards.end());
         EXPECT_EQ(std::adjacent_find(cards.begin(), cards.end()), cards.end());
         EXPECT_NE(cards.front(), 0) << "the foundation shows a card";
       }});
}

}  // namespace
