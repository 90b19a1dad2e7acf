// The selection list's geometry, row texts and key answers.
#include "picklist_layout.h"

#include <algorithm>

namespace launcher {
namespace {

// The frame codes are above 127, outside the range of a signed char, hence the casts.
constexpr char kTopLeft = static_cast<char>(201);
constexpr char kHorizontal = static_cast<char>(205);
constexpr char kTopRight = static_cast<char>(187);
constexpr char kVertical = static_cast<char>(186);
constexpr char kBottomLeft = static_cast<char>(200);
constexpr char kBottomRight = static_cast<char>(188);
constexpr char kEnter = '\r';
constexpr unsigned char kUpScanCode = 72;
constexpr unsigned char kDownScanCode = 80;

// Builds list_width + 10 characters. Written from list_left - 1, the right-hand character lands on
// list_right: with width 22 and list_left 27, the row spans columns 26 to 57 and that side is at
// 56.
std::string edge(const PicklistLayout& layout, char left, char middle, char right) {
  std::string row(1, ' ');
  row += left;
  row.append(static_cast<std::size_t>(layout.list_width + 6), middle);
  row += right;
  row += ' ';
  return row;
}

// An extended key arrives as two characters, a zero and then the scan code.
bool is_extended(std::string_view key, unsigned char scan_code) {
  return key.size() == 2 && key[0] == '\0' && static_cast<unsigned char>(key[1]) == scan_code;
}

}  // namespace

// The cut to eight comes before the trimming, so a ninth name never counts, even when the eighth
// is empty. Empty names between filled ones keep their rows: "One", "", "Three", "" gives 3.
int entry_count_of(const std::vector<std::string>& names) {
  int count = std::min(static_cast<int>(names.size()), kMaxEntries);
  while (count > 1 && names[static_cast<std::size_t>(count - 1)].empty()) --count;
  return std::max(count, 1);
}

int list_width_of(const std::vector<std::string>& names, int entry_count) {
  int width = kMinListWidth;
  // An empty list has entry_count 1 but no names[0] to measure.
  const int shown = std::min(entry_count, static_cast<int>(names.size()));
  for (int i = 0; i < shown; ++i) {
    width = std::max(width, static_cast<int>(names[static_cast<std::size_t>(i)].size()));
  }
  return std::min(width, kMaxListWidth);
}

// Each step needs the one before: count, width, left, right. Eight entries of width 22 give top 3,
// left 27 and right 56; width 69 gives left 3 and right 79, with the frame's trailing blank on
// column 80.
PicklistLayout picklist_layout(const std::vector<std::string>& names) {
  PicklistLayout layout;
  layout.entry_count = entry_count_of(names);
  layout.list_width = list_width_of(names, layout.entry_count);
  layout.list_top = 19 - 2 * layout.entry_count;
  layout.list_left = 38 - (layout.list_width + 1) / 2;
  layout.list_right = layout.list_width + layout.list_left + 7;
  return layout;
}

std::string shown_title(std::string_view title) {
  return std::string(title.substr(0, kMaxTitleLength));
}

std::string shown_text(std::string_view text, const PicklistLayout& layout) {
  return std::string(text.substr(0, static_cast<std::size_t>(layout.list_width)));
}

std::string frame_top(const PicklistLayout& layout) {
  return edge(layout, kTopLeft, kHorizontal, kTopRight);
}

std::string frame_blank(const PicklistLayout& layout) {
  return edge(layout, kVertical, ' ', kVertical);
}

std::string frame_bottom(const PicklistLayout& layout) {
  return edge(layout, kBottomLeft, kHorizontal, kBottomRight);
}

std::string entry_row_start(const PicklistLayout& layout, int entry, std::string_view text) {
  const std::string shown = shown_text(text, layout);
  std::string row = " ";
  row += kVertical;
  row += "  ";
  row += kHotLetters[static_cast<std::size_t>(entry - 1)];
  row += "  ";
  row += shown;
  // The cut text is never longer than list_width, so the padding is at least one blank.
  row.append(static_cast<std::size_t>(layout.list_width - static_cast<int>(shown.size()) + 1), ' ');
  return row;
}

std::string frame_side_right() {
  return std::string(1, kVertical) + " ";
}

// Written at list_left + 2, the leading blank puts the letter on the column entry_row_start gave
// it. The text is not padded, so the highlight is only as long as the entry.
std::string entry_line(const PicklistLayout& layout, int entry, std::string_view text) {
  std::string line = " ";
  line += kHotLetters[static_cast<std::size_t>(entry - 1)];
  line += "  ";
  line += shown_text(text, layout);
  line += ' ';
  return line;
}

PickStep answer_key(const PicklistLayout& layout, int choice, std::string_view key) {
  if (key.size() == 1 && key[0] == kEnter) return {PickAction::Choose, choice};
  if (key.size() == 1) {
    const std::size_t position = kAnswerLetters.find(key[0]);
    if (position != std::string_view::npos) {
      // Each entry owns two neighbouring characters, capital and small: "m" is at position 11, and
      // 11 / 2 + 1 makes it entry 6.
      const int entry = static_cast<int>(position) / 2 + 1;
      if (entry <= layout.entry_count) return {PickAction::Choose, entry};
    }
    return {PickAction::Ignore, choice};
  }
  if (is_extended(key, kUpScanCode)) {
    // The highlight wraps at both ends; with a single entry, up and down return that same entry.
    return {PickAction::Move, choice == 1 ? layout.entry_count : choice - 1};
  }
  if (is_extended(key, kDownScanCode)) {
    return {PickAction::Move, choice == layout.entry_count ? 1 : choice + 1};
  }
  return {PickAction::Ignore, choice};
}

}  // namespace launcher
