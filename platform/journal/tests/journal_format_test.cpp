// The journal's lines: every entry comes back as written, idle runs fold, cut files stay usable.
#include "../journal_format.h"

#include <gtest/gtest.h>

namespace platform::journal {
namespace {

// Expands runs separately from the replay code, as a yardstick for the folding tests: e, e and a
// Repeat of extra 1 and number 5 become seven e.
std::vector<Entry> unfold(const std::vector<Entry>& entries) {
  std::vector<Entry> out;
  for (const Entry& entry : entries) {
    if (entry.kind != Kind::Repeat) {
      out.push_back(entry);
      continue;
    }
    // Copied out first, because inserting into `out` may move its elements and invalidate
    // iterators into it.
    const std::vector<Entry> pattern(out.end() - entry.extra, out.end());
    for (std::int64_t i = 0; i < entry.number; ++i)
      out.insert(out.end(), pattern.begin(), pattern.end());
  }
  return out;
}

// A journal file of `lines` (plain, each with its line end) under `head`, with their checks.
std::string journal_text(const std::string& head, std::string_view lines) {
  std::string text = head + "\n";
  // The seal starts from the head, so the same lines under another head get different checks.
  Seal(head).add(lines, text);
  return text;
}

// Gives plain lines without checks, which journal_text() adds. finish() must follow the last
// take(), so that entries the folder still holds back are written too.
std::string fold(const std::vector<Entry>& entries,
                 std::int64_t longest_run = Folder::kLongestRun) {
  Folder folder(longest_run);
  std::string lines;
  for (const Entry& entry : entries) folder.take(entry, lines);
  folder.finish(lines);
  return lines;
}

TEST(JournalFormat, EveryKindOfEntryComesBackAsWritten) {
  auto with = [](Kind kind, std::int64_t number, std::int64_t extra, std::string text,
                 std::int64_t answer = 0, std::vector<std::string> items = {}) {
    Entry entry = make_entry(kind, number, extra, std::move(text));
    entry.answer = answer;
    entry.items = std::move(items);
    return entry;
  };
  auto random = [](double value) {
    Entry entry = make_entry(Kind::Random);
    entry.value = value;
    return entry;
  };
  // The values strain the line format: a key of two bytes starting with zero (its length is given,
  // or the string would end at that zero), a negative seed, a double just below 1, a name with
  // quotes and a backslash, an empty item and one holding CR and LF.
  const Entry entries[] = {
      with(Kind::Key, 0x89abcdef, 0, "a"),
      with(Kind::Key, 0, 0, std::string("\0H", 2)),
      make_entry(Kind::NoKey),
      make_entry(Kind::After, 0x12345678),
      make_entry(Kind::Clock, 31'000'000'000, 27'472),
      make_entry(Kind::Seed, -1234),
      random(0.1),
      random(0.9999999999999999),
      with(Kind::Exists, 0, 0, "VIDEOCFG.DAT", 1),
      with(Kind::Readable, 0, 0, "GLYPHSET.DAT", 0),
      with(Kind::Read, 0, 17, "GLYPHSET.DAT", -1),
      with(Kind::Read, 0, 3, "odd \"name\"\\", 3, {"", "U2 R3 \x03", "\xff\r\n"}),
      with(Kind::Write, 0, 0, "VIDEOCFG.DAT", 0, {"EGA"}),
      with(Kind::Remap, 1, 7, "", 1),
      with(Kind::Replace, 0, 0, "CARDHALL.EXE"),
  };

  for (const Entry& entry : entries) {
    const std::string line = encode(entry);
    // A line end separates entries in the file, so one inside a text has to be escaped.
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    const std::optional<Entry> back = decode(line);
    // Stops the test here, since the next line dereferences the result.
    ASSERT_TRUE(back) << line;
    EXPECT_EQ(*back, entry) << line;
  }
}

TEST(JournalFormat, RefusesLinesThatAreNotEntries) {
  // Most are near misses of valid lines: half a hex byte, a hash with nine digits, a sign or
  // capitals, a random number outside 0 to below 1, a file test answered with 2, a read that
  // brings fewer items than its numbers say, a run repeated zero times or too often, and a quote
  // left open.
  for (const char* line : {"",
                           "k",
                           "k 6",
                           "k 61",
                           "k zz 00000000",
                           "k 61 100000001",
                           "k 61 -0000001",
                           "k 61 ABCDEF01",
                           "a 1",
                           "a 0000000g",
                           "e x",
                           "c 1",
                           "r 1.0",
                           "r -0.5",
                           "x VIDEOCFG.DAT 1",
                           "x \"A\" 2",
                           "f \"A\" 2 2 \"x\"",
                           "w \"A\" \"B\"",
                           "* 5 3",
                           "* 1 0",
                           "* 1 67108865",
                           "* 1 9223372036854775807",
                           "q",
                           "p \"unclosed"}) {
    EXPECT_FALSE(decode(line)) << line;
  }
}

TEST(JournalFormat, FoldsIdleRunsAndNeverKeys) {
  const Entry clock = make_entry(Kind::Clock, 1, 27'472);
  const Entry none = make_entry(Kind::NoKey);
  const Entry key = make_entry(Kind::Key, 7, 0, "z");
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    std::size_t most_lines;
  };
  std::vector<Case> cases;
  // An hour of waiting for a key: 65 520 reads that found none.
  cases.push_back({"reads that found no key", std::vector<Entry>(65'520, none), 3});
  // The launcher's menu waits reading the clock and the keyboard in turn.
  std::vector<Entry> menu;
  // Two entries a round make 131 040 entries, which must fold into at most five lines by finding a
  // pattern of length two.
  for (int i = 0; i < 65'520; ++i) menu.insert(menu.end(), {clock, none});
  cases.push_back({"clock and keyboard in turn", menu, 5});
  // The same key ten times stays ten lines: every key has its own.
  cases.push_back({"one key again and again", std::vector<Entry>(10, key), 10});
  // A run broken off in the middle of a repetition, then a key.
  std::vector<Entry> broken = menu;
  // An odd length cuts the last pair after its clock read: 500 whole rounds and one clock entry,
  // so the folder has to write out a half-matched pattern before the key.
  broken.resize(1001);
  broken.push_back(key);
  broken.insert(broken.end(), {none, none, clock});
  cases.push_back({"a run broken off", broken, 12});
  for (const Case& c : cases) {
    const std::string lines = fold(c.entries);
    const Parsed parsed = parse(journal_text(header("P", "/d"), lines), header("P", "/d"));
    EXPECT_TRUE(parsed.complete) << c.what;
    // Only an upper bound, so the folder is free in where it starts a run; the comparison after it
    // checks that nothing was lost or added.
    EXPECT_LE(parsed.entries.size(), c.most_lines) << c.what << "\n" << lines;
    EXPECT_EQ(unfold(parsed.entries), c.entries) << c.what;
  }
}

TEST(JournalFormat, AWaitLongerThanARunLineCountsGoesOnInTheNextLine) {
  const std::vector<Entry> waiting(23, make_entry(Kind::NoKey));
  const std::string lines = fold(waiting, 5);
  // Each stretch is two plain lines and a run of five, seven reads in all. Three stretches cover
  // 21 of the 23, and the last two stay plain. After a full run the folder writes plain lines
  // again before the next run.
  EXPECT_EQ(lines, "e\ne\n* 1 5\ne\ne\n* 1 5\ne\ne\n* 1 5\ne\ne\n");
  const Parsed parsed = parse(journal_text(header("P", "/d"), lines), header("P", "/d"));
  EXPECT_EQ(unfold(parsed.entries), waiting);
}

TEST(JournalFormat, ReadsBackWhatACutFileStillHolds) {
  const std::string head = header("GOLF.EXE", "/games");
  const std::string lines = "k 61 00000001\ne\n* 1 40\nc 5 0\n";
  Parsed whole = parse(journal_text(head, lines), head);
  EXPECT_TRUE(whole.complete);
  // The run counts as one entry here, since parse() leaves it folded.
  EXPECT_EQ(whole.entries.size(), 4u);
  EXPECT_EQ(whole.length, journal_text(head, lines).size());

  Parsed cut = parse(journal_text(head, lines) + "k 6", head);  // killed while writing a line
  EXPECT_FALSE(cut.complete);
  // The unfinished last line costs only itself: the entries before it are all kept.
  EXPECT_EQ(cut.entries, whole.entries);

  // A run longer than its lines.
  Parsed bad = parse(journal_text(head, "k 61 00000001\n* 2 5\ne\n"), head);
  // The run reaches back two entries where only one exists. Its check is valid, as journal_text()
  // sealed it, so it is the run itself that is refused, and the line after it is not read either.
  EXPECT_EQ(bad.entries.size(), 1u);
  EXPECT_TRUE(bad.damaged);
  // A file cut off in its last line is incomplete but not damaged; the two flags tell these cases
  // apart.
  EXPECT_FALSE(cut.damaged);

  // The directory is part of the header, so the same program started elsewhere does not match.
  EXPECT_FALSE(parse(journal_text(head, lines), header("GOLF.EXE", "/elsewhere")).header_matches);
  EXPECT_FALSE(parse("", head).header_matches);
}

// Each line's check covers the line and the one before it: a line changed on the disk (even to
// another valid entry), dropped, repeated or moved is damage, and the journal is read up to it.
TEST(JournalFormat, ALineChangedDroppedOrMovedFailsItsCheck) {
  const std::string head = header("GOLF.EXE", "/games");
  const std::string text = journal_text(head, "s 7\nk 61 00000001\nr 0x1p-1\nk 62 00000002\ne\n");
  // Lines count from 0 at the first entry, without the header, and come with their check and line
  // end, so they can be pasted elsewhere as they stand.
  const auto line = [&](std::size_t n) {
    const std::size_t at = line_offset(text, n);
    return text.substr(at, line_offset(text, n + 1) - at);
  };
  struct Case {
    const char* what;
    std::string changed;
    std::size_t good;  // entries read before the damage
  };
  const std::string frog = header("FROG.EXE", "/games");
  std::string other_key = text;
  other_key[line_offset(text, 3) + 3] = '3';  // k 62 -> k 63, itself a valid entry
  std::string seed = text;
  seed[line_offset(text, 0) + 2] = '8';
  std::string check = text;
  check[line_offset(text, 2) - 2] ^= 1;  // the check's last digit
  const Case cases[] = {
      {"a key changed to another key", other_key, 3},
      {"a seed changed", seed, 0},
      {"a check changed", check, 1},
      {"a line dropped", text.substr(0, line_offset(text, 1)) + text.substr(line_offset(text, 2)),
       1},
      {"a line repeated",
       text.substr(0, line_offset(text, 2)) + line(1) + text.substr(line_offset(text, 2)), 2},
      {"two lines swapped",
       text.substr(0, line_offset(text, 1)) + line(2) + line(1) + text.substr(line_offset(text, 3)),
       1},
      {"a line of another program's journal",
       head + "\n" + journal_text(frog, "s 7\n").substr(frog.size() + 1) +
           text.substr(line_offset(text, 1)),
       0},
  };
  // The untouched text must give all five entries, or the counts in the cases would prove nothing.
  ASSERT_EQ(parse(text, head).entries.size(), 5u);
  for (const Case& c : cases) {
    const std::string changed =
        c.what == std::string("a line of another journal") ? head + "\n" + c.changed : c.changed;
    const Parsed parsed = parse(changed, head);
    EXPECT_TRUE(parsed.damaged) << c.what;
    EXPECT_EQ(parsed.entries.size(), c.good) << c.what;
  }
}

}  // namespace
}  // namespace platform::journal
