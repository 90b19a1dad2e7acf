// The selection list's geometry, the texts of its rows and its answer to each key, apart from
// any drawing, so that they can be checked without a screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace launcher {

// The frame's top edge is row 19 - 2 x entry_count; more than eight entries would put it on
// the date row or above the screen, so at most eight are shown.
inline constexpr int kMaxEntries = 8;
inline constexpr int kMinListWidth = 22;
// The frame spans list_width + 10 columns from list_left - 1; 69 is the widest field whose
// frame still ends on column 80. Longer texts are cut to the field.
inline constexpr int kMaxListWidth = 69;
// The title starts at column 13 and the clock at column 72.
inline constexpr int kTitleColumn = 13;
inline constexpr int kClockColumn = 72;
inline constexpr int kMaxTitleLength = kClockColumn - kTitleColumn;

// Written on the prompt row from list_left.
inline constexpr std::string_view kPrompt = "Highlight Choice, Press Enter";

inline constexpr std::string_view kHotLetters = "ABCDEMRX";
inline constexpr std::string_view kAnswerLetters = "AaBbCcDdEeMmRrXx";

struct PicklistLayout {
  int entry_count = 1;
  int list_width = kMinListWidth;
  int list_top = 17;
  int list_left = 27;
  int list_right = 56;

  int entry_row(int entry) const { return list_top + 2 * entry; }
  int bottom_row() const { return list_top + 2 * entry_count + 2; }
  int prompt_row() const { return bottom_row() + 2; }
};

// Entries shown: the first eight at most, less trailing empty texts, and never fewer than one
// (an all-empty list still gets one blank line to carry the highlight).
int entry_count_of(const std::vector<std::string>& names);
// The field width for the shown entries: 22, or the longest text, at most kMaxListWidth.
int list_width_of(const std::vector<std::string>& names, int entry_count);
// list_left is 38 - list_width / 2 rounded down, so an odd width sits half a column left of
// the middle and the widest field still fits.
PicklistLayout picklist_layout(const std::vector<std::string>& names);

// The title as written on row 1: cut so that it never runs under the clock.
std::string shown_title(std::string_view title);
// An entry's text as shown: cut to the field width.
std::string shown_text(std::string_view text, const PicklistLayout& layout);

// Frame rows, each written from column list_left - 1.
std::string frame_top(const PicklistLayout& layout);
std::string frame_blank(const PicklistLayout& layout);
std::string frame_bottom(const PicklistLayout& layout);
// An entry's row from column list_left - 1 up to the column before list_right; the right side
// (frame_side_right) is written at list_right.
std::string entry_row_start(const PicklistLayout& layout, int entry, std::string_view text);
std::string frame_side_right();
// The entry line written at column list_left + 2 to set or remove the highlight.
std::string entry_line(const PicklistLayout& layout, int entry, std::string_view text);

// What a key does to the list: nothing, move the highlight, or end the call with a choice.
enum class PickAction { Ignore, Move, Choose };
struct PickStep {
  PickAction action = PickAction::Ignore;
  int choice = 1;  // the highlighted entry after a move, or the entry chosen
};
// `key` as read from the keyboard; `choice` the entry now highlighted. A letter whose entry is
// not shown is ignored.
PickStep answer_key(const PicklistLayout& layout, int choice, std::string_view key);

}  // namespace launcher
