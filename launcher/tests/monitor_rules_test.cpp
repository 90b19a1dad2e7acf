// The monitor configuration screen's decisions: the word at entry, the keys, the write on 0.
#include "monitor_rules.h"

#include <gtest/gtest.h>

#include "key_cases.h"

namespace launcher {
namespace {

using Items = std::optional<std::vector<std::string>>;

// What the screen finds on entry and what it must make of it. palette_limit is the highest digit
// key on offer, "4" where remapping works and "3" where it does not. current_value is the word
// shown, entry_value the one that the palette is compared with on leaving.
struct EntryCase {
  const char* name;
  // nullopt stands for a file that is missing or unreadable, an empty vector for one that was read
  // but holds no item.
  Items items;
  const char* palette_limit;
  const char* current_value;
  const char* entry_value;
  bool rewrite;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << c.name;
}

class MonitorEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(MonitorEntryTest, ShowsTheStoredPaletteOrRepairsTheFile) {
  const EntryCase& c = GetParam();
  const MonitorEntry entry = monitor_entry(c.items, c.palette_limit);
  EXPECT_EQ(entry.current_value, c.current_value);
  EXPECT_EQ(entry.entry_value, c.entry_value);
  EXPECT_EQ(entry.rewrite, c.rewrite);
}

// In the repaired cases COLB is shown but NONE is remembered as found. NONE matches no palette
// word, so leaving the screen later counts as a change whatever palette is shown. EGA is the one
// word here whose outcome depends on the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonitorEntryTest,
    ::testing::Values(EntryCase{"Com", Items{{"COM"}}, "4", "COM", "COM", false},
                      EntryCase{"Colg", Items{{"COLG"}}, "3", "COLG", "COLG", false},
                      EntryCase{"Colb", Items{{"COLB"}}, "3", "COLB", "COLB", false},
                      EntryCase{"EgaOnRemappingAdapter", Items{{"EGA"}}, "4", "EGA", "EGA", false},
                      EntryCase{"EgaOnRefusingAdapter", Items{{"EGA"}}, "3", "COLB", "NONE", true},
                      EntryCase{"UnknownWord", Items{{"XYZ"}}, "4", "COLB", "NONE", true},
                      EntryCase{"LowerCaseWord", Items{{"colg"}}, "4", "COLB", "NONE", true},
                      EntryCase{"EmptyFile", Items{std::vector<std::string>{}}, "4", "COLB", "NONE",
                                true},
                      EntryCase{"MissingOrUnreadable", std::nullopt, "4", "COLB", "NONE", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeyCase {
  std::string key;
  const char* palette_limit;
  bool accepted;
};

// Prints the length and not the key itself, since some keys are empty, a control character or an
// extended code that would garble the output.
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.key.size() << " bytes, limit " << c.palette_limit;
}

class MonitorAcceptedKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MonitorAcceptedKeyTest, TakesOnlyDigitsFromZeroToTheLimit) {
  const KeyCase& c = GetParam();
  // The conditional avoids reading the first byte of an empty key, which is one of the cases.
  EXPECT_EQ(accepted_key(c.key, c.palette_limit), c.accepted)
      << "key of " << c.key.size() << " bytes, first " << int(c.key.empty() ? -1 : c.key[0])
      << ", limit " << c.palette_limit;
}

// The cases sit on both edges of the range: "/" is the character just before "0", and "4" is taken
// or refused depending on the limit. The extended key made from '2' must be refused although '2'
// alone would be accepted, so a test of the digit byte by itself is not enough.
INSTANTIATE_TEST_SUITE_P(Cases, MonitorAcceptedKeyTest,
                         ::testing::Values(KeyCase{"0", "3", true}, KeyCase{"3", "3", true},
                                           KeyCase{"4", "3", false}, KeyCase{"4", "4", true},
                                           KeyCase{"5", "4", false}, KeyCase{"9", "4", false},
                                           KeyCase{"/", "4", false}, KeyCase{"a", "4", false},
                                           KeyCase{"\r", "4", false}, KeyCase{"", "4", false},
                                           KeyCase{key_cases::extended(59), "4", false},
                                           KeyCase{key_cases::extended(75), "4", false},
                                           KeyCase{key_cases::extended('2'), "4", false}));

// The word shown when the player leaves, the word remembered from entry, and whether the two call
// for a write.
struct LeaveCase {
  const char* current_value;
  const char* entry_value;
  bool write;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
  *os << c.current_value << " shown, " << c.entry_value << " found";
}

class MonitorWriteOnLeaveTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(MonitorWriteOnLeaveTest, WritesOnlyWhenTheShownPaletteDiffersFromTheOneFound) {
  const LeaveCase& c = GetParam();
  EXPECT_EQ(write_on_leave(c.current_value, c.entry_value), c.write)
      << c.current_value << " shown, " << c.entry_value << " found";
}

// The last case follows a repair: COLB is already in the file by then, yet NONE as the remembered
// word still asks for a write.
INSTANTIATE_TEST_SUITE_P(Cases, MonitorWriteOnLeaveTest,
                         ::testing::Values(LeaveCase{"COLG", "COLG", false},
                                           LeaveCase{"COM", "COM", false},
                                           LeaveCase{"COLG", "EGA", true},
                                           LeaveCase{"EGA", "COLB", true},
                                           LeaveCase{"COLB", "NONE", true}));

TEST(MonitorPaletteTest, WordsAndKeysNameTheSamePalettes) {
  for (const MonitorPalette& palette : kMonitorPalettes) {
    // Compares addresses, so both lookups must return the table's own element and not a copy. That
    // also requires words and keys to be unique in the table.
    EXPECT_EQ(palette_for_word(palette.word), &palette);
    EXPECT_EQ(palette_for_key(std::string(1, palette.key)), &palette);
    EXPECT_EQ(palette.label.front(), palette.key);
  }
  EXPECT_EQ(palette_for_word("NONE"), nullptr);
  EXPECT_EQ(palette_for_word("Com"), nullptr);
  // Key 0 is accepted by the screen but means leaving, so it has no palette; callers have to deal
  // with the null pointer.
  EXPECT_EQ(palette_for_key("0"), nullptr);
  EXPECT_EQ(palette_for_key("5"), nullptr);
}

TEST(MonitorPaletteTest, HeartAceIsBlackOnlyOnTheCompositePalette) {
  EXPECT_EQ(heart_ace_colour("COM"), 0);
  EXPECT_EQ(heart_ace_colour("COLG"), 2);
  EXPECT_EQ(heart_ace_colour("COLB"), 2);
  EXPECT_EQ(heart_ace_colour("EGA"), 2);
}

TEST(MonitorMenuTest, FourthLabelAndPromptFollowThePaletteLimit) {
  // Reduces the menu lines to pairs that can be compared as a whole, which checks their order and
  // number too.
  const auto rows_of = [](std::string_view limit) {
    std::vector<std::pair<int, std::string>> rows;
    for (const MenuLine& line : menu_lines(limit)) rows.emplace_back(line.row, line.text);
    return rows;
  };
  const std::vector<std::pair<int, std::string>> common = {{10, "0  Save/Return to menu"},
                                                           {11, "1  Palette 1-CGA-Composite"},
                                                           {12, "2  Palette 2-CGA-Color #1"},
                                                           {13, "3  Palette 3-CGA-Color #2"}};
  // With four palettes the extra label takes row 14 and the prompt row 16. With three there is no
  // line for row 14, and the prompt moves up to row 15.
  auto four = common;
  four.emplace_back(14, "4  Palette 4-EGA-Color");
  four.emplace_back(16, "Enter 0,1,2,3 or 4");
  auto three = common;
  three.emplace_back(15, "Enter 0,1,2 or 3");
  EXPECT_EQ(rows_of("4"), four);
  EXPECT_EQ(rows_of("3"), three);
}

}  // namespace
}  // namespace launcher
