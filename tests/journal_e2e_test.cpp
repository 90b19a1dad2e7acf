// Undo, redo and resume end to end: every program under long runs of random keys with undo and
// redo among them, resumes after the script's end, and journals that no longer fit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "headless_run.h"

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
        EXPECT_EQ(picture(run_, after), picture(run_, at_[to]))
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
  // The key taken back changed the screen; any keys after it that were taken back with it
  // changed nothing.
  void check_taken_back(int to, const std::string& event) {
    ASSERT_TRUE(at_.count(to + 1)) << event;
    EXPECT_NE(picture(run_, at_[to]), picture(run_, at_[to + 1]))
        << event << " took back no change";
    for (int k = to + 1; k < count_; ++k) {
      EXPECT_EQ(picture(run_, at_[k]), picture(run_, at_[k + 1]))
          << event << ": key " << k + 1 << " changed the screen but went with the one before";
    }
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
  const e2e::Run run = golf(
      "n<right><snap table>q<snap menu>s<snap same><undo><snap back-to-menu><undo><snap "
      "back-to-table><redo><redo><snap same-again>");
  ASSERT_EQ(run.status, 0);
  EXPECT_NE(picture(run, "menu"), picture(run, "table"));
  EXPECT_NE(picture(run, "same"), picture(run, "menu"));
  EXPECT_EQ(picture(run, "back-to-menu"), picture(run, "menu"));
  EXPECT_EQ(picture(run, "back-to-table"), picture(run, "table"));
  EXPECT_EQ(picture(run, "same-again"), picture(run, "same"));
  EXPECT_EQ(run.events_starting("undo ").size(), 2u);
  EXPECT_EQ(run.events_starting("redo ").size(), 2u);
}

TEST_F(JournalOfGolf, ANormalEndOrLeavingForTheLauncherDiscardsIt) {
  dir_.install_standin("CARDHALL.EXE");
  golf("n<right>");
  ASSERT_EQ(golf_files(".journal").size(), 1u);
  const e2e::Run left = golf("<right>qq");
  EXPECT_TRUE(left.has_event("exec CARDHALL.EXE"));
  EXPECT_TRUE(golf_files(".journal").empty()) << "left for the launcher";

  // An undo keeps what redo can put back, and leaving removes that too.
  golf("n<right><right><undo>");
  EXPECT_EQ(golf_files(".redo").size(), 1u);
  golf("qq");
  EXPECT_TRUE(golf_files(".journal").empty());
  EXPECT_TRUE(golf_files(".redo").empty());
}

TEST_F(JournalOfGolf, AJournalThatNoLongerFitsIsSetAsideAndTheProgramStartsAfresh) {
  golf("n<right><right>");
  const e2e::Run fresh = golf("<snap fresh>");  // resumes: the cursor two places on
  ASSERT_TRUE(fresh.has_event("resume 3"));

  struct Case {
    const char* what;
    std::string from, to;
  };
  const std::string text = file_text(journal());
  const std::size_t seed_at = text.find("\ns ");
  ASSERT_NE(seed_at, std::string::npos);
  const std::string seed_line = text.substr(seed_at + 1, text.find('\n', seed_at + 1) - seed_at);
  const Case cases[] = {
      {"another seed asked for", seed_line, "s 12345\n"},
      {"a file test of another file", "x \"GLYPHSET.DAT\"", "x \"GLYPHSET.OLD\""},
      {"another screen at a key", text.substr(text.rfind("\n", text.rfind("\nk ") + 1) - 8, 8),
       "00000000"},
  };
  for (const Case& c : cases) {
    std::string edited = text;
    const std::size_t at =
        c.from.size() == 8 ? text.find('\n', text.rfind("\nk ") + 1) - 8 : edited.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.what;
    edited.replace(at, c.from.size(), c.to);
    std::ofstream(journal(), std::ios::binary | std::ios::trunc) << edited;

    const e2e::Run run = golf("<snap afresh>");
    EXPECT_EQ(run.events_starting("error journal").size(), 2u) << c.what;
    EXPECT_TRUE(run.events_starting("resume").empty()) << c.what;
    EXPECT_EQ(files_in(state(), ".stale").size(), 1u) << c.what;
    // Afresh: at the instructions prompt, not on a table the journal would have given.
    const e2e::Snapshot afresh = run.snapshot("afresh");
    EXPECT_NE(picture(run, "afresh"), picture(fresh, "fresh")) << c.what;
    EXPECT_EQ(run.status, 0) << c.what;
    std::ofstream(journal(), std::ios::binary | std::ios::trunc) << text;
  }
}

// Files no journal can be: far too long, endless, not a file at all.
struct HostileJournal {
  const char* what;
  std::function<void(const fs::path&)> make;
  const char* error;  // what is logged of it
};

const std::string kLongerThanAJournal = "is longer than 16777216 bytes";

const HostileJournal kHostileJournals[] = {
    {"a sparse file of 8 GB",
     [](const fs::path& path) {
       std::ofstream{path};
       fs::resize_file(path, std::uintmax_t{8} << 30);
     },
     "is longer than 16777216 bytes"},
    {"a link to an endless device",
     [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
     "is longer than 16777216 bytes"},
    {"a directory", [](const fs::path& path) { fs::create_directory(path); }, "cannot be read"},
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

TEST_F(JournalOfGolf, AJournalToReplayThatNoFileCouldHoldIsRefused) {
  const fs::path path = dir_.path().parent_path() / "report.journal";
  for (const HostileJournal& hostile : kHostileJournals) {
    fs::remove_all(path);
    hostile.make(path);
    const e2e::Run run = dir_.run("GOLF.EXE", {.keys = "<snap start>", .replay = path.string()});
    const std::string error = hostile.error == kLongerThanAJournal
                                  ? "error journal " + kLongerThanAJournal + ": " + path.string()
                                  : "error journal cannot be read: " + path.string();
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
  EXPECT_EQ(file_text(path).rfind("cardhall-journal 1 ", 0), 0u);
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
  const std::vector<fs::path> locks = golf_files(".lock");
  ASSERT_EQ(locks.size(), 1u);
  // This test stands for the first run, still going.
  const int held = open(locks[0].c_str(), O_RDWR);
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

TEST_F(JournalOfGolf, WithoutAStateDirectoryNothingIsKeptAndUndoIsNotUnderstood) {
  const e2e::Run run = dir_.run("GOLF.EXE", {.keys = "n<right><undo>"});
  EXPECT_TRUE(run.has_event("error key script item not understood: <undo>"));
  EXPECT_FALSE(fs::exists(state()));
}

}  // namespace
