// The information page: what the program is, its terms and where to turn.
#pragma once

namespace launcher {

// Shows the page until any key is pressed; the key is discarded.
void show_information_page();

}  // namespace launcher
