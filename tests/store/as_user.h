#pragma once
// Runs a piece of a test as an unprivileged user: the tests run as root, for whom
// permissions make no write fail.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace toc::testing {

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

inline bool CanSwitchUser() {
    return geteuid() == 0;
}

// Runs work in a child process as nobody:nogroup and returns its exit status (-1 when it
// did not exit normally).
inline int RunAsNobody(const std::function<int()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setresgid(kNoGroup, kNoGroup, kNoGroup) != 0 ||
            setresuid(kNobody, kNobody, kNobody) != 0)
            _exit(100);
        _exit(work());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace toc::testing
