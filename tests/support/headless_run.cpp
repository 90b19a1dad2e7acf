// Runs the real programs headless in a temporary game directory and reads back what they did.
#include "headless_run.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>

#include "unprivileged.h"

namespace e2e {
namespace fs = std::filesystem;
namespace {

// Wall-clock time, unlike cpu_seconds: a run that merely sleeps or waits is ended by it too, and
// that counts as a test failure.
constexpr auto kRunTimeLimit = std::chrono::seconds(120);

// A file that cannot be opened reads as an empty string, with no error. Callers that must tell a
// missing file from an empty one check for it first, as GameDirectory::read does.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Binary mode keeps the bytes as given, so a "\r\n" in a settings file reaches the program
// unchanged.
void write_file(const fs::path& path, std::string_view content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

// A final newline adds no empty last line: "a\nb\n" gives two lines, and empty text gives none. A
// carriage return before the newline stays in the line.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The size test keeps a bare ".EXE" out and makes the substr offset valid. The library is matched
// by prefix, so a suffix after libcardkit does not matter.
bool belongs_in_game_directory(const std::string& name) {
  return (name.size() > 4 && name.substr(name.size() - 4) == ".EXE") || name == "GLYPHSET.DAT" ||
         name.rfind("libcardkit", 0) == 0;
}

// The code points of a UTF-8 line, each as its own UTF-8 text.
std::vector<std::string> characters_of(const std::string& line) {
  std::vector<std::string> characters;
  for (std::size_t at = 0; at < line.size();) {
    const auto byte = static_cast<unsigned char>(line[at]);
    // The lead byte tells the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4 is 14, so three.
    // This relies on valid UTF-8, since a stray continuation byte would count as the start of
    // four.
    const std::size_t length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : 4;
    characters.push_back(line.substr(at, length));
    at += length;
  }
  return characters;
}

// With CARDHALL_KEEP_RUNS set, a copy of the run's folder under the test's name, so that the
// runs of the whole suite can be compared from one capture to the next.
void keep_run_copy(const fs::path& run_dir) {
  const char* keep_root = std::getenv("CARDHALL_KEEP_RUNS");
  if (!keep_root || !*keep_root) return;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name =
      test ? std::string(test->test_suite_name()) + "." + test->name() : std::string("no-test");
  // Parameterised tests have '/' in their names, which would otherwise split the name into nested
  // folders.
  for (char& c : name)
    if (c == '/') c = '_';
  // Counted per test rather than per directory: a test may run in several directories.
  static std::map<std::string, int> runs_of_test;
  const fs::path copy =
      fs::path(keep_root) / name / ("run-" + std::to_string(++runs_of_test[name]));
  std::error_code error;
  // A copy left by an earlier capture goes first, because fs::copy reports an error for files that
  // already exist. Only the parent is created, as the copy makes the last folder itself.
  fs::remove_all(copy, error);
  fs::create_directories(copy.parent_path(), error);
  fs::copy(run_dir, copy, fs::copy_options::recursive, error);
  if (error)
    ADD_FAILURE() << "cannot keep a copy of " << run_dir << " in " << copy << ": "
                  << error.message();
}

}  // namespace

int Snapshot::attribute(int row, int column) const {
  const std::string& line = attributes.at(static_cast<std::size_t>(row - 1));
  // Each cell takes two hex digits, so column 3 starts at offset 4. A row without a line makes
  // at() throw.
  return std::stoi(line.substr(static_cast<std::size_t>(2 * (column - 1)), 2), nullptr, 16);
}

std::string Snapshot::text_at(int row, int column, int count) const {
  const std::vector<std::string> characters =
      characters_of(text.at(static_cast<std::size_t>(row - 1)));
  std::string out;
  // Counts characters, not bytes, and stops at the end of the row, so the result can be shorter
  // than `count`.
  for (int i = column - 1; i < column - 1 + count && i < static_cast<int>(characters.size()); ++i)
    out += characters[i];
  return out;
}

bool Run::has_event(std::string_view line) const {
  return find_event(line) >= 0;
}

int Run::find_event(std::string_view line, int from) const {
  // A negative start counts as 0. To find a repeated event, pass the previous index plus one.
  for (int i = std::max(from, 0); i < static_cast<int>(events.size()); ++i)
    if (events[i] == line) return i;
  return -1;
}

std::vector<std::string> Run::events_starting(std::string_view prefix) const {
  std::vector<std::string> found;
  for (const std::string& event : events)
    if (event.rfind(prefix, 0) == 0) found.push_back(event);
  return found;
}

bool Run::has_snapshot(std::string_view name) const {
  return fs::exists(out_dir / (std::string(name) + ".txt"));
}

Snapshot Run::snapshot(std::string_view name) const {
  Snapshot snapshot;
  const std::vector<std::string> lines =
      lines_of(read_file(out_dir / (std::string(name) + ".txt")));
  // This does not stop the test: a missing or short dump still returns a snapshot, with whatever
  // lines were there.
  EXPECT_GE(lines.size(), 25u) << "snapshot " << name << " missing in " << out_dir;
  for (std::size_t i = 0; i < lines.size() && i < 25; ++i) snapshot.text.push_back(lines[i]);
  for (std::size_t i = 26; i < lines.size() && i < 51; ++i) snapshot.attributes.push_back(lines[i]);
  if (lines.size() > 51 && lines[51].rfind("border ", 0) == 0)
    snapshot.border = std::stoi(lines[51].substr(7));
  EXPECT_TRUE(read_png(out_dir / (std::string(name) + ".png"), snapshot))
      << "cannot read " << name << ".png";
  return snapshot;
}

GameDirectory::GameDirectory() {
  std::string pattern = (fs::temp_directory_path() / "cardhall-e2e-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's, so it needs the string's own writable buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
  root_ = pattern;
  // The programs get their own folder below the root, so the run folders beside it never appear
  // among the game's files.
  dir_ = root_ / "game";
  fs::create_directory(dir_);
  for (const fs::directory_entry& entry : fs::directory_iterator(CARDHALL_GAME_DIR)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && belongs_in_game_directory(name))
      fs::copy_file(entry.path(), dir_ / name);
  }
}

GameDirectory::~GameDirectory() {
  if (keep_ || ::testing::Test::HasFailure()) {
    std::cerr << "kept the game directory and snapshots of this test: " << root_ << "\n";
    return;
  }
  // The overload with an error code is used because an exception leaving a destructor would end
  // the whole test program.
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

void GameDirectory::write(std::string_view name, std::string_view content) const {
  write_file(dir_ / name, content);
}

std::optional<std::string> GameDirectory::read(std::string_view name) const {
  if (!fs::exists(dir_ / name)) return std::nullopt;
  return read_file(dir_ / name);
}

void GameDirectory::remove(std::string_view name) const {
  fs::remove(dir_ / name);
}

bool GameDirectory::exists(std::string_view name) const {
  return fs::exists(dir_ / name);
}

void GameDirectory::install_standin(std::string_view name) const {
  // The constructor has usually put the real program there already, and without overwriting the
  // copy would throw.
  fs::copy_file(CARDHALL_STANDIN_PATH, dir_ / name, fs::copy_options::overwrite_existing);
}

Run GameDirectory::run(std::string_view program, const RunOptions& options) const {
  // The atomic increment gives runs on different threads separate folders.
  const fs::path run_dir = root_ / ("run-" + std::to_string(++runs_));
  fs::create_directory(run_dir);
  Run run;
  run.out_dir = run_dir / "out";
  fs::create_directory(run.out_dir);
  write_file(run_dir / "keys.txt", options.keys);
  std::string random = options.random_text;
  for (const double value : options.random) {
    std::ostringstream number;
    // Seventeen significant digits bring a double back exactly when it is read: 0.1 is written as
    // 0.10000000000000001.
    number.precision(17);
    number << value << "\n";
    random += number.str();
  }
  const bool scripted_random = !options.random.empty() || !options.random_text.empty();
  if (scripted_random) write_file(run_dir / "random.txt", random);

  const pid_t child = fork();
  if (child == 0) {
    // Clears what the tests' own environment may hold, so that a run depends on its options alone.
    // It must come before the settings, which may set some of these same names.
    for (const char* name :
         {"CARDKIT_KEYS_POS", "CARDKIT_CLOCK_US", "CARDKIT_RANDOM_POS", "CARDKIT_RANDOM",
          "CARDKIT_CLOCK", "CARDKIT_ADAPTER", "CARDKIT_WINDOW_GEOMETRY", "CARDKIT_STATE",
          "CARDKIT_REPLAY", "CARDKIT_JOURNAL_GOTO", "CARDKIT_JOURNAL_REDO", "CARDKIT_JOURNAL_LOCK",
          "CARDKIT_SOLVER_BUDGET", "CARDKIT_DEAL", "CARDKIT_WINNABLE"})
      unsetenv(name);
    for (const auto& [name, value] : options.settings) setenv(name.c_str(), value.c_str(), 1);
    setenv("CARDKIT_DISPLAY", "headless", 1);
    setenv("CARDKIT_KEYS",
           options.keys_path.empty() ? (run_dir / "keys.txt").c_str() : options.keys_path.c_str(),
           1);
    setenv("CARDKIT_OUT", run.out_dir.c_str(), 1);
    if (!options.clock.empty()) setenv("CARDKIT_CLOCK", options.clock.c_str(), 1);
    if (!options.adapter.empty()) setenv("CARDKIT_ADAPTER", options.adapter.c_str(), 1);
    if (scripted_random) setenv("CARDKIT_RANDOM", (run_dir / "random.txt").c_str(), 1);
    if (!options.state.empty()) setenv("CARDKIT_STATE", options.state.c_str(), 1);
    if (!options.replay.empty()) setenv("CARDKIT_REPLAY", options.replay.c_str(), 1);
    // Comes after the scripted numbers' file, so a given path wins over it.
    if (!options.random_path.empty()) setenv("CARDKIT_RANDOM", options.random_path.c_str(), 1);
    if (options.cpu_seconds > 0) {
      // The limit survives execl and so applies to the program itself.
      const rlimit limit{static_cast<rlim_t>(options.cpu_seconds),
                         static_cast<rlim_t>(options.cpu_seconds)};
      setrlimit(RLIMIT_CPU, &limit);
    }
    // nobody must still reach the test's directories, and write the output.
    if (options.unprivileged && !(give_to_unprivileged_user({root_, dir_, run_dir, run.out_dir}) &&
                                  become_unprivileged_user()))
      _exit(125);
    if (chdir(dir_.c_str()) != 0) _exit(126);
    const std::string file = "./" + std::string(program);
    const std::string name(program);
    // execl keeps the process id, so the parent's waitpid follows the program. It returns only on
    // failure; _exit then leaves without running the test program's exit handlers in the child.
    execl(file.c_str(), name.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  const auto started = std::chrono::steady_clock::now();
  const auto deadline = started + kRunTimeLimit;
  const auto kill_at = started + options.kill_after;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    const auto now = std::chrono::steady_clock::now();
    // With no kill_after, kill_at equals the start time, so the count must be tested first. This
    // kill is asked for and is no failure, unlike the one below.
    if (options.kill_after.count() > 0 && now >= kill_at) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      break;
    }
    if (now > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      ADD_FAILURE() << program << " did not end within the time limit";
      break;
    }
    std::chrono::steady_clock::duration pause = std::chrono::milliseconds(2);
    // Shortens the last sleep so that the kill comes close to its moment. It stays positive, as
    // kill_at has not been reached here.
    if (options.kill_after.count() > 0) pause = std::min(pause, kill_at - now);
    std::this_thread::sleep_for(pause);
  }
  // A run ended by a signal gets 128 plus its number, as in a shell: SIGKILL, 9, gives 137.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // Read only once the process has ended, so that the log is complete. A run that wrote none has
  // no events.
  run.events = lines_of(read_file(run.out_dir / "events.log"));
  keep_run_copy(run_dir);
  return run;
}

}  // namespace e2e
