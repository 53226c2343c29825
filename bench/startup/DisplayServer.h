#pragma once

#include "bench/startup/ChildProcess.h"

#include <memory>
#include <string>

// An X display with a window manager to show windows on, as a user's desktop
// has: a private Xvfb with openbox. Where Xvfb is missing, the display the
// benchmark was started on serves, if any.
class DisplayServer final
{
public:
    DisplayServer();
    ~DisplayServer();

    bool isReady() const { return !m_display.empty(); }
    // Why there is no display, when there is none.
    const std::string &failure() const { return m_failure; }
    // ":N", for DISPLAY.
    const std::string &display() const { return m_display; }
    bool hasWindowManager() const { return m_hasWindowManager; }

private:
    bool startServer();
    void startWindowManager();

    std::unique_ptr<ChildProcess> m_server;
    std::unique_ptr<ChildProcess> m_windowManager;
    std::string m_display;
    std::string m_failure;
    bool m_hasWindowManager = false;
};
