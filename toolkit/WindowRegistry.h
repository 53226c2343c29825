#pragma once

#include "toolkit/Window.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

// Every window exists at most once and is reached by its name. A reference
// to a window that does not exist builds it from its layout and runs its
// Load handler before the caller goes on; creation leaves it hidden. The
// close box destroys a window with its contents; End destroys them all.
class WindowRegistry final : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<Window *()>;
    using Preparation = std::function<void()>;
    using ExitFunction = std::function<void(int status)>;

    WindowRegistry();
    ~WindowRegistry() override;

    // A window slow to build may name a preparation: the part of its work
    // that can start before it is asked for (a long file read on a thread).
    void define(const QString &name, Factory factory, Preparation preparation = {});

    Window &ref(const QString &name);
    template<typename T>
    T &ref(const QString &name)
    {
        return static_cast<T &>(ref(name));
    }

    Window *find(const QString &name) const;
    // Test support: whether the window has been created and not closed.
    bool exists(const QString &name) const { return find(name) != nullptr; }

    // Not modal, no owner: visible, in front and active.
    void show(const QString &name);
    void hide(const QString &name);
    // The button that shows the window went down, and its click is likely
    // to follow: runs the window's preparation unless the window exists.
    void prepare(const QString &name);

    // A button's way to another window: the window that holds the button
    // hides first if hideFrom, so that a Load run by the show already finds
    // it off the screen; then the target is shown.
    void showFrom(const QString &from, bool hideFrom, const QString &target);

    // Destroys every window at once and leaves the event loop with status.
    // Nothing runs after it: handlers check hasEnded() first.
    void end(int status);
    bool hasEnded() const { return m_ended; }

    // Tests replace the real exit with a recorder.
    void setExitFunction(ExitFunction exit) { m_exit = std::move(exit); }

signals:
    // Test support: tests watch the order in which windows come up.
    void windowCreated(const QString &name);

private:
    void place(Window &window) const;
    void forget(const QString &name);

    QHash<QString, Factory> m_factories;
    QHash<QString, Preparation> m_preparations;
    QHash<QString, QPointer<Window>> m_windows;
    ExitFunction m_exit;
    bool m_ended = false;
};
