// Fuzzes the journal's reader: any file is read in finite steps, and every entry it accepts is
// one the journal could have written, which reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_machine.h"
#include "journal/journal_format.h"

namespace journal = platform::journal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Read as its own program's journal (its first line the header), as a replay for a bug
  // report reads it, and as another program's.
  const std::string header = text.substr(0, text.find('\n'));
  const journal::Parsed parsed = journal::parse(text, header);
  fuzz::require(parsed.header_matches == (text.find('\n') != std::string::npos));
  fuzz::require(!journal::parse(text, header + "x").header_matches);
  fuzz::require(!parsed.damaged || !parsed.complete);
  std::size_t plain_run = 0;
  for (const journal::Entry& entry : parsed.entries) {
    const std::string line = journal::encode(entry);
    fuzz::require(line.find('\n') == std::string::npos);
    const std::optional<journal::Entry> again = journal::decode(line);
    fuzz::require(again && *again == entry);
    if (entry.kind == journal::Kind::Repeat) {
      fuzz::require(entry.extra >= 1 && static_cast<std::size_t>(entry.extra) <= plain_run);
      fuzz::require(entry.number >= 1 && entry.number <= journal::Folder::kLongestRun);
    }
    plain_run = entry.kind == journal::Kind::Repeat ? 0
                : journal::foldable(entry)          ? plain_run + 1
                                                    : 0;
  }
  // Each line on its own, too, whatever came before it.
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    if (const std::optional<journal::Entry> entry = journal::decode(text.substr(at, end - at))) {
      const std::optional<journal::Entry> again = journal::decode(journal::encode(*entry));
      fuzz::require(again && *again == *entry);
    }
    at = end + 1;
  }
  return 0;
}
