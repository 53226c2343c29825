#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

// A real file system with the failures a disk can have, for one piece of
// work: a memory file system (tmpfs) of a few pages mounted on a folder, in
// a child process of its own mount namespace, so that nothing of it shows
// outside the child and it goes with it.
class SmallFileSystem final
{
public:
    enum class State {
        Writable,
        Full,      // setUp's files, then one that takes every free page
        ReadOnly,  // setUp's files, then mounted again read-only
    };

    // Runs setUp, brings the file system into the state, then runs work,
    // all in the child with the file system on folder. Returns work's
    // result (0 to 125; 127 when setUp failed), or nothing where the child
    // cannot mount one (no mount namespace to be had, or no right to
    // mount): the caller skips.
    static std::optional<int> run(const QString &folder, State state, const std::function<bool()> &setUp,
                                  const std::function<int()> &work)
    {
        const pid_t child = ::fork();
        if (child < 0)
            return std::nullopt;
        if (child == 0) {
            if (!mountOn(folder))
                ::_exit(126);
            if (!setUp())
                ::_exit(127);
            if (state == State::Full && !fill(folder))
                ::_exit(127);
            if (state == State::ReadOnly && !remountReadOnly(folder))
                ::_exit(127);
            ::_exit(work());
        }
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 126)
            return std::nullopt;
        return WEXITSTATUS(status);
    }

private:
    static constexpr const char *Options = "size=64k,mode=0777";

    static bool writeFile(const char *path, const char *text)
    {
        const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const auto length = ssize_t(qstrlen(text));
        const bool written = ::write(fd, text, size_t(length)) == length;
        return ::close(fd) == 0 && written;
    }

    // As root a mount namespace is enough; otherwise a user namespace that
    // maps the user to root inside it comes first.
    static bool enterMountNamespace()
    {
        if (::geteuid() == 0)
            return ::unshare(CLONE_NEWNS) == 0;
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        return writeFile("/proc/self/setgroups", "deny") &&
            writeFile("/proc/self/uid_map", QByteArray("0 " + QByteArray::number(uid) + " 1").constData()) &&
            writeFile("/proc/self/gid_map", QByteArray("0 " + QByteArray::number(gid) + " 1").constData());
    }

    static bool mountOn(const QString &folder)
    {
        const QByteArray native = QFile::encodeName(folder);
        return enterMountNamespace() && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount("tmpfs", native.constData(), "tmpfs", MS_NOSUID | MS_NODEV, Options) == 0;
    }

    static bool fill(const QString &folder)
    {
        const QByteArray filler = QFile::encodeName(folder + QStringLiteral("/filler"));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) { }
        // Byte by byte into the last page.
        while (::write(fd, "f", 1) == 1) { }
        return ::close(fd) == 0;
    }

    static bool remountReadOnly(const QString &folder)
    {
        const QByteArray native = QFile::encodeName(folder);
        return ::mount("tmpfs", native.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, Options) ==
            0;
    }
};
