// The texts of Monte Carlo's four complaints about a mark.
#include "monte_messages.h"

#include "monte_rules.h"

namespace monte {

shell::MessageLines message_lines(Integer code) {
  switch (code) {
    case kNotEqual:
      return {"The two cards marked", "are not equal."};
    case kNotAdjacent:
      return {"The two cards marked", "are not adjacent."};
    case kAlreadySelected:
      return {"You have already", "selected that card."};
    case kNoCardToMark:
      return {"There are no cards", "here to mark."};
    default:
      return {};
  }
}

}  // namespace monte
