#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

// Another program holding the lock on a file (flock, as the program's
// appends and replacements take it), in a child process, until told to let
// go or destroyed.
class LockHolder final
{
public:
    explicit LockHolder(const QString &path)
    {
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            // Only the parent's ends stay open there, so that the child also
            // lets go should the parent end first.
            ::close(toChild[1]);
            ::close(fromChild[0]);
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
            const char held = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
            (void)!::write(fromChild[1], &held, 1);
            char letGo = 0;
            (void)!::read(toChild[0], &letGo, 1);
            ::_exit(0);
        }
        char held = 'n';
        m_holding = m_child > 0 && ::read(fromChild[0], &held, 1) == 1 && held == 'y';
        m_letGo = toChild[1];
        ::close(toChild[0]);
        ::close(fromChild[0]);
        ::close(fromChild[1]);
    }
    ~LockHolder() { letGo(); }

    bool isHolding() const { return m_holding; }
    void letGo()
    {
        if (m_letGo >= 0) {
            (void)!::write(m_letGo, "x", 1);
            ::close(m_letGo);
            m_letGo = -1;
        }
        if (m_child > 0)
            ::waitpid(m_child, nullptr, 0);
        m_child = -1;
    }

private:
    pid_t m_child = -1;
    int m_letGo = -1;
    bool m_holding = false;
};
