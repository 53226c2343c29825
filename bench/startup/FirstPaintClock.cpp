#include "bench/startup/FirstPaintClock.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <thread>

#include <poll.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeReply>;

int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return int(std::max<long long>(left, 0));
}

}  // namespace

FirstPaintClock::FirstPaintClock(const std::string &display)
    : m_environment(ChildProcess::environmentWith({"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"}))
{
    xcb_connection_t *connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        m_failure = "cannot connect to display " + display;
        return;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    Reply<xcb_damage_query_version_reply_t> version(
        xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    if (!damage || !damage->present || !version) {
        xcb_disconnect(connection);
        m_failure = "the display has no DAMAGE extension";
        return;
    }
    m_connection = connection;
    m_damageEventBase = damage->first_event;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

    const char name[] = "_NET_WM_PID";
    Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr));
    m_pidAtom = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);

    // Every window created on the root window, and its end, is reported.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
}

FirstPaintClock::~FirstPaintClock()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

unsigned FirstPaintClock::windowProcess(unsigned window)
{
    Reply<xcb_get_property_reply_t> property(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!property || xcb_get_property_value_length(property.get()) != 4)
        return 0;
    return *static_cast<const uint32_t *>(xcb_get_property_value(property.get()));
}

std::optional<FirstPaintClock::Duration> FirstPaintClock::timeToFirstPaint(const ChildProcess::Arguments &program)
{
    if (!m_connection)
        return std::nullopt;
    // The window manager's frames and the program's windows are gone
    // before the next start, so that one run does not slow down the next.
    const int windowsBefore = topLevelWindowCount();
    std::optional<Duration> result;

    const Clock::time_point start = Clock::now();
    ChildProcess child(program, m_environment);
    const Clock::time_point deadline = start + 20s;
    const int fd = xcb_get_file_descriptor(m_connection);
    while (!child.hasEnded() && !result && Clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        ::poll(&ready, 1, millisecondsUntil(deadline));
        while (xcb_generic_event_t *raw = xcb_poll_for_event(m_connection)) {
            const Clock::time_point now = Clock::now();
            Reply<xcb_generic_event_t> event(raw);
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(raw);
                if (created->parent != m_root)
                    continue;
                // Watched from before the window is mapped, so that no drawing is missed.
                xcb_damage_create(m_connection, xcb_generate_id(m_connection), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(m_connection);
            } else if (type == m_damageEventBase + XCB_DAMAGE_NOTIFY && !result) {
                const auto *damaged = reinterpret_cast<xcb_damage_notify_event_t *>(raw);
                // The window manager's frames draw too; only the program's windows count.
                if (windowProcess(damaged->drawable) == unsigned(child.pid()))
                    result = now - start;
            }
        }
        if (xcb_connection_has_error(m_connection))
            break;
    }
    child.kill();
    waitForTopLevelWindows(windowsBefore);
    return result;
}

int FirstPaintClock::topLevelWindowCount()
{
    Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    return tree ? xcb_query_tree_children_length(tree.get()) : 0;
}

void FirstPaintClock::waitForTopLevelWindows(int count)
{
    const Clock::time_point deadline = Clock::now() + 2s;
    while (topLevelWindowCount() > count && Clock::now() < deadline)
        std::this_thread::sleep_for(2ms);
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
        std::free(event);
}
