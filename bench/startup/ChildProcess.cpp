#include "bench/startup/ChildProcess.h"

#include <csignal>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

std::vector<char *> pointers(const std::vector<std::string> &strings)
{
    std::vector<char *> result;
    result.reserve(strings.size() + 1);
    for (const std::string &string : strings)
        result.push_back(const_cast<char *>(string.c_str()));
    result.push_back(nullptr);
    return result;
}

}  // namespace

ChildProcess::ChildProcess(const Arguments &arguments, const std::vector<std::string> &environment, int keepFd)
{
    // Prepared before the fork: the child only calls what is safe there.
    std::vector<char *> argv = pointers(arguments);
    std::vector<char *> envp = pointers(environment);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0)
        return;
    if (pid == 0) {
        // A benchmark that is stopped must not leave an X server behind.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        if (keepFd == 3)
            ::fcntl(3, F_SETFD, 0);
        else if (keepFd >= 0)
            ::dup2(keepFd, 3);
        ::execvpe(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    m_pid = pid;
}

ChildProcess::~ChildProcess()
{
    terminate();
}

bool ChildProcess::hasEnded()
{
    if (m_pid > 0 && ::waitpid(m_pid, nullptr, WNOHANG) == m_pid)
        m_pid = -1;
    return m_pid <= 0;
}

void ChildProcess::kill()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

void ChildProcess::terminate()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGTERM);
    for (int waited = 0; waited < 100; ++waited) {
        if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            m_pid = -1;
            return;
        }
        ::usleep(10000);
    }
    kill();
}

std::vector<std::string> ChildProcess::environmentWith(const std::vector<std::string> &settings)
{
    std::vector<std::string> result;
    for (char **entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        const std::string name = variable.substr(0, variable.find('=') + 1);
        bool replaced = false;
        for (const std::string &setting : settings)
            replaced = replaced || setting.compare(0, name.size(), name) == 0;
        if (!replaced)
            result.push_back(variable);
    }
    result.insert(result.end(), settings.begin(), settings.end());
    return result;
}
