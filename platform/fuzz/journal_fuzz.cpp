// Fuzzes the journal's reader: any file is read in finite steps, every entry it accepts is one
// the journal could have written, which reads back the same, and a line changed anywhere in what
// it accepted fails its check.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_machine.h"
#include "journal/journal_format.h"

namespace journal = platform::journal;

namespace {

// Every entry read back is one encode() writes and decode() reads again, and runs only repeat
// lines that are there.
void require_entries_as_written(const journal::Parsed& parsed) {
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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Read as its own program's journal (its first line the header), as a replay for a bug
  // report reads it, and as another program's.
  const std::string header = text.substr(0, text.find('\n'));
  const journal::Parsed parsed = journal::parse(text, header);
  fuzz::require(parsed.header_matches == (text.find('\n') != std::string::npos));
  fuzz::require(!journal::parse(text, header + "x").header_matches);
  fuzz::require(!parsed.damaged || !parsed.complete);
  fuzz::require(parsed.length <= text.size());
  require_entries_as_written(parsed);

  // The lines after the first as the journal would write them, each with its check: the reader
  // gets past the checks to the entries, and what it accepts fails once any byte of it changes.
  if (!parsed.header_matches) return 0;
  std::string sealed = header + "\n";
  journal::Seal(header).add(text.substr(header.size() + 1), sealed);
  const journal::Parsed checked = journal::parse(sealed, header);
  require_entries_as_written(checked);
  fuzz::require(checked.length <= sealed.size());
  if (checked.length > header.size() + 1) {
    const std::size_t at = header.size() + 1 + size % (checked.length - header.size() - 1);
    std::string changed = sealed;
    changed[at] = static_cast<char>(changed[at] ^ (1 + (size & 0x7f)));
    std::size_t line = 0;
    for (std::size_t i = header.size() + 1; i < at; ++i) line += sealed[i] == '\n';
    const journal::Parsed damaged = journal::parse(changed, header);
    fuzz::require(damaged.entries.size() <= line);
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
