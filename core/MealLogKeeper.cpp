#include "core/MealLogKeeper.h"

#include "system/ThreadPriority.h"

void MealLogKeeper::prepare(const QString &path)
{
    if (m_prepared.valid())
        return;
    m_prepared = start(path);
    m_preparedPath = path;
    m_preparedAt = std::chrono::steady_clock::now();
}

MealLogKeeper::Reading MealLogKeeper::take(const QString &path)
{
    if (m_prepared.valid()) {
        if (m_preparedPath == path && std::chrono::steady_clock::now() - m_preparedAt < m_preparedFreshFor)
            return std::move(m_prepared);
        // The file may have changed since: checked below like a kept reading.
        keep(m_prepared.get());
    }
    return start(path);
}

MealLogKeeper::Reading MealLogKeeper::start(const QString &path)
{
    std::unique_ptr<MealLogFollower> follower = std::move(m_kept);
    const bool kept = follower && follower->path() == path;
    if (!kept)
        follower = std::make_unique<MealLogFollower>(path);
    return std::async(std::launch::async, [follower = std::move(follower), kept]() mutable {
        // The window being built meanwhile talks to the display server and
        // waits on its answers; on two cores, a reading that held the
        // server's core cost the opening more than the reading itself.
        ThreadPriority::yieldToForeground();
        if (kept)
            follower->reloadUnlessUnchanged();
        else
            follower->reload();
        return std::move(follower);
    });
}

void MealLogKeeper::keep(std::unique_ptr<MealLogFollower> follower)
{
    if (follower)
        m_kept = std::move(follower);
}
