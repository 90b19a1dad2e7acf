// The host's notices, kept under a lock: the verdict comes from a thread of its own.
#include "host_notice.h"

#include <mutex>

#include "platform.h"

namespace platform {
namespace {

struct NoticeBoard {
  std::mutex lock;
  HostNotices notices;
};

NoticeBoard& board() {
  // Never destroyed: a thread may still post a notice while the program ends.
  static NoticeBoard* board = new NoticeBoard();
  return *board;
}

}  // namespace

void host_notice(std::string_view text) {
  NoticeBoard& notices = board();
  const std::scoped_lock held(notices.lock);
  if (notices.notices.standing == text) return;
  notices.notices.standing = text;
  ++notices.notices.changes;
}

void show_passing_notice(std::string_view text, double seconds) {
  NoticeBoard& notices = board();
  const std::scoped_lock held(notices.lock);
  notices.notices.passing = text;
  notices.notices.passing_seconds = seconds;
  ++notices.notices.passing_number;
  ++notices.notices.changes;
}

void show_deal_number(int number) {
  NoticeBoard& notices = board();
  const std::scoped_lock held(notices.lock);
  if (notices.notices.deal == number) return;
  notices.notices.deal = number;
  ++notices.notices.changes;
}

HostNotices host_notices() {
  NoticeBoard& notices = board();
  const std::scoped_lock held(notices.lock);
  return notices.notices;
}

std::uint64_t host_notice_changes() {
  NoticeBoard& notices = board();
  const std::scoped_lock held(notices.lock);
  return notices.notices.changes;
}

}  // namespace platform
