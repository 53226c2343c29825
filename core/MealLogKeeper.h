#pragma once

#include "core/MealLogFollower.h"

#include <QString>

#include <chrono>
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
    using Reading = std::future<std::unique_ptr<MealLogFollower>>;

    // How long a prepared reading is trusted without a check: a press and
    // its click are a fraction of a second apart; a press taken back by
    // dragging off the button may be followed by a click much later.
    static constexpr std::chrono::milliseconds PreparedFreshFor{2000};

    explicit MealLogKeeper(std::chrono::milliseconds preparedFreshFor = PreparedFreshFor)
        : m_preparedFreshFor(preparedFreshFor)
    {
    }

    // Begins take()'s work ahead of it, as the button that opens the diary
    // goes down: the click that opens it comes a tenth of a second later,
    // time enough to read a long log. Does nothing while a reading begun
    // so is not yet taken.
    void prepare(const QString &path);
    // A follower of the log at path for a window that opens, made ready on
    // a thread of its own while the window builds itself: the one kept,
    // checked (MealLogFollower::reloadUnlessUnchanged), or a new one that
    // has read the whole file. Nothing else touches it until the future is
    // ready. A reading prepared for the same path moments ago is handed
    // over as it is; one older than that, or for another path, is kept
    // and checked like any other.
    Reading take(const QString &path);
    // Keeps a closing window's follower for the next take().
    void keep(std::unique_ptr<MealLogFollower> follower);

private:
    Reading start(const QString &path);

    std::chrono::milliseconds m_preparedFreshFor;
    std::unique_ptr<MealLogFollower> m_kept;
    Reading m_prepared;
    QString m_preparedPath;
    std::chrono::steady_clock::time_point m_preparedAt;
};
