// The verdict after every move, worked out in a thread of its own so that no key and no picture
// waits for it: each new position cancels the search of the one before, and the worker tells the
// verdict's notice once it is known ("Still thinking" until then).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "verdict_book.h"

namespace shell {

class VerdictWorker {
 public:
  // `tell` gets each notice, from the worker's thread (the host notice is safe from any thread).
  using Tell = std::function<void(const std::string& notice)>;

  VerdictWorker(VerdictBook& book, solver::Limits limits, Tell tell);
  ~VerdictWorker();
  VerdictWorker(const VerdictWorker&) = delete;
  VerdictWorker& operator=(const VerdictWorker&) = delete;

  // The book has a new current position (a move, a new deal, the display turned on again): its
  // verdict is wanted now, and any search still going for an older one is cancelled.
  void look();
  // Stops any search under way and waits for the worker to be idle (the display turned off).
  void pause();
  // Waits until the worker has told the notice of the last look, or given it up.
  void wait_idle();

 private:
  void run();
  void work_on();

  VerdictBook& book_;
  solver::Limits limits_;
  Tell tell_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::uint64_t wanted_ = 0;  // counts the looks asked for
  std::uint64_t done_ = 0;    // the last look the worker finished or gave up
  bool busy_ = false;
  bool stop_ = false;
  std::atomic<bool> cancel_{false};
  std::thread thread_;
};

}  // namespace shell
