// The window's keyboard queue: its fifteen places, and the hand-over to the next program.
#include "../key_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

Key character(char c) {
  return Key{.character = static_cast<std::uint8_t>(c)};
}

std::vector<KeyQueue::Entry> drain(KeyQueue& queue) {
  std::vector<KeyQueue::Entry> entries;
  while (std::optional<KeyQueue::Entry> entry = queue.pop()) entries.push_back(*entry);
  return entries;
}

TEST(KeyQueue, HoldsFifteenKeysAndRefusesTheSixteenthUntilOneIsTaken) {
  KeyQueue queue;
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(queue.push_key(character(static_cast<char>('a' + i))));
  EXPECT_FALSE(queue.push_key(character('z')));
  queue.push_snapshot();  // a snapshot request is no key and still goes in
  EXPECT_TRUE(queue.push_key(Key{.request = HostRequest::Undo}));  // nor is a request to the host
  EXPECT_TRUE(queue.push_key(Key{.host_key = HostKey::Hint}));     // nor a key of its comforts
  const Key click{.gesture =
                      Gesture{.kind = Gesture::Kind::Click, .x = 1, .y = 1, .to_x = 1, .to_y = 1}};
  EXPECT_FALSE(queue.push_key(click));  // a gesture takes a key's place
  ASSERT_EQ(queue.pop()->key.character, 'a');
  EXPECT_TRUE(queue.push_key(character('z')));
  EXPECT_FALSE(queue.push_key(character('!')));

  const std::vector<KeyQueue::Entry> rest = drain(queue);
  ASSERT_EQ(rest.size(), 18u);
  EXPECT_EQ(rest[13].key.character, 'o');
  EXPECT_TRUE(rest[14].snapshot);
  EXPECT_EQ(rest[15].key.request, HostRequest::Undo);
  EXPECT_EQ(rest[16].key.host_key, HostKey::Hint);
  EXPECT_EQ(rest[17].key.character, 'z');
}

TEST(KeyQueue, HandsItsKeysAndSnapshotRequestsOverInOrder) {
  KeyQueue queue;
  queue.push_key(character('b'));
  queue.push_snapshot();
  queue.push_key(Key{.scan_code = 72});                  // up arrow
  queue.push_key(Key{.character = 0xE9});                // the PC's é
  queue.push_key(Key{.character = 0, .scan_code = 15});  // Shift+Tab
  queue.push_key(Key{.request = HostRequest::Undo});
  queue.push_key(Key{.request = HostRequest::Redo});
  queue.push_key(Key{.request = HostRequest::Help});
  for (const HostKey host_key : {HostKey::Hint, HostKey::BackToWinnable, HostKey::ToggleVerdict,
                                 HostKey::Statistics, HostKey::Verdict})
    queue.push_key(Key{.host_key = host_key});
  const std::string text = queue.carried();
  EXPECT_EQ(text, "6200,snap,0048,e900,000f,undo,redo,help,hint,back,toggle,stats,verdict");
  KeyQueue next = KeyQueue::from_carried(text);
  EXPECT_EQ(drain(next), drain(queue));
  EXPECT_EQ(KeyQueue().carried(), "");
}

// A gesture was aimed at the picture it was made on: the next program does not get it.
TEST(KeyQueue, LeavesGesturesBehind) {
  const Key drag{.gesture =
                     Gesture{.kind = Gesture::Kind::Drag, .x = 1, .y = 2, .to_x = 3, .to_y = 4}};
  KeyQueue queue;
  queue.push_key(drag);
  queue.push_key(character('b'));
  queue.push_key(drag);
  queue.push_key(character('c'));
  queue.push_key(drag);
  EXPECT_EQ(queue.carried(), "6200,6300");
}

TEST(KeyQueue, TakesOverOnlyWellFormedEntriesAndAtMostFifteenKeys) {
  KeyQueue odd = KeyQueue::from_carried(",6200,,62,620000,zz00,snapshot,+620,click 1 2,7900,");
  const std::vector<KeyQueue::Entry> kept = drain(odd);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].key.character, 'b');
  EXPECT_EQ(kept[1].key.character, 'y');

  std::string many;
  for (int i = 0; i < 20; ++i) many += "6100,";
  KeyQueue full = KeyQueue::from_carried(many);
  EXPECT_EQ(drain(full).size(), KeyQueue::kCapacity);
}

}  // namespace
}  // namespace platform
