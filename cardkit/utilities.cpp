// DELAY, EXIST, NOFILE and UPS: waits, the file test, the missing-file report, upper case.
#include "cardkit.h"

void DELAY(const Integer& seconds) {
  if (seconds <= 0) return;
  const double start = platform::clock_seconds();
  for (;;) {
    double elapsed = platform::clock_seconds() - start;
    // The clock starts again from 0 at midnight.
    if (elapsed < 0) elapsed += 86400.0;
    if (elapsed >= seconds) return;
  }
}

void EXIST(const Text& name, Integer& found) {
  found = platform::is_ordinary_file(name) ? kTrue : kFalse;
}

void NOFILE(const Text& name) {
  platform::locate(6, 11);
  platform::write_line(name);
  platform::locate(7, 11);
  platform::write_line("not found.");
  DELAY(2);
}

void UPS(Text& text) {
  for (auto at = text.rbegin(); at != text.rend(); ++at)
    if (*at >= 'a' && *at <= 'z') *at = static_cast<char>(*at - 32);
}
