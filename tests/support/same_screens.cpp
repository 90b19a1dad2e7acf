// Two runs compared picture by picture and event by event, the gestures' own lines aside.
#include "same_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace same_screens {
namespace {

namespace fs = std::filesystem;

// Runs a program twice, once with gestures and once with keys, and reports differences through
// GoogleTest. expect_same compares exit statuses, snapshot names, the pictures both runs have, and
// last the event logs. Names come from the .png files in each run's output directory; the logs are
// first stripped of gesture lines and of texts above from_row, which counts from 1.
std::set<std::string> snapshot_names(const e2e::Run& run) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(run.out_dir)) {
    if (entry.path().extension() == ".png") names.insert(entry.path().stem().string());
  }
  return names;
}

bool is_gesture_line(const std::string& event) {
  for (const std::string_view word : {"click ", "dclick ", "rclick ", "drag "}) {
    if (event.rfind(word, 0) == 0) return true;
  }
  return false;
}

// A text event on a row above `from_row`: "text ROW COLUMN ...".
bool is_text_above(const std::string& event, int from_row) {
  if (event.rfind("text ", 0) != 0) return false;
  // stoi stops at the space after the row: "text 3 1 ..." gives 3, which is above row 4 but not
  // above row 3.
  return std::stoi(event.substr(5)) < from_row;
}

std::vector<std::string> effects(const e2e::Run& run, int from_row) {
  std::vector<std::string> kept;
  for (const std::string& event : run.events) {
    if (!is_gesture_line(event) && !is_text_above(event, from_row)) kept.push_back(event);
  }
  return kept;
}

void expect_same_picture(const e2e::Snapshot& gestures, const e2e::Snapshot& keys,
                         const std::string& name, int from_row) {
  // ASSERT leaves the function on unequal sizes, because the pixel loop below uses the size of
  // `keys` for both pictures.
  ASSERT_EQ(gestures.width, keys.width) << name;
  ASSERT_EQ(gestures.height, keys.height) << name;
  for (std::size_t row = static_cast<std::size_t>(from_row - 1); row < keys.text.size(); ++row) {
    EXPECT_EQ(gestures.text[row], keys.text[row]) << name << ", row " << row + 1;
    if (row < keys.attributes.size()) {
      EXPECT_EQ(gestures.attributes[row], keys.attributes[row]) << name << ", row " << row + 1;
    }
  }
  EXPECT_EQ(gestures.border, keys.border) << name;
  // The height is shared by 25 text rows: in a picture 200 high a row takes 8 pixels, so from_row
  // 2 starts at y = 8.
  const int row_height = keys.height / 25;
  int differing = 0;
  for (int y = (from_row - 1) * row_height; y < keys.height; ++y) {
    for (int x = 0; x < keys.width; ++x) differing += gestures.pixel(x, y) != keys.pixel(x, y);
  }
  EXPECT_EQ(differing, 0) << name << ": pixels that differ";
}

}  // namespace

void expect_same(const e2e::GameDirectory& dir, std::string_view program,
                 const e2e::RunOptions& with_gestures, const e2e::RunOptions& with_keys,
                 int from_row) {
  const e2e::Run gestures = dir.run(program, with_gestures);
  const e2e::Run keys = dir.run(program, with_keys);
  EXPECT_EQ(gestures.status, keys.status);
  const std::set<std::string> names = snapshot_names(keys);
  EXPECT_EQ(snapshot_names(gestures), names);
  for (const std::string& name : names) {
    // A name missing here has already failed the comparison above; skipping it lets the remaining
    // pictures still be compared.
    if (!gestures.has_snapshot(name)) continue;
    expect_same_picture(gestures.snapshot(name), keys.snapshot(name), name, from_row);
  }
  const std::vector<std::string> gesture_effects = effects(gestures, from_row);
  const std::vector<std::string> key_effects = effects(keys, from_row);
  // With both ends given, mismatch stops at the end of the shorter log. The logs are equal only if
  // both iterators reach their ends; a log that merely begins like the other fails, with "(end)"
  // in the message.
  const auto differ = std::mismatch(gesture_effects.begin(), gesture_effects.end(),
                                    key_effects.begin(), key_effects.end());
  EXPECT_TRUE(differ.first == gesture_effects.end() && differ.second == key_effects.end())
      << "the events part at " << (differ.first - gesture_effects.begin()) << ": with gestures \""
      << (differ.first != gesture_effects.end() ? *differ.first : "(end)") << "\", with keys \""
      << (differ.second != key_effects.end() ? *differ.second : "(end)") << "\"";
}

}  // namespace same_screens
