#pragma once

#include "core/MealLogFollower.h"

#include <QString>

#include <future>
#include <memory>

// Keeps the meal log read back between one opening of the diary and the
// next: a log of years takes longer to read than the window takes to
// build, and it is the same log again, a few picks longer. A kept reading
// is trusted again only once the file is found to begin with every byte it
// was read from; otherwise the whole file is read again.
class MealLogKeeper final
{
public:
    // A follower of the log at path for a window that opens, made ready on
    // a thread of its own while the window builds itself: the one kept,
    // checked (MealLogFollower::reloadUnlessUnchanged), or a new one that
    // has read the whole file. Nothing else touches it until the future is
    // ready.
    std::future<std::unique_ptr<MealLogFollower>> take(const QString &path);
    // Keeps a closing window's follower for the next take().
    void keep(std::unique_ptr<MealLogFollower> follower);

private:
    std::unique_ptr<MealLogFollower> m_kept;
};
