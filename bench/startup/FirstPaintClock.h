#pragma once

#include "bench/startup/ChildProcess.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

// Times how long a program takes to reach the screen: from just before it is
// started to the moment the X server reports the first drawing into one of
// its windows (a DAMAGE event): its first paint is then on the screen. The program needs no help: the clock watches
// every new top-level window and knows the program's ones by _NET_WM_PID, so
// the program and the floor are measured alike.
class FirstPaintClock final
{
public:
    using Duration = std::chrono::steady_clock::duration;

    explicit FirstPaintClock(const std::string &display);
    ~FirstPaintClock();
    FirstPaintClock(const FirstPaintClock &) = delete;
    FirstPaintClock &operator=(const FirstPaintClock &) = delete;

    bool isConnected() const { return m_connection != nullptr; }
    const std::string &failure() const { return m_failure; }

    // Starts the program, waits for its first paint, then kills it and waits
    // until its windows are gone. Nothing when it painted nothing in time.
    std::optional<Duration> timeToFirstPaint(const ChildProcess::Arguments &program);

private:
    int topLevelWindowCount();
    void waitForTopLevelWindows(int count);
    unsigned windowProcess(unsigned window);

    xcb_connection_t *m_connection = nullptr;
    unsigned m_root = 0;
    unsigned m_pidAtom = 0;
    int m_damageEventBase = 0;
    std::vector<std::string> m_environment;
    std::string m_failure;
};
