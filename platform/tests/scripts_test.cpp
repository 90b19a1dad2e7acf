// Reading text items, the key script and the scripted random numbers.
#include <gtest/gtest.h>

#include "cpu_limit.h"
#include "files.h"
#include "headless/key_script.h"
#include "headless/random_script.h"
#include "machine.h"
#include "platform.h"

namespace {

using platform::Key;
using platform::ScriptItem;

// Checks the readers of text items, key scripts and scripted random numbers, and the log's
// escaping, by comparing results with literal expectations. Key script tables go through describe,
// which drains a KeyScript into one line per item, so a single comparison covers kind, order and
// content, errors included. Other tests hold the reader themselves, to look at a key's answer
// bytes, the offset reached or the time taken. Each test builds its own readers, so none depends
// on another having run.
TEST(TextItems, SplitAtCommasAndLineEndsWithQuotesAndBlanks) {
  struct Case {
    std::string text;
    int max_items;
    std::vector<std::string> items;
  };
  // With two items at most, "one,two,three" is done at the second comma, so "three" is never read.
  // Blank lines give no item because line ends before an item are skipped, but the second comma of
  // "a,,b" finishes an empty one.
  for (const Case& c : std::vector<Case>{
           {"COLB\r\n", 1, {"COLB"}},
           {"COLG,more text\r\n", 1, {"COLG"}},
           {"   EGA  \r\n", 1, {"EGA"}},
           {"", 1, {}},
           {"\r\n\r\n", 1, {}},
           {"a\r\n\r\nb\nc\rd", 9, {"a", "b", "c", "d"}},
           {"\"x,y\",z\r\n", 9, {"x,y", "z"}},
           {"\"open quote", 9, {"open quote"}},
           {"one,two,three", 2, {"one", "two"}},
           {"COM\x1a"
            "junk",
            9,
            {"COM"}},
           {"a,,b", 9, {"a", "", "b"}},
       }) {
    EXPECT_EQ(platform::parse_items(c.text, c.max_items), c.items) << c.text;
  }
}

// Reads the script from offset 0 until next() returns nothing. The switch has no default, so an
// item of a kind without a case would leave no line in the result.
std::vector<std::string> describe(const std::string& script) {
  platform::KeyScript keys(script, 0);
  std::vector<std::string> out;
  while (const std::optional<ScriptItem> item = keys.next()) {
    switch (item->kind) {
      case ScriptItem::Kind::Key:
        out.push_back("key " + platform::key_name(item->key));
        break;
      case ScriptItem::Kind::Gesture:
        out.push_back("gesture " + platform::key_name(item->key));
        break;
      case ScriptItem::Kind::Host:
        out.push_back("host key " + platform::key_name(item->key));
        break;
      case ScriptItem::Kind::Snap:
        out.push_back("snap " + item->name);
        break;
      case ScriptItem::Kind::Wait:
        // std::to_string writes six decimals, which is why the table expects 2.500000 for a wait
        // of 2.5.
        out.push_back("wait " + std::to_string(item->seconds));
        break;
      // Both kinds get the same prefix, so only the item's name tells them apart here.
      case ScriptItem::Kind::Undo:
      case ScriptItem::Kind::Redo:
        out.push_back("host " + item->name);
        break;
      case ScriptItem::Kind::Bad:
        // For a bad item the name holds the script text that was refused, as the tables below
        // expect.
        out.push_back("bad " + item->name);
        break;
    }
  }
  return out;
}

// A round trip: answer bytes are written as script text, and that text is read back into answer
// bytes.
TEST(KeyScript, KeysWrittenInItsSyntaxReadBackAsTheSameKeys) {
  // An extended key is a zero byte and its scan code, here 77, 72, 59 and 15. The string is joined
  // piece by piece because a zero byte inside a plain literal would end it.
  const std::string keys = std::string("f") + '\0' + char(77) + "n<" + '\0' + char(72) + "\r" +
                           char(27) + '\0' + char(59) + '\0' + char(15) + "\x82" + " " + '\0';
  // The '<' has to come out as <lt>, or it could open a tag with the text after it.
  const std::string text = platform::key_script_text(keys);
  EXPECT_EQ(text, "f<right>n<lt><up><enter><esc><f1><scan 15>é ");
  platform::KeyScript script(text, 0);
  std::string read;
  while (const std::optional<ScriptItem> item = script.next()) {
    if (item->kind == ScriptItem::Kind::Key) read += item->key.answer();
  }
  // <scan N> is a window's key that a script cannot type, so it reads back as nothing; a lone
  // zero byte at the end is no key.
  EXPECT_EQ(read, std::string("f") + '\0' + char(77) + "n<" + '\0' + char(72) + "\r" + char(27) +
                      '\0' + char(59) + "\x82" + " ");
}

TEST(KeyScript, ReadsCharactersNamedKeysSnapshotsAndWaits) {
  struct Case {
    std::string script;
    std::vector<std::string> items;
  };
  // A '<' that finds no '>' is the key <lt>, as in "a<b", while a closed but unknown tag is one
  // bad item, after which reading goes on behind its '>'. The name of a bad item is cut: of 300
  // x's, 256 are kept and "..." is added. Line ends give no key, so a script may be broken over
  // lines. Tag syntax is exact: capitals, a doubled blank or a blank before '>' make it bad.
  for (const Case& c : std::vector<Case>{
           {"aB 4", {"key a", "key B", "key  ", "key 4"}},
           {"<up><down><left><right>", {"key <up>", "key <down>", "key <left>", "key <right>"}},
           {"<enter><esc><tab><backspace><lt>",
            {"key <enter>", "key <esc>", "key <tab>", "key <backspace>", "key <lt>"}},
           {"<home><end><pgup><pgdn><ins><del>",
            {"key <home>", "key <end>", "key <pgup>", "key <pgdn>", "key <ins>", "key <del>"}},
           {"<f1><f10>", {"key <f1>", "key <f10>"}},
           {"x\r\ny\n", {"key x", "key y"}},
           {"<snap deal>q<wait 2.5>", {"snap deal", "key q", "wait 2.500000"}},
           {"<nonsense>z", {"bad <nonsense>", "key z"}},
           {"<" + std::string(300, 'x') + ">z", {"bad <" + std::string(256, 'x') + "...", "key z"}},
           {"<wait x>", {"bad <wait x>"}},
           {"<wait inf><wait 1e308><wait -1>",
            {"bad <wait inf>", "bad <wait 1e308>", "bad <wait -1>"}},
           {"a<b", {"key a", "key <lt>", "key b"}},
           // A key is logged as the script types it: no escapes, the PC's é as é.
           {"\\\"é~", {"key \\", "key \"", "key é", "key ~"}},
           {"\t\x01", {"key <tab>", "key \\x01"}},
           // Gestures, in the screen's pixels; a place off the screen is the machine's to refuse.
           {"<click 120 80><dclick 0 199><rclick 639 399>",
            {"gesture <click 120 80>", "gesture <dclick 0 199>", "gesture <rclick 639 399>"}},
           {"<drag 10 20 300 150><click -5 9999>",
            {"gesture <drag 10 20 300 150>", "gesture <click -5 9999>"}},
           {"<click 1><click 1 2 3><drag 1 2 3><click  1 2><click 1 2 ><click a b>",
            {"bad <click 1>", "bad <click 1 2 3>", "bad <drag 1 2 3>", "bad <click  1 2>",
             "bad <click 1 2 >", "bad <click a b>"}},
           {"<click 1.5 2><click 99999999999 1><clickx 1 2><CLICK 1 2>",
            {"bad <click 1.5 2>", "bad <click 99999999999 1>", "bad <clickx 1 2>",
             "bad <CLICK 1 2>"}},
           // The host's keys that the program's comforts answer; the names are exact.
           {"<hint><back><verdict><stats><toggle>",
            {"host key <hint>", "host key <back>", "host key <verdict>", "host key <stats>",
             "host key <toggle>"}},
           {"<hints><HINT><back ><help><backspace>",
            {"bad <hints>", "bad <HINT>", "bad <back >", "bad <help>", "key <backspace>"}},
       }) {
    EXPECT_EQ(describe(c.script), c.items) << c.script;
  }
}

// An invalid UTF-8 sequence is one error, and the bytes after it are keys again.
TEST(KeyScript, DecodesUtf8StrictlyAndReadsWhatFollowsAnInvalidSequenceAgain) {
  struct Case {
    std::string script;
    std::vector<std::string> items;
  };
  // E2 94 could still begin a character, so both bytes make one error. ED allows only 80 to 9F
  // next, so before A0 it is an error alone, and A0 and 80 then fail one by one. "\xE9" and "ab"
  // are separate literals because a hex escape takes in all hex digits that follow, a and b too.
  // The lengths 3 and 5 are given because a zero byte would otherwise end the string.
  for (const Case& c : std::vector<Case>{
           {"\xC3(", {"bad \xC3", "key ("}},
           {"\xE9"
            "ab",
            {"bad \xE9", "key a", "key b"}},
           {"\xE2\x94", {"bad \xE2\x94"}},                          // cut off at the end
           {"\xE2\x94x", {"bad \xE2\x94", "key x"}},                // cut off before a key
           {"\xC0\xAF", {"bad \xC0", "bad \xAF"}},                  // an overlong '/'
           {"\xED\xA0\x80", {"bad \xED", "bad \xA0", "bad \x80"}},  // a surrogate
           {"\xF4\x90\x80\x80", {"bad \xF4", "bad \x90", "bad \x80", "bad \x80"}},
           {"\xF0\x9F\x82\xA1", {"bad \xF0\x9F\x82\xA1"}},  // valid, but no PC character
           {std::string("a\0b", 3), {"key a", std::string("bad \0", 5), "key b"}},
           {"\xE2\x94\x80\xC3\xA9", {"key ─", "key é"}},
       }) {
    EXPECT_EQ(describe(c.script), c.items) << c.script;
  }
}

// A '<' with no '>' after it is a character; finding that out again for each of millions of
// them must not cost the square of the script's length.
TEST(KeyScript, ManyOpenAnglesWithNoCloseAreReadInLinearTime) {
  // 2,097,152 characters: searching to the end again from each one would take about 2.2 million
  // million steps, far beyond the limit of 5 seconds.
  const std::string script(std::size_t{2} << 20, '<');
  EXPECT_TRUE(e2e::ends_within_cpu_seconds(5, [&] {
    platform::KeyScript keys(script, 0);
    std::size_t count = 0;
    while (const std::optional<ScriptItem> item = keys.next())
      if (item->kind == ScriptItem::Kind::Key && item->key.character == '<') ++count;
    // Holds only if each '<' came back as a key of its own, with none dropped or joined.
    return count == script.size();
  }));
}

// A named extended key answers with two bytes, zero and the scan code; a plain key answers with
// one.
TEST(KeyScript, NamedKeysGiveExtendedKeyAnswers) {
  platform::KeyScript keys("<up><f1><enter>é", 0);
  // The string is built from a list of characters, since a literal that starts with a zero byte
  // would make an empty string. next() is dereferenced unchecked, so the script must hold as many
  // keys as are taken.
  EXPECT_EQ(keys.next()->key.answer(), std::string({'\0', char(72)}));
  EXPECT_EQ(keys.next()->key.answer(), std::string({'\0', char(59)}));
  EXPECT_EQ(keys.next()->key.answer(), "\r");
  EXPECT_EQ(keys.next()->key.answer(), "\x82");  // é in the PC character set
}

TEST(KeyScript, GoesOnFromTheOffsetWhereAPredecessorStopped) {
  platform::KeyScript first("ab<snap x>c", 0);
  // Takes only the 'a', which leaves the offset at 'b'.
  first.next();
  // The offset counts from the start of the whole script, so the second reader must be given the
  // same full text, not the rest of it.
  platform::KeyScript second("ab<snap x>c", first.offset());
  EXPECT_EQ(second.next()->key.character, 'b');
}

TEST(RandomScript, ReturnsNumbersInOrderThenReportsTheEnd) {
  // Blank, line end and tab all separate numbers, and a leading blank is passed over.
  platform::RandomScript numbers(" 0.5\n0\t0.999999 1.0 x", 0);
  // Starts outside the range of the numbers, so a call that left it untouched could not pass for a
  // reading.
  double value = -1;
  EXPECT_EQ(numbers.next(value), platform::RandomScript::Status::Ok);
  EXPECT_EQ(value, 0.5);
  EXPECT_EQ(numbers.next(value), platform::RandomScript::Status::Ok);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(numbers.next(value), platform::RandomScript::Status::Ok);
  EXPECT_EQ(numbers.next(value), platform::RandomScript::Status::Malformed);  // 1.0 is not below 1
  // The x is reached only because the malformed 1.0 before it was used up; a reader that stayed on
  // it would never come to Exhausted.
  EXPECT_EQ(numbers.next(value), platform::RandomScript::Status::Malformed);
  EXPECT_EQ(numbers.next(value), platform::RandomScript::Status::Exhausted);
}

TEST(EventLog, EscapesQuotesBackslashesLineEndsAndOtherBytes) {
  // Each quote and each backslash gains a backslash in front; the literal shows them doubled once
  // more for C++.
  EXPECT_EQ(platform::escape_for_log("say \"hi\"\\"), "say \\\"hi\\\"\\\\");
  EXPECT_EQ(platform::escape_for_log("COLB\r\n"), "COLB\\r\\n");
  // Other control bytes and bytes above ASCII become \x and two hex digits in capitals, while the
  // blank stays as it is.
  EXPECT_EQ(platform::escape_for_log("\x03 \xC9"), "\\x03 \\xC9");
}

}  // namespace
