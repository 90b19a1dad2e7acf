// The texts of Golf's five complaints.
#include "golf_messages.h"

namespace golf {

// Turns a refusal code into two lines of text, and an unlisted code into an empty result.
shell::MessageLines message_lines(Integer code, const GolfTable& table,
                                  const shell::RankWords& rank_names) {
  switch (code) {
    case kNoMoreCards:
      return {"There are", "no more cards."};
    case kNothingOnKing:
      return {"You can't put", "cards on a king."};
    case kOnlyTwoOnAce:
      return {"You can only put", "a two on an ace."};
    case kNoCardsHere:
      return {"There are", "no cards here."};
    case kRankNotNext: {
      const int column = table.cursor_column;
      // The pile is never empty here for a code from foundation_refusal(), which reports
      // kNoCardsHere before comparing ranks. The cursor must still be on the refused column, or
      // the wrong card is named.
      const Integer rank = rank_of(table.tableau[column][table.pile_count[column]]);
      Text second = " ";
      second += rank_names[rank];
      second += " on ";
      second += rank_names[table.foundation_rank];
      second += ".";
      return {" You can't put", second};
    }
    default:
      return {};
  }
}

}  // namespace golf
