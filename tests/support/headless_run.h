// End-to-end runs of the real programs on the headless machine, in a temporary game directory.
//
//   e2e::GameDirectory dir;                       // copies of the built programs and data
//   dir.write("VIDEOCFG.DAT", "COLG\r\n");
//   e2e::Run run = dir.run("GOLF.EXE", {.keys = "n<snap deal>q"});
//   EXPECT_TRUE(run.has_event(R"(text 18 2 "GOLF Solitaire")"));
//   e2e::Snapshot deal = run.snapshot("deal");    // deal.png and deal.txt
//
// A failing test keeps its directory (the path is printed) so that a person can look at the
// snapshots; a passing one removes it. With CARDHALL_KEEP_RUNS=DIR set, every run's folder (its
// key script, random numbers, events.log and snapshots) is also copied to DIR/TEST/run-N, TEST
// being the test's full name with '/' as '_', N counting the test's runs from 1: two captures of
// the whole suite, before and after a change, can then be compared with `diff -r`.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace e2e {

struct RunOptions {
  std::string keys{};            // the key script (see docs/headless.md)
  std::string clock{};           // CARDKIT_CLOCK, empty for the default
  std::string adapter{};         // CARDKIT_ADAPTER ("ega", "cga"), empty for the default
  std::vector<double> random{};  // CARDKIT_RANDOM numbers; empty leaves it unset
  std::string random_text{};     // or the random file's exact text, when not empty
  std::string state{};           // CARDKIT_STATE: the state directory that keeps journals
  std::string replay{};          // CARDKIT_REPLAY: a journal file to run instead of keys
  std::string keys_path{};       // CARDKIT_KEYS names this file instead of `keys` (/dev/zero)
  std::string random_path{};     // CARDKIT_RANDOM names this file instead of the numbers
  // Run as the unprivileged user nobody when the tests run as root, so that a file's
  // permissions mean for the program what they mean for a player.
  bool unprivileged = false;
  // A limit on the processor time of the run (0: none); a run past it ends by SIGXCPU. It guards
  // against a run that would hang, with a wide margin: it is no speed measure.
  int cpu_seconds = 0;
  // Ends the run with SIGKILL this long after it started, if it is still going (0: never).
  std::chrono::microseconds kill_after{0};
  // Further settings, by name and value (the comforts' CARDKIT_DEAL ...).
  std::vector<std::pair<std::string, std::string>> settings{};
};

// A snapshot read back: the text dump and the PNG's pixels.
struct Snapshot {
  std::vector<std::string> text;        // 25 lines (40 or 80 characters, UTF-8)
  std::vector<std::string> attributes;  // text screen only: 25 lines of 80 hex pairs
  int border = -1;                      // text screen only
  int width = 0, height = 0;
  bool indexed = false;                // graphics screen: pixels are colour numbers
  std::vector<std::uint32_t> pixels;   // colour numbers, or 0xRRGGBB for the text screen
  std::vector<std::uint32_t> palette;  // indexed PNGs: 0xRRGGBB per colour number

  std::uint32_t pixel(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * width + x];
  }
  // Text screen: the attribute byte of a cell (row, column from 1).
  int attribute(int row, int column) const;
  // The characters of a row from `column` (1-based), `count` cells (UTF-8 aware).
  std::string text_at(int row, int column, int count) const;
};

struct Run {
  int status = -1;
  std::vector<std::string> events;  // events.log, one line per event
  std::filesystem::path out_dir;

  bool has_event(std::string_view line) const;
  // Index of the first event equal to `line` at or after `from`, or -1.
  int find_event(std::string_view line, int from = 0) const;
  // Events starting with `prefix`, in order.
  std::vector<std::string> events_starting(std::string_view prefix) const;
  Snapshot snapshot(std::string_view name) const;
  bool has_snapshot(std::string_view name) const;
};

class GameDirectory {
 public:
  // A fresh temporary directory holding copies of every built program, libcardkit and
  // GLYPHSET.DAT (no VIDEOCFG.DAT unless written).
  GameDirectory();
  ~GameDirectory();
  GameDirectory(const GameDirectory&) = delete;
  GameDirectory& operator=(const GameDirectory&) = delete;

  const std::filesystem::path& path() const { return dir_; }
  void write(std::string_view name, std::string_view content) const;
  std::optional<std::string> read(std::string_view name) const;
  void remove(std::string_view name) const;
  bool exists(std::string_view name) const;
  // Puts the stand-in program under `name` (e.g. "GOLF.EXE"): a tiny cardkit program that
  // starts, reads the keyboard and so ends when the script is used up; its `start` event shows
  // that it was reached.
  void install_standin(std::string_view name) const;
  // Runs `program` (a file of this directory) headless with the options; waits for the whole
  // chain of programs it replaces itself with to end.
  Run run(std::string_view program, const RunOptions& options) const;
  // Keep the directory after the test (done automatically when the test has failed).
  void keep() { keep_ = true; }

 private:
  std::filesystem::path root_;  // holds dir_ and one folder per run (keys, random numbers, out)
  std::filesystem::path dir_;
  bool keep_ = false;
  mutable std::atomic<int> runs_ = 0;  // runs may go side by side, from threads
};

// Reads a PNG (indexed or RGB) into a Snapshot's width, height, pixels and palette.
bool read_png(const std::filesystem::path& file, Snapshot& snapshot);

}  // namespace e2e
