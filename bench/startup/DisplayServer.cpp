#include "bench/startup/DisplayServer.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Reads the display number that Xvfb writes once it accepts connections.
std::string readDisplayNumber(int fd)
{
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        char c = 0;
        if (::read(fd, &c, 1) != 1)
            break;
        if (c == '\n')
            return number;
        number += c;
    }
    return {};
}

// A window manager announces itself on the root window (EWMH).
bool hasRunningWindowManager(const std::string &display)
{
    xcb_connection_t *connection = xcb_connect(display.c_str(), nullptr);
    bool found = false;
    if (!xcb_connection_has_error(connection)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t *atom =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
        if (atom && atom->atom != XCB_ATOM_NONE) {
            xcb_get_property_reply_t *property = xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            found = property && xcb_get_property_value_length(property) == 4;
            std::free(property);
        }
        std::free(atom);
    }
    xcb_disconnect(connection);
    return found;
}

}  // namespace

DisplayServer::DisplayServer()
{
    if (!startServer()) {
        const char *existing = std::getenv("DISPLAY");
        if (!existing || !*existing)
            return;
        m_display = existing;
        m_failure.clear();
    } else {
        startWindowManager();
    }
    m_hasWindowManager = hasRunningWindowManager(m_display);
}

DisplayServer::~DisplayServer()
{
    m_windowManager.reset();
    m_server.reset();
}

bool DisplayServer::startServer()
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        m_failure = "no pipe for Xvfb";
        return false;
    }
    // -noreset: the server would start over whenever its last client left,
    // and refuse the next one meanwhile.
    m_server = std::make_unique<ChildProcess>(ChildProcess::Arguments{"Xvfb", "-displayfd", "3", "-screen", "0",
                                                                      "1600x1000x24", "-nolisten", "tcp", "-noreset"},
                                              ChildProcess::environmentWith({}), pipe[1]);
    ::close(pipe[1]);
    const std::string number = m_server->isRunning() ? readDisplayNumber(pipe[0]) : std::string();
    ::close(pipe[0]);
    if (number.empty()) {
        m_server.reset();
        m_failure = "Xvfb could not be started";
        return false;
    }
    m_display = ":" + number;
    return true;
}

void DisplayServer::startWindowManager()
{
    m_windowManager = std::make_unique<ChildProcess>(ChildProcess::Arguments{"openbox", "--sm-disable"},
                                                     ChildProcess::environmentWith({"DISPLAY=" + m_display}));
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!m_windowManager->hasEnded() && std::chrono::steady_clock::now() < deadline) {
        if (hasRunningWindowManager(m_display))
            return;
        std::this_thread::sleep_for(20ms);
    }
    m_windowManager.reset();
}
