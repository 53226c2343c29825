#pragma once

#include "system/FileError.h"
#include "system/FileReading.h"
#include "core/MealLogDiary.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <memory>

// Keeps a MealLogDiary in step with the meal log at a path, for a window
// that polls. Each refresh reads only the bytes added since the last one
// (and the 256 bytes before them, to compare); it reads the whole file
// again when the file shrank, is another file than before (device and
// inode: replaced, as a removal or an editor's save does), or its bytes
// just before the point already read are not those read there. An edit in
// place further back that keeps the length can go unseen until the next
// whole read; a removal still notices it (MealLogRemoval). A missing file
// is an empty diary. The file is only ever opened for reading.
class MealLogFollower final
{
public:
    enum class Change {
        None,      // nothing new
        Appended,  // bytes were added and read
        Reread,    // the whole file was read again
    };

    explicit MealLogFollower(QString path, const QLocale &locale = QLocale());

    // Brings the diary up to date with the file.
    Change refresh();
    // Reads the whole file again, whatever it looks like.
    void reload();
    // Reads the whole file again unless it still begins with every byte
    // read so far (read again in small pieces and compared by fingerprint);
    // returns whether it did. A follower kept while no window used it
    // checks this before it is trusted again: refresh() alone does not see
    // an edit further back that keeps the length. Bytes added since are
    // left to refresh().
    bool reloadUnlessUnchanged();

    const MealLogDiary &diary() const { return *m_diary; }
    const QString &path() const { return m_path; }

    // Why the latest refresh could not read the file (None after one that
    // could, and for a missing file); the diary then keeps what it had.
    FileError error() const { return m_error; }
    // The same in Japanese for a message, or empty.
    QString errorMessage() const;

private:
    Change readWhole(const FileIo::TailOutcome &file);
    // Notes the file whose whole content the diary now holds.
    void adopt(FileIo::FileIdentity identity, QByteArray lastBytes);
    // No log yet, or no longer: an empty diary.
    Change forgetAll();

    QString m_path;
    QLocale m_locale;
    std::unique_ptr<MealLogDiary> m_diary;
    FileError m_error = FileError::None;
    bool m_seen = false;  // the file existed at the latest reading
    FileIo::FileIdentity m_identity;
    QByteArray m_checked;  // the last bytes before the point read to
};
