#pragma once

#include <functional>
#include <memory>
#include <vector>

// Who is told that the food table has been read. A listener is called for
// as long as the handle that add() gave for it lives: a window that goes
// away takes its listener with it, and neither side has to outlive the
// other.
class LoadListeners final
{
public:
    using Listener = std::function<void()>;
    using Handle = std::shared_ptr<const Listener>;

    [[nodiscard]] Handle add(Listener listener);

    // Calls every living listener, in the order in which they were added.
    void notify();

private:
    std::vector<std::weak_ptr<const Listener>> m_listeners;
};
