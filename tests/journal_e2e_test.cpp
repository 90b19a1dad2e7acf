// Undo, redo and resume end to end: every program under long runs of random keys with undo and
// redo among them, resumes after the script's end, and journals that no longer fit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "headless_run.h"
#include "journal/journal_format.h"
#include "unprivileged.h"

namespace {

namespace fs = std::filesystem;

std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A snapshot as bytes: the PNG (pixel for pixel) and the text read back.
std::string picture(const e2e::Run& run, const std::string& name) {
  return file_text(run.out_dir / (name + ".png")) + "\n--\n" +
         file_text(run.out_dir / (name + ".txt"));
}

std::vector<fs::path> files_in(const fs::path& directory, const std::string& ending) {
  std::vector<fs::path> found;
  if (!fs::exists(directory)) return found;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    if (name.size() >= ending.size() && name.substr(name.size() - ending.size()) == ending)
      found.push_back(entry.path());
  }
  return found;
}

// A journal's lines without their checks.
std::string plain_lines(const std::string& text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    plain +=
        (at == 0 ? line : line.substr(0, line.size() - platform::journal::Seal::kLength)) + "\n";
    at = end + 1;
  }
  return plain;
}

// Writes a journal of plain lines with their checks, as the program does; the line numbered
// `unchecked` (from 0) keeps the check of the line that was there, as an edit on the disk would.
void write_journal(const fs::path& path, const std::string& head, const std::string& lines,
                   std::size_t unchecked = std::string::npos) {
  std::string text = head + "\n";
  platform::journal::Seal(head).add(lines, text);
  if (unchecked != std::string::npos) {
    const std::size_t at = platform::journal::line_offset(text, unchecked);
    const std::size_t end = text.find('\n', at);
    const std::string original = file_text(path);
    const std::size_t was = platform::journal::line_offset(original, unchecked);
    const std::size_t was_end = original.find('\n', was);
    text.replace(end - 8, 8, original.substr(was_end - 8, 8));
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

struct Program {
  const char* file;
  const char* start;  // keys that leave the title (the instructions declined)
  std::vector<std::string> keys;
};

void PrintTo(const Program& program, std::ostream* out) {
  *out << program.file;
}

// Keys that move and play but never leave the program (no Q, so no end-of-game menu's Q).
const std::vector<Program> kPrograms = {
    {"GOLF.EXE", "n", {"<left>", "<right>", "f", "F", "2", "<down>", "4", "6", "<up>", "x", "z"}},
    {"CANFIELD.EXE",
     "n",
     {"<left>", "<right>", "<up>", "<down>", "4", "6", "8", "2", "f", "F", "x", "<enter>"}},
    {"MONTE.EXE",
     "n",
     {"<left>", "<right>", "<down>", "<up>", "4", "6", "2", "8", "x", "X", "f", "<enter>", " "}},
    {"DUCHESS.EXE",
     "n",
     {"<left>", "<right>", "<up>", "<down>", "f", "F", "r", "R", "u", "d", "x", "<enter>"}},
    {"FROG.EXE", "n", {"<left>", "<right>", "<up>", "<down>", "f", "F", "<enter>", "x", "z"}},
    {"CARDHALL.EXE", "", {"<up>", "<down>", "<home>", "<end>", "k", "<f1>"}},
};

// Random keys with a snapshot before each; every few keys one or two undos and then redos, each
// followed by a snapshot.
std::string undo_script(const Program& program, unsigned seed, int keys) {
  std::mt19937 random(seed);
  std::string script;
  int snap = 0;
  const auto snapshot = [&] { script += "<snap s" + std::to_string(snap++) + ">"; };
  snapshot();
  script += program.start;
  for (int i = 0; i < keys; ++i) {
    snapshot();
    if (i > 2 && random() % 5 == 0) {
      const unsigned undos = 1 + random() % 2, redos = random() % (undos + 1);
      for (unsigned u = 0; u < undos; ++u) {
        script += "<undo>";
        snapshot();
      }
      for (unsigned r = 0; r < redos; ++r) {
        script += "<redo>";
        snapshot();
      }
    }
    script += program.keys[random() % program.keys.size()];
  }
  return script;
}

// Follows the run's events: the keys the program has taken (an undo or redo of N keys sets the
// count to N), and the snapshot last taken at each count, which is the one of the present line
// of play.
class Timeline {
 public:
  explicit Timeline(const e2e::Run& run) : run_(run) {}

  void check() {
    for (std::size_t i = 0; i < run_.events.size(); ++i) {
      const std::string& event = run_.events[i];
      if (event.rfind("key ", 0) == 0) {
        ++count_;
      } else if (event.rfind("undo ", 0) == 0 || event.rfind("redo ", 0) == 0) {
        const int to = std::stoi(event.substr(5));
        const bool undo = event[0] == 'u';
        (undo ? undos : redos)++;
        const std::string after = next_snap(i);
        ASSERT_FALSE(after.empty()) << event;
        ASSERT_TRUE(at_.count(to)) << event << ": no snapshot at " << to << " keys";
        EXPECT_TRUE(picture(run_, after) == picture(run_, at_[to]))
            << event << ": " << after << " is not " << at_[to];
        if (undo) check_taken_back(to, event);
        count_ = to;
      } else if (event.rfind("snap ", 0) == 0) {
        at_[count_] = event.substr(5);
      }
    }
  }

  int undos = 0, redos = 0;

 private:
  // What went back changed the screen. (Which keys go together is the business of the programs'
  // own undo tests: a game goes by the move, the launcher key by visible key.)
  void check_taken_back(int to, const std::string& event) {
    ASSERT_TRUE(at_.count(to) && at_.count(count_)) << event;
    EXPECT_TRUE(picture(run_, at_[to]) != picture(run_, at_[count_]))
        << event << " took back no change";
  }

  std::string next_snap(std::size_t from) const {
    for (std::size_t j = from + 1; j < run_.events.size(); ++j) {
      if (run_.events[j].rfind("snap ", 0) == 0) return run_.events[j].substr(5);
      if (run_.events[j].rfind("key ", 0) == 0) break;
    }
    return {};
  }

  const e2e::Run& run_;
  int count_ = 0;
  std::map<int, std::string> at_;
};

class Journal : public testing::TestWithParam<Program> {
 protected:
  Journal() { dir_.write("VIDEOCFG.DAT", "COLG\r\n"); }
  std::string state() const { return (dir_.path().parent_path() / "state").string(); }
  e2e::GameDirectory dir_;
};

TEST_P(Journal, UndoAndRedoShowTheScreensOfTheirKeys) {
  const Program& program = GetParam();
  for (const unsigned seed : {1u, 2u}) {
    const e2e::Run run =
        dir_.run(program.file, {.keys = undo_script(program, seed, 150),
                                .clock = "2000-01-01 12:0" + std::to_string(seed) + ":00",
                                .state = state() + std::to_string(seed)});
    ASSERT_EQ(run.status, 0) << program.file;
    EXPECT_TRUE(run.events_starting("error").empty()) << run.events_starting("error").front();
    Timeline timeline(run);
    timeline.check();
    EXPECT_GT(timeline.undos, 10) << program.file << " seed " << seed;
    EXPECT_GT(timeline.redos, 3) << program.file << " seed " << seed;
    EXPECT_EQ(run.events_starting("start ").size(), 1u) << "an undo is not a new start";
  }
}

TEST_P(Journal, AScriptsEndKeepsTheJournalAndTheNextRunResumes) {
  const Program& program = GetParam();
  std::string first = program.start;
  for (int i = 0; i < 40; ++i) first += program.keys[(i * 7) % program.keys.size()];
  const e2e::Run whole = dir_.run(program.file, {.keys = first + "<snap there>" + program.keys[0]});
  const e2e::Run part = dir_.run(program.file, {.keys = first, .state = state()});
  ASSERT_EQ(part.status, 0);
  ASSERT_EQ(files_in(state(), ".journal").size(), 1u) << "the script's end keeps the journal";

  const e2e::Run resumed =
      dir_.run(program.file, {.keys = "<snap there>" + program.keys[0], .state = state()});
  const int keys = static_cast<int>(part.events_starting("key ").size());
  EXPECT_TRUE(resumed.has_event("resume " + std::to_string(keys))) << program.file;
  EXPECT_EQ(picture(resumed, "there"), picture(whole, "there"));
  EXPECT_EQ(picture(resumed, "end"), picture(whole, "end"));
  // Nothing of the replay itself reaches the log: the start, the resume, then the new key.
  EXPECT_EQ(resumed.events_starting("key ").size(), 1u);
}

// The screens of a run's line of play as its events go: after event I, the snapshot last taken at
// each key count (undo and redo set the count to the one they name).
class LineOfPlay {
 public:
  explicit LineOfPlay(const std::vector<std::string>& events) : events_(events) {}
  // Goes on to just before event `end`.
  void go_to(std::size_t end) {
    for (; at_ < end && at_ < events_.size(); ++at_) {
      const std::string& event = events_[at_];
      if (event.rfind("key ", 0) == 0) ++count_;
      if (event.rfind("undo ", 0) == 0 || event.rfind("redo ", 0) == 0)
        count_ = std::stoi(event.substr(5));
      if (event.rfind("snap ", 0) == 0) snapshots_[count_] = event.substr(5);
    }
  }
  // ... and on past the next snapshot.
  void past_next_snapshot() {
    while (at_ < events_.size() && events_[at_].rfind("snap ", 0) != 0) go_to(at_ + 1);
    go_to(at_ + 1);
  }
  std::string at(int count) const {
    const auto found = snapshots_.find(count);
    return found == snapshots_.end() ? std::string() : found->second;
  }

 private:
  const std::vector<std::string>& events_;
  std::size_t at_ = 0;
  int count_ = 0;
  std::map<int, std::string> snapshots_;
};

// How many kills each program takes in the test command; CARDHALL_JOURNAL_KILLS sets more.
int kills_per_program() {
  const char* kills = std::getenv("CARDHALL_JOURNAL_KILLS");
  return kills ? std::atoi(kills) : 6;
}

// SIGKILL at a random moment of a run of keys, undos and redos, then a start that resumes: the
// game is never lost (the resume has every key the run had logged) and the resume shows the
// screen the run showed at its key count, just before the kill or at the step it was taking.
TEST_P(Journal, AKillAtAnyMomentResumesOnAScreenTheRunShowed) {
  const Program& program = GetParam();
  const std::string script = undo_script(program, 3, 30);
  const std::string clock = "2000-01-01 12:00:00";
  const auto started = std::chrono::steady_clock::now();
  const e2e::Run whole =
      dir_.run(program.file, {.keys = script, .clock = clock, .state = state() + "-whole"});
  const auto length = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - started);
  ASSERT_EQ(whole.status, 0);
  std::mt19937 random(std::hash<std::string>{}(program.file));
  int kills = 0, lost = 0, wrong = 0, ended_first = 0;
  for (int attempt = 0; kills < kills_per_program() && attempt < 4 * kills_per_program();
       ++attempt) {
    fs::remove_all(state());
    // A run that ended before its moment (a busy machine runs at another speed) makes the
    // moments earlier.
    const std::chrono::microseconds moment(random() % (length.count() / (1 + ended_first) + 1));
    const e2e::Run killed = dir_.run(
        program.file, {.keys = script, .clock = clock, .state = state(), .kill_after = moment});
    if (killed.status != 128 + SIGKILL) {
      ++ended_first;
      continue;
    }
    ++kills;
    const e2e::Run resumed =
        dir_.run(program.file, {.keys = "<snap resumed>", .clock = clock, .state = state()});
    const std::size_t seen = killed.events.size();
    ASSERT_LE(seen, whole.events.size());
    ASSERT_TRUE(std::equal(killed.events.begin(), killed.events.end(), whole.events.begin()))
        << "the run went otherwise than the same keys without a kill";
    const std::vector<std::string> resumes = resumed.events_starting("resume ");
    if (resumes.empty()) {
      // Afresh is right only for a run killed before it took any key.
      if (!killed.events_starting("key ").empty()) {
        ++lost;
        ADD_FAILURE() << "lost after " << seen
                      << " events: " << testing::PrintToString(resumed.events_starting("error"));
      }
      continue;
    }
    const int count = std::stoi(resumes[0].substr(7));
    LineOfPlay line(whole.events);
    line.go_to(seen);
    const std::string before = line.at(count);
    line.past_next_snapshot();
    const std::string after = line.at(count);
    const std::string shown = picture(resumed, "resumed");
    if ((before.empty() || shown != picture(whole, before)) &&
        (after.empty() || shown != picture(whole, after))) {
      ++wrong;
      ADD_FAILURE() << "killed after " << seen << " events, resumed at " << count
                    << " keys on a screen the run never showed there (" << before << ", " << after
                    << ")";
    }
    EXPECT_TRUE(resumed.events_starting("error").empty())
        << testing::PrintToString(resumed.events_starting("error"));
  }
  std::printf("%s: %d kills, %d games lost, %d wrong tables\n", program.file, kills, lost, wrong);
  EXPECT_GT(kills, 0) << "no run was killed before its end";
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, Journal, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<Program>& info) {
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

class JournalOfGolf : public testing::Test {
 protected:
  JournalOfGolf() { dir_.write("VIDEOCFG.DAT", "COLG\r\n"); }
  fs::path state() const { return dir_.path().parent_path() / "state"; }
  fs::path journal() const { return golf_files(".journal").at(0); }
  std::vector<fs::path> golf_files(const std::string& ending) const {
    std::vector<fs::path> found;
    for (const fs::path& file : files_in(state(), ending))
      if (file.filename().string().rfind("GOLF.EXE-", 0) == 0) found.push_back(file);
    return found;
  }
  e2e::Run golf(const std::string& keys) const {
    return dir_.run("GOLF.EXE", {.keys = keys, .state = state().string()});
  }
  e2e::GameDirectory dir_;
};

TEST_F(JournalOfGolf, UndoWorksAtTheEndOfGameMenuAndAcrossADeal) {
  // N turns a card; Q opens the menu, S deals the same cards again.
  const e2e::Run run = golf(
      "n<snap k1>n<snap k2>q<snap k3>s<snap k4><undo><snap u1><undo><snap u2><redo><redo><snap "
      "again>");
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(picture(run, "k3") != picture(run, "k2"));
  EXPECT_TRUE(picture(run, "k4") != picture(run, "k3"));
  const std::vector<std::string> undos = run.events_starting("undo ");
  ASSERT_EQ(undos.size(), 2u);
  const int first = std::stoi(undos[0].substr(5)), second = std::stoi(undos[1].substr(5));
  // Back across the deal to the menu (key by key), or to the table before Q (by the move, Q
  // having moved no card), then one card further back.
  EXPECT_TRUE(first == 3 || first == 2) << undos[0];
  EXPECT_EQ(second, first - 1);
  EXPECT_TRUE(picture(run, "u1") == picture(run, "k" + std::to_string(first)));
  EXPECT_TRUE(picture(run, "u2") == picture(run, "k" + std::to_string(second)));
  EXPECT_TRUE(picture(run, "again") == picture(run, "k4"));
  EXPECT_EQ(run.events_starting("redo ").size(), 2u);
}

TEST_F(JournalOfGolf, ANormalEndOrLeavingForTheLauncherDiscardsIt) {
  dir_.install_standin("CARDHALL.EXE");
  golf("n<right>");
  ASSERT_EQ(golf_files(".journal").size(), 1u);
  const e2e::Run left = golf("<right>qq");
  EXPECT_TRUE(left.has_event("exec CARDHALL.EXE"));
  EXPECT_TRUE(golf_files(".journal").empty()) << "left for the launcher";

  // An undo keeps what redo can put back, and leaving removes that too. The cursor moves go
  // back with the instructions' answer before them, as Golf goes by the move.
  golf("n<right><right><undo>");
  EXPECT_EQ(golf_files(".redo").size(), 1u);
  golf("nqq");
  EXPECT_TRUE(golf_files(".journal").empty());
  EXPECT_TRUE(golf_files(".redo").empty());
  EXPECT_TRUE(golf_files(".lock").empty());
}

TEST_F(JournalOfGolf, AJournalThatNoLongerFitsIsSetAsideAndTheProgramStartsAfresh) {
  golf("n<right><right>");
  const e2e::Run fresh = golf("<snap fresh>");  // resumes: the cursor two places on
  ASSERT_TRUE(fresh.has_event("resume 3"));

  struct Case {
    const char* what;
    std::string from, to;
    bool checked_again;  // the checks made anew, as the program would have written them
  };
  const std::string text = plain_lines(file_text(journal()));
  const std::size_t seed_at = text.find("\ns ");
  ASSERT_NE(seed_at, std::string::npos);
  const std::string seed_line = text.substr(seed_at + 1, text.find('\n', seed_at + 1) - seed_at);
  const std::size_t last_key = text.rfind("\nk ") + 1;
  const std::string last_key_line = text.substr(last_key, text.find('\n', last_key) + 1 - last_key);
  std::string other_key_line = last_key_line;
  other_key_line[3] = other_key_line[3] == '4' ? '6' : '4';  // <right> as <left>, a valid key
  const Case cases[] = {
      {"another seed asked for", seed_line, "s 12345\n", true},
      {"a file test of another file", "x \"GLYPHSET.DAT\"", "x \"GLYPHSET.OLD\"", true},
      {"another screen at a key", last_key_line,
       last_key_line.substr(0, last_key_line.size() - 9) + "00000000\n", true},
      {"a key changed on the disk", last_key_line, other_key_line, false},
  };
  for (const Case& c : cases) {
    std::string edited = text;
    const std::size_t at = edited.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.what;
    edited.replace(at, c.from.size(), c.to);
    const std::string head = edited.substr(0, edited.find('\n'));
    const std::size_t damaged_line = std::count(text.begin(), text.begin() + at, '\n');
    write_journal(journal(), head, edited.substr(head.size() + 1),
                  c.checked_again ? std::string::npos : damaged_line - 1);

    const e2e::Run run = golf("<snap afresh>");
    const std::vector<std::string> errors = run.events_starting("error journal");
    // A journal the program does not follow is said in two lines, damage in one.
    EXPECT_EQ(errors.size(), c.checked_again ? 2u : 1u) << c.what;
    if (!c.checked_again && !errors.empty()) {
      EXPECT_EQ(errors[0],
                "error journal set aside: is damaged at entry " + std::to_string(damaged_line))
          << c.what;
    }
    EXPECT_TRUE(run.events_starting("resume").empty()) << c.what;
    EXPECT_EQ(files_in(state(), ".stale").size(), 1u) << c.what;
    // Afresh: at the instructions prompt, not on a table the journal would have given.
    EXPECT_NE(picture(run, "afresh"), picture(fresh, "fresh")) << c.what;
    EXPECT_EQ(run.status, 0) << c.what;
    write_journal(journal(), head, text.substr(head.size() + 1));
  }
}

// Files no journal can be: far too long, endless, not a file at all, or one that would make a
// start wait for ever. A journal in the state directory must be a regular file there; a journal
// named for a bug report may be reached through a link.
struct HostileJournal {
  const char* what;
  std::function<void(const fs::path&)> make;
  const char* error;         // what is logged of it in the state directory
  const char* report_error;  // ... and as a journal to replay
};

const std::string kLongerThanAJournal = "is longer than 16777216 bytes";

const HostileJournal kHostileJournals[] = {
    {"a sparse file of 8 GB",
     [](const fs::path& path) {
       std::ofstream{path};
       fs::resize_file(path, std::uintmax_t{8} << 30);
     },
     "is longer than 16777216 bytes", "is longer than 16777216 bytes"},
    {"a link to an endless device",
     [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }, "is not a regular file",
     "is longer than 16777216 bytes"},
    {"a directory", [](const fs::path& path) { fs::create_directory(path); },
     "is not a regular file", "cannot be read"},
    {"a FIFO that no one writes", [](const fs::path& path) { mkfifo(path.c_str(), 0600); },
     "is not a regular file", "cannot be read"},
};

TEST_F(JournalOfGolf, AJournalNoFileCouldHoldIsSetAsideAndTheProgramStartsAfresh) {
  golf("n<right>");
  const fs::path path = journal();
  const e2e::Run fresh = dir_.run("GOLF.EXE", {.keys = "<snap afresh>"});
  for (const HostileJournal& hostile : kHostileJournals) {
    fs::remove_all(state());
    fs::create_directories(state());
    hostile.make(path);
    const e2e::Run run = golf("<snap afresh>");
    EXPECT_EQ(run.status, 0) << hostile.what;
    EXPECT_TRUE(run.has_event("error journal set aside: " + std::string(hostile.error)))
        << hostile.what;
    EXPECT_TRUE(run.events_starting("resume").empty()) << hostile.what;
    EXPECT_TRUE(picture(run, "afresh") == picture(fresh, "afresh")) << hostile.what;
    // A journal of its own again, which the next run resumes.
    EXPECT_EQ(golf_files(".stale").size(), 1u) << hostile.what;
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << hostile.what;
    EXPECT_LT(fs::file_size(path), 4096u) << hostile.what;
    golf("<right>");
    EXPECT_TRUE(golf("").has_event("resume 1")) << hostile.what;
  }
}

// A new journal is not synced until its first line is: a power cut before then can leave it
// empty, which is no damage and holds no game.
TEST_F(JournalOfGolf, AnEmptyJournalIsNoneAndIsNotSetAside) {
  golf("n<right>");
  const fs::path path = journal();
  const e2e::Run fresh = dir_.run("GOLF.EXE", {.keys = "<snap afresh>"});
  fs::remove_all(state());
  fs::create_directories(state());
  std::ofstream{path};
  ASSERT_EQ(fs::file_size(path), 0u);
  const e2e::Run run = golf("<snap afresh><right>");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.events_starting("error").empty());
  EXPECT_TRUE(run.events_starting("resume").empty());
  EXPECT_TRUE(picture(run, "afresh") == picture(fresh, "afresh"));
  EXPECT_TRUE(golf_files(".stale").empty());
  // The new journal took its place, with the key in it.
  EXPECT_TRUE(golf("").has_event("resume 1"));
}

TEST_F(JournalOfGolf, AJournalToReplayThatNoFileCouldHoldIsRefused) {
  const fs::path path = dir_.path().parent_path() / "report.journal";
  for (const HostileJournal& hostile : kHostileJournals) {
    fs::remove_all(path);
    hostile.make(path);
    const e2e::Run run = dir_.run("GOLF.EXE", {.keys = "<snap start>", .replay = path.string()});
    const std::string error =
        "error journal " + std::string(hostile.report_error) + ": " + path.string();
    EXPECT_TRUE(run.has_event(error)) << hostile.what;
    // The program runs as it would without a journal to replay.
    EXPECT_EQ(run.status, 0) << hostile.what;
    EXPECT_TRUE(run.has_snapshot("start")) << hostile.what;
  }
}

TEST_F(JournalOfGolf, ALinkAtTheTemporaryFilesOldNameIsNotFollowed) {
  golf("n<right>");
  const fs::path path = journal();
  const fs::path victim = dir_.path().parent_path() / "victim.txt";
  std::ofstream(victim) << "not the journal's\n";
  fs::create_symlink(victim, path.string() + ".tmp");
  // And one that a kill left behind: its writer, a process number no process has, is gone.
  // (Appended, not "." + name: GCC 12 at -O3 takes that insert for an overlapping copy.)
  const fs::path left =
      state() / std::string(".").append(path.filename().string()).append(".tmp999999999-AbCd12");
  std::ofstream(left) << "half a journal";
  golf("<right>");  // resumes, and writes the journal anew
  EXPECT_EQ(file_text(victim), "not the journal's\n");
  ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
  EXPECT_EQ(file_text(path).rfind("cardhall-journal 2 ", 0), 0u);
  // Nothing is left behind but the link: no temporary file of the journal's.
  for (const fs::directory_entry& entry : fs::directory_iterator(state()))
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

TEST_F(JournalOfGolf, AJournalReplaysForABugReportWithTheUsualLog) {
  const e2e::Run played = golf("n<right>f<right><right>2");
  const fs::path kept = dir_.path().parent_path() / "report.journal";
  fs::copy_file(journal(), kept);
  // A changed VIDEOCFG.DAT does not matter: the journal has what the file said.
  dir_.write("VIDEOCFG.DAT", "COM\r\n");
  const e2e::Run report = dir_.run("GOLF.EXE", {.replay = kept.string()});
  EXPECT_EQ(report.status, 0);
  EXPECT_EQ(picture(report, "end"), picture(played, "end"));
  EXPECT_EQ(report.events_starting("key "), played.events_starting("key "));
  EXPECT_EQ(report.events_starting("text "), played.events_starting("text "));
  EXPECT_TRUE(report.has_event("end"));
}

TEST_F(JournalOfGolf, ASecondRunAtTheSameTimeGoesWithoutAJournal) {
  golf("n<right>");
  EXPECT_TRUE(golf_files(".lock").empty()) << "a run that ended leaves no lock file";
  // This test stands for the first run, still going.
  std::string lock = journal().string();
  lock.replace(lock.size() - 8, 8, ".lock");
  const int held = open(lock.c_str(), O_RDWR | O_CREAT, 0600);
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  ASSERT_EQ(fcntl(held, F_SETLK, &whole), 0);
  const e2e::Run second = golf("<right>");
  close(held);
  EXPECT_TRUE(
      second.has_event("error journal in use by another run of GOLF.EXE in this game directory"));
  EXPECT_TRUE(second.events_starting("resume").empty());
  EXPECT_TRUE(golf("<right>").has_event("resume 2")) << "the first run's journal is untouched";
}

// A second copy started again and again while the first one undoes and redoes: it never gets
// the journal while the first one is still going, not even while that one starts itself again.
TEST_F(JournalOfGolf, ASecondCopyNeverTakesTheJournalAcrossAnUndosRestart) {
  std::string keys = "n";
  // Each undo and redo starts the program again: the cursor move goes back with the answer
  // before it, as Golf goes by the move.
  for (int i = 0; i < 15; ++i) keys += "<right><undo><redo><undo><redo>";
  using Clock = std::chrono::steady_clock;
  Clock::time_point first_ended;
  golf("");
  const std::string lock = journal().string().substr(0, journal().string().size() - 8) + ".lock";
  fs::remove_all(state());
  std::atomic<bool> first_done = false;
  e2e::Run first_run;
  std::thread first([&] {
    first_run = golf(keys);
    first_ended = Clock::now();
    first_done = true;
  });
  // Once the first one holds the lock.
  for (bool held = false; !held && !first_done;
       std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
    const int probe = open(lock.c_str(), O_RDWR);
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    held = probe >= 0 && fcntl(probe, F_GETLK, &whole) == 0 && whole.l_type != F_UNLCK;
    if (probe >= 0) close(probe);
  }
  int tries = 0, refused = 0;
  std::vector<Clock::time_point> took;  // when a second copy that had the journal ended
  for (auto started = Clock::now(); Clock::now() - started < std::chrono::seconds(20);) {
    const e2e::Run second = golf("");
    ++tries;
    if (second.has_event("error journal in use by another run of GOLF.EXE in this game directory"))
      ++refused;
    else
      took.push_back(Clock::now());
    if (!took.empty()) break;  // the first one has ended (or lost its lock)
  }
  first.join();
  EXPECT_GT(refused, 3) << "the second copies did not meet the first one";
  EXPECT_TRUE(first_run.events_starting("error").empty())
      << "the first one lost its journal: " << first_run.events_starting("error").front();
  EXPECT_EQ(first_run.events_starting("undo ").size(), 30u);
  for (const Clock::time_point ended : took)
    EXPECT_GT(ended + std::chrono::milliseconds(20), first_ended)
        << "a second copy had the journal while the first one was still going (" << refused
        << " of " << tries << " refused)";
}

// A state directory on a full disk (a 64 KB file system, as root can mount one): the journal says
// so once, not at every key; an undo that cannot write its journal keeps the old one and says
// that it is not possible now; and the next start still resumes the game.
TEST_F(JournalOfGolf, AFullDiskIsSaidOnceAndLosesNoGame) {
  fs::create_directories(state());
  if (mount("tmpfs", state().c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
  struct Unmount {
    fs::path at;
    ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
  } unmount{state()};
  golf("n<right>");
  // Everything filled but one page, which the resume's new journal takes.
  const fs::path filler = state() / "filler";
  {
    std::ofstream out(filler, std::ios::binary);
    const std::string block(4096, 'x');
    while (out.write(block.data(), block.size()) && out.flush()) {
    }
  }
  fs::resize_file(filler, fs::file_size(filler) > 4096 ? fs::file_size(filler) - 4096 : 0);

  std::string keys;
  for (int i = 0; i < 400; ++i) keys += "<right>";
  const e2e::Run full = golf(keys + "2<undo>");
  EXPECT_EQ(full.status, 0);
  EXPECT_TRUE(full.has_event("resume 2"));
  const std::string cannot = "error journal cannot write " + journal().string();
  EXPECT_EQ(full.events_starting(cannot + ": ").size(), 1u) << "not said once";
  EXPECT_TRUE(
      full.has_event(cannot.substr(0, cannot.size() - 8) + ".redo: No space left on device"));
  EXPECT_TRUE(full.has_event("undo not possible now"));
  EXPECT_EQ(full.events_starting("key ").size(), 401u) << "the game went on";

  fs::remove(filler);
  const e2e::Run next = golf("");
  EXPECT_FALSE(next.events_starting("resume ").empty()) << "the game is lost";
  EXPECT_TRUE(next.events_starting("error").empty())
      << testing::PrintToString(next.events_starting("error"));
}

// A state directory made hostile before a start, as a tester would: each case prepares it (its
// files are STATE/PROGRAM-HASH.journal, .lock, .redo), runs a program, and looks at what was
// logged and what is left; the program always plays on. The first case is the journal's own:
// the launcher's undo right after a key that changed nothing must leave a journal that replays.
struct HostileState {
  const char* what;
  const char* program;
  std::function<void(const fs::path& base, const fs::path& outside)> prepare;
  std::string keys;
  bool unprivileged;
  std::string logged;  // after "error journal ", with BASE for STATE/PROGRAM-HASH
  bool resumes;        // the next start resumes what it left
};

const HostileState kHostileStates[] = {
    {"an undo with nothing to take back right after a key that changed nothing", "CARDHALL.EXE",
     [](const fs::path&, const fs::path&) {}, "z<undo><down>", false, "", true},
    {"a link planted as the lock file", "GOLF.EXE",
     [](const fs::path& base, const fs::path& outside) {
       fs::create_symlink(outside / "made-through-the-link", base.string() + ".lock");
     },
     "n<right>", false, "the lock file BASE.lock is not a regular file", false},
    {"a directory as the lock file", "GOLF.EXE",
     [](const fs::path& base, const fs::path&) { fs::create_directory(base.string() + ".lock"); },
     "n<right>", false, "the lock file BASE.lock is not a regular file", false},
    {"a FIFO as the lock file", "GOLF.EXE",
     [](const fs::path& base, const fs::path&) { mkfifo((base.string() + ".lock").c_str(), 0600); },
     "n<right>", false, "the lock file BASE.lock is not a regular file", false},
    {"a journal of an older form", "GOLF.EXE",
     [](const fs::path& base, const fs::path&) {
       std::ofstream(base.string() + ".journal")
           << "cardhall-journal 1 \"GOLF.EXE\" \"/games\"\nk 6e 00000001\n";
     },
     "n<right>", false, "set aside: is of another form of the journal", false},
    {"a state directory the player may not write", "GOLF.EXE",
     [](const fs::path& base, const fs::path&) {
       fs::permissions(base.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
     },
     "n<right>", true, "cannot open its lock file BASE.lock: Permission denied", false},
};

TEST_F(JournalOfGolf, AHostileStateDirectoryIsSaidAsItIsAndNothingOutsideItIsTouched) {
  golf("");
  std::string hash = journal().filename().string();
  hash = hash.substr(hash.find('-'), hash.find('.', hash.find('-')) - hash.find('-'));
  const fs::path outside = dir_.path().parent_path() / "outside";
  for (const HostileState& c : kHostileStates) {
    fs::remove_all(state());
    fs::remove_all(outside);
    fs::create_directories(state());
    fs::create_directories(outside);
    const fs::path base = state() / (std::string(c.program) + hash);
    c.prepare(base, outside);
    if (c.unprivileged) {
      ASSERT_TRUE(e2e::give_to_unprivileged_user({state()}));
    }
    const e2e::Run run = dir_.run(
        c.program, {.keys = c.keys, .state = state().string(), .unprivileged = c.unprivileged});
    fs::permissions(state(), fs::perms::owner_all);
    EXPECT_EQ(run.status, 0) << c.what;
    EXPECT_GE(run.events_starting("key ").size(), 2u) << c.what << ": the program plays on";
    std::string logged = c.logged;
    if (logged.find("BASE") != std::string::npos)
      logged.replace(logged.find("BASE"), 4, base.string());
    const std::vector<std::string> errors = run.events_starting("error");
    EXPECT_EQ(errors, logged.empty() ? std::vector<std::string>{}
                                     : std::vector<std::string>{"error journal " + logged})
        << c.what;
    EXPECT_TRUE(fs::is_empty(outside)) << c.what << ": something was made outside";
    if (c.resumes) {
      const e2e::Run next = dir_.run(c.program, {.state = state().string()});
      EXPECT_TRUE(next.has_event("resume 2")) << c.what;
      EXPECT_TRUE(next.events_starting("error").empty())
          << c.what << ": " << testing::PrintToString(next.events_starting("error"));
    }
  }
}

// Undo by the move, with a program that says which keys moved nothing (the arrow keys, X) and
// whose pointer makes two marks in one gesture (a click becomes F, the right arrow, F). Each case
// types its keys, a snapshot after each, then undoes and redoes; after each undo or redo the
// screen must be the one at the key count it lands at.
struct ByTheMove {
  const char* what;
  std::vector<std::string> keys;    // keys and gestures
  std::string then;                 // <undo> and <redo> items
  std::vector<std::size_t> counts;  // the key count after each of them
  bool resume_first = false;        // they come in a second run, which resumes first
};

const ByTheMove kByTheMove[] = {
    {"a card move goes back with the cursor moves that led to it",
     {"<right>", "<right>", "<right>", "f", "<left>", "<left>", "f"},
     "<undo><undo><undo><redo><redo><redo>",
     {4, 0, 0, 4, 7, 7}},
    {"cursor moves after the last card move go back with it",
     {"<right>", "f", "<left>", "<left>"},
     "<undo><redo>",
     {0, 4}},
    {"a refused key goes with the move after it",
     {"f", "x", "<right>", "f"},
     "<undo><undo>",
     {1, 0}},
    {"only cursor moves: nothing to take back", {"<right>", "<left>"}, "<undo>", {2}},
    {"a gesture is one step however many moves it made",
     {"f", "<click 5 5>"},
     "<undo><undo>",
     {1, 0}},
    {"after a resume the marks and the gesture are still known",
     {"<right>", "f", "<click 5 5>", "<right>", "<left>"},
     "<undo><undo><redo>",
     {2, 0, 2},
     true},
};

std::vector<std::string> items_of(const std::string& script) {
  std::vector<std::string> items;
  for (std::size_t at = 0; at < script.size(); at = script.find('>', at) + 1)
    items.push_back(script.substr(at, script.find('>', at) + 1 - at));
  return items;
}

TEST_F(JournalOfGolf, UndoGoesByTheMoveWhenTheProgramSaysWhichKeysMovedNothing) {
  fs::copy_file(CARDHALL_MOVER_PATH, dir_.path() / "MOVER.EXE");
  const auto mover = [&](const std::string& keys) {
    return dir_.run("MOVER.EXE", {.keys = keys, .state = state().string()});
  };
  for (const ByTheMove& c : kByTheMove) {
    fs::remove_all(state());
    // A snapshot is taken at the next read of the keyboard, after all of a gesture's keys.
    std::size_t count = 0;
    std::string typing = "<snap k0>", then;
    for (const std::string& key : c.keys) {
      count += key.rfind("<click", 0) == 0 ? 3 : 1;
      typing += key + "<snap k" + std::to_string(count) + ">";
    }
    const std::vector<std::string> items = items_of(c.then);
    for (std::size_t i = 0; i < items.size(); ++i)
      then += items[i] + "<snap u" + std::to_string(i) + ">";
    const e2e::Run typed = mover(c.resume_first ? typing : typing + then);
    const e2e::Run undone = c.resume_first ? mover(then) : typed;
    EXPECT_TRUE(undone.events_starting("error").empty()) << c.what;

    std::vector<std::string> moved, expected_moves;
    for (const std::string& event : undone.events)
      if (event.rfind("undo ", 0) == 0 || event.rfind("redo ", 0) == 0) moved.push_back(event);
    ASSERT_EQ(c.counts.size(), items.size()) << c.what;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (c.counts[i] != count)
        expected_moves.push_back(items[i].substr(1, 4) + " " + std::to_string(c.counts[i]));
      count = c.counts[i];
      // Named first: GCC 12 at -O3 takes "u" put in front of a temporary for an overlapping copy.
      const std::string step = std::to_string(i), keys = std::to_string(count);
      EXPECT_EQ(picture(undone, "u" + step), picture(typed, "k" + keys))
          << c.what << ": " << items[i] << " number " << i + 1 << " is not at " << count << " keys";
    }
    EXPECT_EQ(moved, expected_moves) << c.what;
  }
}

TEST_F(JournalOfGolf, WithoutAStateDirectoryNothingIsKeptAndUndoIsNotUnderstood) {
  const e2e::Run run = dir_.run("GOLF.EXE", {.keys = "n<right><undo>"});
  EXPECT_TRUE(run.has_event("error key script item not understood: <undo>"));
  EXPECT_FALSE(fs::exists(state()));
}

}  // namespace
