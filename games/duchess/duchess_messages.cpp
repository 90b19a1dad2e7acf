// The texts of Grand Duchess's four complaints.
#include "duchess_messages.h"

#include "duchess_rules.h"

namespace duchess {

// Turns the refusal codes set by the rules into text, one string for each line of the complaint;
// an unlisted code, 0 included, gives an empty result.
shell::MessageLines message_lines(Integer code) {
  switch (code) {
    case kNoCardsHere:
      return {"There are", "no cards here."};
    case kRedealOnlyAfterScavenging:
      return {"Redeal only", "after 'scavenging'."};
    case kNoMoreRedeals:
      return {"There are no more", "cards and you only", "get three redeals."};
    case kWillNotPlay:
      return {"That card", "will not play"};
    default:
      return {};
  }
}

}  // namespace duchess
