// Fuzzes the reader of data file items: any bytes, any number of items asked for.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files.h"
#include "fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int max_items = data[0] % 20;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::vector<std::string> items = platform::parse_items(text, max_items);
  fuzz::require(static_cast<int>(items.size()) <= max_items);
  std::size_t bytes = 0;
  for (const std::string& item : items) {
    fuzz::require(item.size() <= platform::kLongestItem);
    bytes += item.size();
  }
  fuzz::require(bytes <= text.size());
  // Asking for fewer items gives the first of them.
  if (max_items > 0) {
    const std::vector<std::string> fewer = platform::parse_items(text, max_items - 1);
    fuzz::require(fewer.size() == std::min(items.size(), std::size_t(max_items - 1)));
    for (std::size_t i = 0; i < fewer.size(); ++i) fuzz::require(fewer[i] == items[i]);
  }
  return 0;
}
