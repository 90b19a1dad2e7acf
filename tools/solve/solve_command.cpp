// The solve command's options, its deals in order, the parallel jobs and the report.
#include "solve_command.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <istream>
#include <mutex>
#include <ostream>
#include <thread>
#include <vector>

#include "deck_text.h"
#include "game_solvers.h"
#include "platform.h"

namespace solve {

namespace {

using Clock = std::chrono::steady_clock;
using shell::solver::Answer;
using shell::solver::Verdict;

constexpr std::string_view kName = "cardhall solve";
constexpr int kMostJobs = 256;

// One deal to answer: its deck, or what is wrong with it and where.
struct Deal {
  shell::Deck deck;
  std::string fault;  // with its place: "line 3: 51 cards, not 52"
};

// A deal with a fault gets one of these too, with its defaults, because the reporting loop waits
// for a result from every deal.
struct Result {
  Answer answer;
  std::int64_t milliseconds = 0;
};

// `decks` and `seeded` run in parallel and must grow together. Both kinds of deal share one list
// to keep the order of the command line.
struct Options {
  const GameSolver* game = nullptr;
  std::vector<std::string> decks;  // --deck and --seed deals, as given
  std::vector<bool> seeded;        // whether decks[i] is a seed
  std::uint64_t budget = shell::solver::kDefaultPositions;
  int jobs = 1;
};

std::string usage() {
  std::string games;
  // Appended: GCC 12 at -O3 takes " " put in front of a temporary for an overlapping copy.
  for (const GameSolver& game : game_solvers()) games.append(" ").append(game.name);
  return "usage: cardhall solve GAME [--deck \"AH 2D ...\"] [--seed N | --seed FIRST..LAST] "
         "[--budget N] [--jobs N]\n  GAME is one of:" +
         games + "\n  without --deck and --seed, deals are read one a line from standard input\n";
}

std::optional<long long> whole_number(std::string_view text, long long least, long long most) {
  if (text.empty() || text.size() > 19) return std::nullopt;
  const bool negative = text[0] == '-';
  if (negative) text.remove_prefix(1);
  // A lone minus sign has no digits and is no number.
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (negative) value = -value;
  if (value < least || value > most) return std::nullopt;
  return value;
}

// The range of a 32-bit int, so that std::stoi can later turn each accepted seed back into a
// number without throwing.
constexpr long long kLeastSeed = -2147483648LL, kMostSeed = 2147483647LL;

// The seeds of "N" or "FIRST..LAST", or a fault.
std::optional<std::pair<long long, long long>> seed_range(std::string_view text) {
  // Without dots the position is npos, and substr(0, npos) is then the whole text: "7" gives the
  // range 7 to 7.
  const std::size_t dots = text.find("..");
  const auto first = whole_number(text.substr(0, dots), kLeastSeed, kMostSeed);
  if (!first) return std::nullopt;
  if (dots == std::string_view::npos) return std::pair{*first, *first};
  const auto last = whole_number(text.substr(dots + 2), kLeastSeed, kMostSeed);
  // A range is spelled out into one entry a seed, so its length is bounded: 1..100000000 is the
  // longest that starts at 1. A range running backwards is refused as well.
  if (!last || *last < *first || *last - *first >= 100'000'000) return std::nullopt;
  return std::pair{*first, *last};
}

// The options, or a fault to report.
std::string read_options(std::span<const std::string> arguments, const Environment& environment,
                         Options& options) {
  if (arguments.empty()) return "no game named";
  options.game = find_game_solver(arguments[0]);
  if (!options.game) return "no solver for a game named \"" + arguments[0] + "\"";
  // The environment is read before the options so that --budget can replace its value. A malformed
  // setting is a fault even when --budget is given.
  if (environment.budget_setting) {
    const auto budget = shell::solver::parse_budget(*environment.budget_setting);
    if (!budget) return "CARDKIT_SOLVER_BUDGET is not a count of positions from 1 to 10^12";
    options.budget = *budget;
  }
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    // Each option takes a value, so one standing last is refused before its name is looked at;
    // hence the message covers both cases.
    if (i + 1 == arguments.size()) return "option " + option + " needs a value, or is unknown";
    const std::string& value = arguments[++i];
    if (option == "--deck") {
      // Kept as text and checked in read_deals, so a bad deck counts as one bad deal and the
      // others are still answered.
      options.decks.push_back(value);
      options.seeded.push_back(false);
    } else if (option == "--seed") {
      const auto range = seed_range(value);
      if (!range) return "--seed " + value + ": not a seed or a range FIRST..LAST";
      // --deck and --seed add to the list each time they are given, whereas a repeated --budget or
      // --jobs replaces the earlier value.
      for (long long seed = range->first; seed <= range->second; ++seed) {
        options.decks.push_back(std::to_string(seed));
        options.seeded.push_back(true);
      }
    } else if (option == "--budget") {
      const auto budget = shell::solver::parse_budget(value);
      if (!budget) return "--budget " + value + ": not a count of positions from 1 to 10^12";
      options.budget = *budget;
    } else if (option == "--jobs") {
      const auto jobs = whole_number(value, 1, kMostJobs);
      if (!jobs) return "--jobs " + value + ": not a number from 1 to " + std::to_string(kMostJobs);
      options.jobs = static_cast<int>(*jobs);
    } else {
      return "unknown option " + option;
    }
  }
  return {};
}

std::vector<Deal> read_deals(const Options& options, std::istream& in) {
  std::vector<Deal> deals;
  const Integer packs = options.game->packs;
  for (std::size_t i = 0; i < options.decks.size(); ++i) {
    if (options.seeded[i]) {
      deals.push_back({seeded_deck(std::stoi(options.decks[i]), packs), {}});
    } else {
      DeckReading reading = read_deck(options.decks[i], packs);
      deals.push_back(
          {std::move(reading.deck), reading.fault.empty() ? "" : "--deck: " + reading.fault});
    }
  }
  // Standard input is left unread once the command line has named a deal.
  if (!options.decks.empty()) return deals;
  std::string line;
  for (long long number = 1; std::getline(in, line); ++number) {
    // The carriage return is among the blanks so that an empty line ending in CR LF is skipped and
    // not reported as a deck of 0 cards.
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    DeckReading reading = read_deck(line, packs);
    deals.push_back(
        {std::move(reading.deck),
         reading.fault.empty() ? "" : "line " + std::to_string(number) + ": " + reading.fault});
  }
  return deals;
}

// The deals answered by `jobs` threads; each result is handed to `done` in the deals' order as
// soon as it and those before it are there.
template <typename Done>
void answer_all(const Options& options, const std::vector<Deal>& deals, Done&& done) {
  // One slot a deal, empty until its worker fills it. Workers finish in any order; the slots are
  // what lets the loop below report in the deals' order. Slots and `ready` go with `mutex`.
  std::vector<std::optional<Result>> results(deals.size());
  std::mutex mutex;
  std::condition_variable ready;
  std::atomic<std::size_t> next{0};
  const shell::solver::Limits limits{.positions = options.budget};
  const auto work = [&] {
    // fetch_add gives each index to exactly one thread, so a slow deal holds up only the thread
    // that took it. A thread ends when it draws an index past the last deal.
    for (std::size_t i; (i = next.fetch_add(1)) < deals.size();) {
      Result result;
      if (deals[i].fault.empty()) {
        const Clock::time_point start = Clock::now();
        result.answer = options.game->solve(deals[i].deck, limits);
        result.milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
      }
      // Taken only after the search, so that searches run side by side and the lock covers just
      // the store.
      const std::lock_guard lock(mutex);
      results[i] = std::move(result);
      // Only the calling thread waits, so waking one is enough. The result may be for a later deal
      // than the one awaited; the wait's predicate then sends the caller back to sleep.
      ready.notify_one();
    }
  };
  std::vector<std::thread> threads;
  // No more threads than deals: 8 jobs for 3 deals start 3. With no deals a single thread starts
  // and ends at once.
  const int jobs =
      std::min<int>(options.jobs, static_cast<int>(std::max<std::size_t>(deals.size(), 1)));
  for (int j = 0; j < jobs; ++j) threads.emplace_back(work);
  for (std::size_t i = 0; i < deals.size(); ++i) {
    std::unique_lock lock(mutex);
    // Woken at least every fifth of a second, so that the progress line moves on.
    while (!ready.wait_for(lock, std::chrono::milliseconds(200),
                           [&] { return results[i].has_value(); }))
      done(i, nullptr);
    // Taken out of the slot and the slot emptied, so that reported answers do not pile up during a
    // long run.
    const Result result = std::move(*results[i]);
    results[i].reset();
    // Released before reporting, so that workers can store results while the caller writes output.
    lock.unlock();
    done(i, &result);
  }
  // The workers use this function's locals by reference, and destroying a thread that was not
  // joined would end the program.
  for (std::thread& thread : threads) thread.join();
}

}  // namespace

int run_solve(std::span<const std::string> arguments, std::istream& in, std::ostream& out,
              std::ostream& err, const Environment& environment) {
  Options options;
  if (const std::string fault = read_options(arguments, environment, options); !fault.empty()) {
    err << kName << ": " << fault << "\n" << usage();
    return kBadInput;
  }
  const std::vector<Deal> deals = read_deals(options, in);
  // Indexed by the verdict's enum value; the summary reads the counts as winnable, lost, unknown,
  // so that order and the enum's must agree.
  std::array<std::size_t, 3> verdicts{};
  std::size_t bad = 0, answered = 0;
  std::uint64_t positions = 0;
  const Clock::time_point start = Clock::now();
  Clock::time_point shown = start;
  bool progress_shown = false;
  // answer_all calls this on the calling thread only, so the counters and streams need no lock. A
  // null result means that deal `i` is still being searched and only the progress line may need a
  // refresh.
  answer_all(options, deals, [&](std::size_t i, const Result* result) {
    if (result) {
      if (!deals[i].fault.empty()) {
        // A bad deal writes to `err` alone and leaves no line in `out`, so the lines there can be
        // fewer than the deals.
        err << kName << ": " << deals[i].fault << "\n";
        ++bad;
      } else {
        const Answer& answer = result->answer;
        out << shell::solver::verdict_name(answer.verdict) << ' ' << answer.positions << ' '
            << result->milliseconds;
        if (answer.verdict == Verdict::Winnable)
          out << ' ' << platform::key_script_text(answer.keys);
        out << '\n';
        ++verdicts[static_cast<std::size_t>(answer.verdict)];
        positions += answer.positions;
        if (answer.refused_plays != 0) {
          err << kName << ": deal " << i + 1 << ": the game refused " << answer.refused_plays
              << " of the plays it offered\n";
        }
      }
      // Bad deals count here as well, so the progress line reaches the total.
      ++answered;
    }
    const Clock::time_point now = Clock::now();
    // Also passed when results come quickly, so the time since the last refresh is checked here
    // and not left to the wait in answer_all.
    if (environment.progress && now - shown >= std::chrono::milliseconds(200)) {
      shown = now;
      progress_shown = true;
      // Verdict lines already written go out before the progress line that counts them.
      out.flush();
      err << "\r" << kName << ": " << answered << " of " << deals.size() << " deals" << std::flush;
    }
  });
  // Returns to the start of the line and erases it, so that the summary does not run into leftover
  // progress text.
  if (progress_shown) err << "\r\x1b[K";
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  char time[32];
  std::snprintf(time, sizeof time, "%.1f", seconds);
  err << kName << " " << options.game->name << ": " << deals.size()
      << (deals.size() == 1 ? " deal: " : " deals: ") << verdicts[0] << " winnable, " << verdicts[1]
      << " lost, " << verdicts[2] << " unknown";
  if (bad != 0) err << ", " << bad << " bad";
  err << "; " << positions << " positions in " << time << " s with " << options.jobs
      << (options.jobs == 1 ? " job" : " jobs") << " (budget " << options.budget << ")\n";
  // Lost and unknown deals are answers too; only a bad deal changes the status.
  return bad == 0 ? kAnswered : kBadInput;
}

}  // namespace solve
