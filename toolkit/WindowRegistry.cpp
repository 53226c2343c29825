#include "toolkit/WindowRegistry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

WindowRegistry::WindowRegistry()
    : m_exit([](int status) { QCoreApplication::exit(status); })
{
}

WindowRegistry::~WindowRegistry()
{
    for (const QPointer<Window> &window : std::as_const(m_windows))
        delete window.data();
}

void WindowRegistry::define(const QString &name, Factory factory, Preparation preparation)
{
    m_factories.insert(name, std::move(factory));
    if (preparation)
        m_preparations.insert(name, std::move(preparation));
}

Window *WindowRegistry::find(const QString &name) const
{
    return m_windows.value(name).data();
}

Window &WindowRegistry::ref(const QString &name)
{
    if (Window *existing = find(name))
        return *existing;

    const auto factory = m_factories.constFind(name);
    Q_ASSERT_X(factory != m_factories.cend(), "WindowRegistry::ref", qPrintable(name));
    Window *window = (*factory)();
    m_windows.insert(name, window);
    connect(window, &Window::closedByUser, this, &WindowRegistry::forget);
    place(*window);
    emit windowCreated(name);
    window->load();
    return *window;
}

void WindowRegistry::show(const QString &name)
{
    Window &window = ref(name);
    if (m_ended)
        return;
    window.show();
    window.raise();
    window.activateWindow();
}

void WindowRegistry::prepare(const QString &name)
{
    if (m_ended || find(name))
        return;
    if (const auto preparation = m_preparations.constFind(name); preparation != m_preparations.cend())
        (*preparation)();
}

void WindowRegistry::hide(const QString &name)
{
    if (Window *window = find(name))
        window->hide();
}

void WindowRegistry::showFrom(const QString &from, bool hideFrom, const QString &target)
{
    if (hideFrom)
        hide(from);
    show(target);
}

void WindowRegistry::end(int status)
{
    if (m_ended)
        return;
    m_ended = true;
    // The handler that called End may belong to one of these windows, so the
    // objects go at the next return to the event loop; to the user they are
    // gone now.
    const auto windows = std::exchange(m_windows, {});
    for (const QPointer<Window> &window : windows) {
        if (window) {
            window->hide();
            window->deleteLater();
        }
    }
    m_exit(status);
}

void WindowRegistry::forget(const QString &name)
{
    m_windows.remove(name);
}

void WindowRegistry::place(Window &window) const
{
    if (window.placement() != Placement::Centre)
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Centred at the size it will show at: a window whose contents need
    // more than its first size would grow when shown, off the screen's
    // right edge from a place worked out for the smaller size.
    window.ensurePolished();
    QRect frame(QPoint(), window.size().expandedTo(window.minimumSizeHint()));
    frame.moveCenter(screen->availableGeometry().center());
    window.setGeometry(frame);
}
