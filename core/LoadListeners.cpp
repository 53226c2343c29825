#include "core/LoadListeners.h"

#include <algorithm>

LoadListeners::Handle LoadListeners::add(Listener listener)
{
    auto handle = std::make_shared<const Listener>(std::move(listener));
    m_listeners.push_back(handle);
    return handle;
}

void LoadListeners::notify()
{
    std::erase_if(m_listeners, [](const std::weak_ptr<const Listener> &listener) { return listener.expired(); });
    // A listener may add another one, or drop its own handle: call a copy.
    const auto listeners = m_listeners;
    for (const std::weak_ptr<const Listener> &weak : listeners) {
        if (const Handle listener = weak.lock())
            (*listener)();
    }
}
