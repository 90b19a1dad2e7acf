// The verdict worker's thread: one search at a time, for the newest position only.
#include "verdict_worker.h"

namespace shell {

VerdictWorker::VerdictWorker(VerdictBook& book, solver::Limits limits, Tell tell)
    : book_(book), limits_(limits), tell_(std::move(tell)) {
  limits_.cancel = &cancel_;
  thread_ = std::thread([this] { run(); });
}

VerdictWorker::~VerdictWorker() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
    cancel_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void VerdictWorker::look() {
  {
    const std::lock_guard lock(mutex_);
    ++wanted_;
    cancel_ = true;
  }
  wake_.notify_all();
}

void VerdictWorker::pause() {
  std::unique_lock lock(mutex_);
  done_ = wanted_;
  cancel_ = true;
  idle_.wait(lock, [&] { return !busy_; });
}

void VerdictWorker::wait_idle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [&] { return !busy_ && done_ == wanted_; });
}

void VerdictWorker::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || wanted_ != done_; });
    if (stop_) return;
    const std::uint64_t wanted = wanted_;
    busy_ = true;
    cancel_ = false;
    lock.unlock();
    work_on();
    lock.lock();
    busy_ = false;
    if (wanted_ == wanted) done_ = wanted;
    idle_.notify_all();
  }
}

void VerdictWorker::work_on() {
  const std::size_t position = book_.current();
  if (!book_.known(position)) tell_(book_.notice(position));
  const std::optional<solver::Verdict> verdict = book_.evaluate(position, limits_);
  if (!verdict) return;  // cancelled: a newer position is wanted
  // Lost: how many moves ago it could still be won, searching back as far as that.
  if (*verdict == solver::Verdict::Lost) book_.last_winnable(position, limits_);
  if (cancel_.load()) return;
  tell_(book_.notice(position));
}

}  // namespace shell
