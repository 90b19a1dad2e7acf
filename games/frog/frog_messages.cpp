// The texts of Frog's seven complaints.
#include "frog_messages.h"

#include "frog_rules.h"

namespace frog {

// Maps each refusal code of the rules to two short lines of text, while any other value, including
// the 0 of an allowed command, reaches the default, so a new code needs its own case here.
shell::MessageLines message_lines(Integer code) {
  switch (code) {
    case kDoesNotPlay:
      return {"That card", "does not play."};
    case kAlreadyHolding:
      return {"You are already", "holding a card."};
    case kNothingToDrop:
      return {"You don't have", "a card to drop."};
    case kReserveNotPickedUp:
      return {"The reserve may", "not be picked up."};
    case kWastepilesNotPickedUp:
      return {"The wastepiles may", "not be picked up."};
    case kCannotPutHere:
      return {"You can't put", "cards here."};
    case kNoCardsHere:
      return {"There are", "no cards here."};
    default:
      return {};
  }
}

}  // namespace frog
