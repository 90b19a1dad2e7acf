// For permission tests, which must mean the same when the suite runs as root (as CI does): the
// work is done as the unprivileged user nobody, for whom a file's mode is the law.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace e2e {

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

// As root, hands the files to nobody (so that their modes speak to nobody as to their owner);
// otherwise they are the user's own already. False when that fails.
inline bool give_to_unprivileged_user(const std::vector<std::filesystem::path>& files) {
  if (geteuid() != 0) return true;
  for (const std::filesystem::path& file : files)
    if (chown(file.c_str(), kNobody, kNoGroup) != 0) return false;
  return true;
}

// As root, gives up root for nobody for good (in a child process). False when that fails.
inline bool become_unprivileged_user() {
  if (geteuid() != 0) return true;
  return setgroups(0, nullptr) == 0 && setresgid(kNoGroup, kNoGroup, kNoGroup) == 0 &&
         setresuid(kNobody, kNobody, kNobody) == 0;
}

// Whether `check` returns true when run in a child process as an unprivileged user.
inline bool holds_for_unprivileged_user(const std::function<bool()>& check) {
  const pid_t child = fork();
  if (child == 0) _exit(become_unprivileged_user() && check() ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace e2e
