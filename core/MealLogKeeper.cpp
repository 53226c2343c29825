#include "core/MealLogKeeper.h"

std::future<std::unique_ptr<MealLogFollower>> MealLogKeeper::take(const QString &path)
{
    std::unique_ptr<MealLogFollower> follower = std::move(m_kept);
    const bool kept = follower && follower->path() == path;
    if (!kept)
        follower = std::make_unique<MealLogFollower>(path);
    return std::async(std::launch::async, [follower = std::move(follower), kept]() mutable {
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
