// For tests of work that a hostile input could make endless: runs it in a child process with a
// limit on its processor time, far above what it needs, so a hang fails the test instead of
// stalling the suite. It is no speed measure.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace e2e {

// Whether `work` returns true within `seconds` of processor time.
inline bool ends_within_cpu_seconds(int seconds, const std::function<bool()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    const rlimit limit{static_cast<rlim_t>(seconds), static_cast<rlim_t>(seconds)};
    setrlimit(RLIMIT_CPU, &limit);
    _exit(work() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace e2e
