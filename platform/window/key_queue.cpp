// The window's keyboard queue and the text in which it is handed to the next program.
#include "key_queue.h"

#include <charconv>

namespace platform {
namespace {

constexpr std::string_view kSnapshotEntry = "snap";
constexpr std::string_view kUndoEntry = "undo";
constexpr std::string_view kRedoEntry = "redo";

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
  // A request to the host is no key of the PC's and is never refused.
  if (key.request != HostRequest::None) {
    entries_.push_back(Entry{.key = key});
    return true;
  }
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
  if (!entry.snapshot && entry.key.request == HostRequest::None) --keys_;
  return entry;
}

std::string KeyQueue::carried() const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (const Entry& entry : entries_) {
    // A gesture was aimed at the picture it was made on; the next program shows another.
    if (entry.key.gesture) continue;
    if (!text.empty()) text += ',';
    if (entry.snapshot || entry.key.request != HostRequest::None) {
      text += entry.snapshot                           ? kSnapshotEntry
              : entry.key.request == HostRequest::Undo ? kUndoEntry
                                                       : kRedoEntry;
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
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    if (entry == kSnapshotEntry) {
      queue.push_snapshot();
    } else if (entry == kUndoEntry || entry == kRedoEntry) {
      Key request;
      request.request = entry == kUndoEntry ? HostRequest::Undo : HostRequest::Redo;
      queue.push_key(request);
    } else if (const std::optional<Key> key = read_key_entry(entry)) {
      queue.push_key(*key);
    }
  }
  return queue;
}

}  // namespace platform
