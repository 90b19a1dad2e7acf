// The start-up's decisions about VIDEOCFG.DAT and the probe, as tables of cases.
#include "startup_rules.h"

#include <gtest/gtest.h>

namespace launcher {
namespace {

using Items = std::optional<std::vector<std::string>>;

// The items have two kinds of nothing: nullopt means the file could not be read, an empty vector
// means it was read and held no items. The last two fields are the expected decision.
struct ConfigCase {
  const char* name;
  bool found;
  Items items;
  bool create;
  const char* start_value;
};

void PrintTo(const ConfigCase& c, std::ostream* os) {
  *os << c.name;
}

class LauncherConfigAtStartTest : public ::testing::TestWithParam<ConfigCase> {};

// Both halves of the decision are checked together, because a new file and its starting value have
// to agree.
TEST_P(LauncherConfigAtStartTest, DecidesWhetherToCreateAndWhatToStartWith) {
  const ConfigCase& c = GetParam();
  const ConfigAtStart config = config_at_start(c.found, c.items);
  EXPECT_EQ(config.create, c.create);
  EXPECT_EQ(config.start_value, c.start_value);
}

// A file is created when it is missing or its first item is absent or empty, and the start is then
// COLB. A file that exists but cannot be read is left alone, with an empty start value. Unknown or
// lower-case words pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, LauncherConfigAtStartTest,
    ::testing::Values(ConfigCase{"Missing", false, std::nullopt, true, "COLB"},
                      ConfigCase{"MissingEvenIfReadable", false, Items{{"COLG"}}, true, "COLB"},
                      ConfigCase{"Colg", true, Items{{"COLG"}}, false, "COLG"},
                      ConfigCase{"Ega", true, Items{{"EGA"}}, false, "EGA"},
                      ConfigCase{"UnknownWordKept", true, Items{{"XYZ"}}, false, "XYZ"},
                      ConfigCase{"LowerCaseKept", true, Items{{"colb"}}, false, "colb"},
                      ConfigCase{"EmptyFile", true, Items{std::vector<std::string>{}}, true,
                                 "COLB"},
                      ConfigCase{"EmptyFirstItem", true, Items{{""}}, true, "COLB"},
                      ConfigCase{"Unreadable", true, std::nullopt, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// These cases have no name of their own; value and answer together identify them in the output.
struct ProbeCase {
  const char* start_value;
  bool accepted;
  bool repair;
};

void PrintTo(const ProbeCase& c, std::ostream* os) {
  *os << c.start_value << (c.accepted ? " accepted" : " refused");
}

class LauncherRepairAfterProbeTest : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(LauncherRepairAfterProbeTest, RewritesOnlyEgaOnARefusingAdapter) {
  const ProbeCase& c = GetParam();
  EXPECT_EQ(repair_after_probe(c.start_value, c.accepted), c.repair)
      << c.start_value << (c.accepted ? " accepted" : " refused");
}

// Only the exact word EGA with a refused probe asks for a rewrite. The empty value, which an
// unreadable file gives, must not lead to one.
INSTANTIATE_TEST_SUITE_P(
    Cases, LauncherRepairAfterProbeTest,
    ::testing::Values(ProbeCase{"EGA", false, true}, ProbeCase{"EGA", true, false},
                      ProbeCase{"COLG", false, false}, ProbeCase{"COLB", false, false},
                      ProbeCase{"ega", false, false}, ProbeCase{"XYZ", true, false},
                      ProbeCase{"", false, false}));

// The limit is compared as text, not as a number.
TEST(LauncherPaletteLimitTest, IsFourOnlyWhenTheAdapterAcceptedTheProbe) {
  EXPECT_EQ(palette_limit_for(true), "4");
  EXPECT_EQ(palette_limit_for(false), "3");
}

}  // namespace
}  // namespace launcher
