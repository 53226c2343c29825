#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

// A program started with its output thrown away, in a given environment.
// Destroying it ends the program (terminate) and waits for it.
class ChildProcess final
{
public:
    using Arguments = std::vector<std::string>;

    // Starts program (looked up in PATH when it has no slash). keepFd, when
    // not negative, is handed to the program as file descriptor 3.
    ChildProcess(const Arguments &arguments, const std::vector<std::string> &environment, int keepFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    bool isRunning() const { return m_pid > 0; }
    // Whether the program has ended by itself by now.
    bool hasEnded();
    pid_t pid() const { return m_pid; }

    // Kills the program at once, as a user's "end task" would.
    void kill();
    // Asks the program to end, so that a server removes its lock and socket;
    // kills it when it does not end within a second.
    void terminate();

    // The environment of this process with the given variables set ("NAME=value").
    static std::vector<std::string> environmentWith(const std::vector<std::string> &settings);

private:
    pid_t m_pid = -1;
};
