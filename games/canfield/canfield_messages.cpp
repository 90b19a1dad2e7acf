// The texts of Canfield's ten complaints.
#include "canfield_messages.h"

namespace canfield {
namespace {

// Turns a refusal code into two short lines. Most texts are fixed, but the ones about ranks look
// up the cards in the table, so the table must still be as it was at the refusal. one_on_other
// joins two rank names for both complaints about cards that do not follow each other.
Text one_on_other(std::string_view moved, std::string_view target) {
  Text line(moved);
  line += " on ";
  line += target;
  line += ".";
  return line;
}

}  // namespace

shell::MessageLines message_lines(Integer code, const CanfieldTable& table,
                                  const shell::RankWords& rank_names) {
  switch (code) {
    case kNoMoreCards:
      return {"There are", "no more cards."};
    case kAlreadyHolding:
      return {"You are already", "holding a card."};
    case kStillHolding:
      return {"You are still", "holding a card."};
    case kNothingToDrop:
      return {"You don't have", "a card to drop."};
    case kNotOnThisPile:
      return {"You can't put", "cards here."};
    case kNoCardsHere:
      return {"There are no", "cards here."};
    case kNotStartingRank:
      return {"The foundations", "are the " + Text(rank_names[table.base_rank]) + "."};
    case kNotNextOnFoundation: {
      // Nothing is held for this play: the card is the last one under the cursor, set against the
      // top of its own suit's foundation.
      const Integer card = last_card(table, table.cursor_pile);
      return {"You can't put", one_on_other(rank_names[rank_of(card)],
                                            rank_names[foundation_top(table, suit_of(card))])};
    }
    case kNotOneBelow: {
      // Here the moved card is the held one, and the cursor's pile is the target.
      const Integer target = last_card(table, table.cursor_pile);
      return {"You can't put",
              one_on_other(rank_names[table.held_rank], rank_names[rank_of(target)])};
    }
    case kNotAlternating:
      return {"You must", "alternate colors."};
    default:
      // A code without a text gives empty lines.
      return {};
  }
}

}  // namespace canfield
