// PICKLIST, the launcher's menu: draws the list on the text screen and returns the entry chosen.
#pragma once

#include <vector>

#include "cardkit.h"

namespace launcher {

// title: written on row 1 from column 13. names: the entry texts, entry 1 at index 0.
// choice: set to the entry chosen. Leaves the colours at yellow on blue and the menu on screen.
void PICKLIST(const Text& title, const std::vector<Text>& names, Integer& choice);

}  // namespace launcher
