// The solver's benchmark: for each game, thousands of seeded deals at the default budget over
// parallel jobs: deals and positions per second, memory, and the shares of the three verdicts.
//
//   build/bench/solver_bench [--deals N] [--jobs N] [--budget N] [GAME...]
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "deck_text.h"
#include "game_solvers.h"

namespace {

using shell::solver::Answer;
using shell::solver::Verdict;

// One game's totals over its deals, filled by measure after its threads have ended. The per-core
// rates divide by solving_seconds rather than by elapsed time.
struct Figures {
  // Indexed by the numeric value of Verdict, so those values must stay within 0 to 2.
  std::array<int, 3> verdicts{};
  std::uint64_t positions = 0;
  double solving_seconds = 0;  // the deals' own times added up: one core's time
  double wall_seconds = 0;
  // The largest table of a single deal, not a sum over the jobs that run at once.
  std::size_t most_table_bytes = 0;
  double median_seconds = 0;
  double slowest_seconds = 0;
};

// The threads draw deal numbers from one shared counter, so a slow deal holds up only its own
// thread. Each result goes into the slot of its deal number, which no other thread touches, so the
// vectors need no lock as long as they are not resized. Needs at least one deal, because the
// median reads an element.
Figures measure(const solve::GameSolver& game, int deals, int jobs, std::uint64_t budget) {
  std::vector<Answer> answers(static_cast<std::size_t>(deals));
  std::vector<double> seconds(static_cast<std::size_t>(deals));
  std::atomic<int> next{0};
  const shell::solver::Limits limits{.positions = budget};
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> threads;
  for (int j = 0; j < jobs; ++j) {
    threads.emplace_back([&] {
      // With 3 deals and 2 jobs the counter hands out 0, 1 and 2, then 3 and 4, which end the two
      // threads.
      for (int i; (i = next.fetch_add(1)) < deals;) {
        // Deal 0 has seed 1. The deck is made before the clock is read, so dealing does not count
        // as solving time.
        const shell::Deck deck = solve::seeded_deck(i + 1, game.packs);
        const auto begun = std::chrono::steady_clock::now();
        answers[static_cast<std::size_t>(i)] = game.solve(deck, limits);
        seconds[static_cast<std::size_t>(i)] =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
      }
    });
  }
  // The joins must come before the summing below: only then are all slots written and visible to
  // this thread.
  for (std::thread& thread : threads) thread.join();
  Figures figures;
  figures.wall_seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (std::size_t i = 0; i < answers.size(); ++i) {
    ++figures.verdicts[static_cast<std::size_t>(answers[i].verdict)];
    figures.positions += answers[i].positions;
    figures.solving_seconds += seconds[i];
    figures.slowest_seconds = std::max(figures.slowest_seconds, seconds[i]);
    figures.most_table_bytes = std::max(figures.most_table_bytes, answers[i].table_bytes);
  }
  // Sorting breaks the pairing of seconds[i] with answers[i], so it follows the loop that reads
  // both.
  std::sort(seconds.begin(), seconds.end());
  // For an even count this is the upper of the two middle values: with 2000 deals, index 1000.
  figures.median_seconds = seconds[seconds.size() / 2];
  return figures;
}

// Moves i on to the value, so that the caller's loop steps past it. Text that is not a number
// reads as 0, which main then rejects.
long long number_after(int& i, int argc, char** argv) {
  if (i + 1 >= argc) {
    std::fprintf(stderr, "%s needs a value\n", argv[i]);
    std::exit(2);
  }
  return std::atoll(argv[++i]);
}

}  // namespace

int main(int argc, char** argv) {
  int deals = 2000;
  // hardware_concurrency may return 0 when the count is unknown; the maximum keeps one job even
  // then.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency() / 2));
  std::uint64_t budget = shell::solver::kDefaultPositions;
  std::vector<const solve::GameSolver*> games;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--deals") {
      deals = static_cast<int>(number_after(i, argc, argv));
    } else if (argument == "--jobs") {
      jobs = static_cast<int>(number_after(i, argc, argv));
    } else if (argument == "--budget") {
      budget = static_cast<std::uint64_t>(number_after(i, argc, argv));
    } else if (const solve::GameSolver* game = solve::find_game_solver(argument)) {
      games.push_back(game);
    } else {
      std::fprintf(stderr, "unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  if (deals < 1 || jobs < 1 || budget < 1) return 2;
  if (games.empty()) {
    // The loop variable is a reference so that the stored address is that of the listed element,
    // not of a copy that ends with each turn.
    for (const solve::GameSolver& game : solve::game_solvers()) games.push_back(&game);
  }
  std::printf("%d deals per game (seeds 1 to %d), budget %llu positions, %d jobs\n\n", deals, deals,
              static_cast<unsigned long long>(budget), jobs);
  std::printf(
      "| game | winnable | lost | unknown | deals/s (one core) | positions/s (one core) "
      "| median ms | mean ms | slowest ms | largest table MiB |\n"
      "|---|---|---|---|---|---|---|---|---|---|\n");
  for (const solve::GameSolver* game : games) {
    const Figures f = measure(*game, deals, jobs, budget);
    const auto share = [&](Verdict v) {
      return 100.0 * f.verdicts[static_cast<std::size_t>(v)] / deals;
    };
    // If 2000 deals take 4 seconds of solving in total, this prints 500 deals per second and a
    // mean of 2 ms, however many jobs shared them.
    std::printf("| %s | %.1f %% | %.1f %% | %.1f %% | %.0f | %.0f | %.1f | %.1f | %.0f | %.1f |\n",
                std::string(game->name).c_str(), share(Verdict::Winnable), share(Verdict::Lost),
                share(Verdict::Unknown), deals / f.solving_seconds,
                static_cast<double>(f.positions) / f.solving_seconds, 1000 * f.median_seconds,
                1000 * f.solving_seconds / deals, 1000 * f.slowest_seconds,
                static_cast<double>(f.most_table_bytes) / (1 << 20));
    std::fflush(stdout);
  }
  // Linux gives ru_maxrss in KiB, hence the division by 1024. It is a peak over all games and
  // threads together.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("\npeak resident memory of the whole run: %.1f MiB\n", usage.ru_maxrss / 1024.0);
  return 0;
}
