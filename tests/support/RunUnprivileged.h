#pragma once

#include <functional>
#include <optional>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs work where file permissions apply: as root (which ignores them) in a
// child process dropped to the user "nobody", otherwise right here. Returns
// work's result (0 to 125), or nothing when no such process can be had.
// Files the work touches must be reachable by "nobody".
inline std::optional<int> runUnprivileged(const std::function<int()> &work)
{
    if (::geteuid() != 0)
        return work();
    const passwd *nobody = ::getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(126);
        ::_exit(work());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 125)
        return std::nullopt;
    return WEXITSTATUS(status);
}
