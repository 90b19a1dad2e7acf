// The window's keyboard queue and the text in which it is handed to the next program.
#include "key_queue.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace platform {
namespace {

// Has four characters like a key's entry, but s, n and p are no hex digits, so the two cannot be
// confused.
constexpr std::string_view kSnapshotEntry = "snap";

// The keys of the host as the carried text names them.
struct HostEntry {
  std::string_view name;
  HostRequest request;
  std::optional<HostKey> host_key;
};
// from_carried looks an entry up here before trying it as hex, so a name of four characters needs
// one that is no hex digit: "back" has its k, while a name like "face" would swallow the key with
// character FA and scan code CE.
constexpr std::array<HostEntry, 8> kHostEntries = {{
    {"undo", HostRequest::Undo, std::nullopt},
    {"redo", HostRequest::Redo, std::nullopt},
    {"help", HostRequest::Help, std::nullopt},
    {"hint", HostRequest::None, HostKey::Hint},
    {"back", HostRequest::None, HostKey::BackToWinnable},
    {"toggle", HostRequest::None, HostKey::ToggleVerdict},
    {"stats", HostRequest::None, HostKey::Statistics},
    {"verdict", HostRequest::None, HostKey::Verdict},
}};

// Both fields must match, since the entries with HostRequest::None differ only in their host_key.
std::string_view host_entry_name(const Key& key) {
  for (const HostEntry& entry : kHostEntries)
    if (entry.request == key.request && entry.host_key == key.host_key) return entry.name;
  return {};
}

// Reads exactly four hex digits, the character's byte first: "6200" is character 0x62 with scan
// code 0, "0048" character 0 with scan code 0x48. The parse stops at the first character that is
// no hex digit, so the check of `end` is what refuses "62g0".
std::optional<Key> read_key_entry(std::string_view entry) {
  unsigned value = 0;
  if (entry.size() != 4) return std::nullopt;
  const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value, 16);
  if (error != std::errc{} || end != entry.data() + entry.size()) return std::nullopt;
  Key key{.character = static_cast<std::uint8_t>(value >> 8),
          .scan_code = static_cast<std::uint8_t>(value & 0xFF)};
  return key;
}

}  // namespace

bool KeyQueue::push_key(const Key& key) {
  // A key of the host is no key of the PC's and is never refused.
  if (key.for_host()) {
    entries_.push_back(Entry{.key = key});
    return true;
  }
  // Only entries that take a key's place are counted in keys_, so entries_ itself may grow longer
  // than kCapacity.
  if (keys_ >= kCapacity) return false;
  entries_.push_back(Entry{.key = key});
  ++keys_;
  return true;
}

void KeyQueue::push_snapshot() {
  entries_.push_back(Entry{.key = Key{}, .snapshot = true});
}

std::optional<KeyQueue::Entry> KeyQueue::pop() {
  if (entries_.empty()) return std::nullopt;
  const Entry entry = entries_.front();
  entries_.pop_front();
  // Must mirror what push_key counts: lowering keys_ for a host key or a snapshot could take it
  // below zero, where the unsigned count wraps and push_key refuses keys.
  if (!entry.snapshot && !entry.key.for_host()) --keys_;
  return entry;
}

std::string KeyQueue::carried() const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (const Entry& entry : entries_) {
    // A gesture was aimed at the picture it was made on; the next program shows another.
    if (entry.key.gesture) continue;
    // Comes after gestures are skipped, so a gesture leaves no empty entry behind.
    if (!text.empty()) text += ',';
    if (entry.snapshot || entry.key.for_host()) {
      text += entry.snapshot ? kSnapshotEntry : host_entry_name(entry.key);
      continue;
    }
    for (const std::uint8_t byte : {entry.key.character, entry.key.scan_code}) {
      text += kHex[byte >> 4];
      text += kHex[byte & 15];
    }
  }
  return text;
}

KeyQueue KeyQueue::from_carried(std::string_view text) {
  KeyQueue queue;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view entry = text.substr(0, comma);
    // Without a comma, `entry` was already the whole rest, and emptying `text` ends the loop.
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    const auto host = std::find_if(kHostEntries.begin(), kHostEntries.end(),
                                   [&](const HostEntry& known) { return known.name == entry; });
    if (entry == kSnapshotEntry) {
      queue.push_snapshot();
    } else if (host != kHostEntries.end()) {
      Key key;
      key.request = host->request;
      key.host_key = host->host_key;
      queue.push_key(key);
    } else if (const std::optional<Key> key = read_key_entry(entry)) {
      // push_key applies the capacity here too: a sixteenth key in the text is dropped, while host
      // keys and snapshots after it still get in.
      queue.push_key(*key);
    }
  }
  return queue;
}

}  // namespace platform
