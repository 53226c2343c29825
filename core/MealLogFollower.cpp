#include "core/MealLogFollower.h"

#include "core/FileErrorText.h"
#include "core/FileFailure.h"

namespace {

// How many bytes before the point already read are read again and
// compared, to notice a file changed in place rather than appended to.
constexpr qint64 CheckedBytes = 256;

}  // namespace

MealLogFollower::MealLogFollower(QString path, const QLocale &locale)
    : m_path(std::move(path))
    , m_diary(locale)
{
}

MealLogFollower::Change MealLogFollower::refresh()
{
    const qint64 readPoint = m_diary.content().size();
    const qint64 start = std::max<qint64>(0, readPoint - CheckedBytes);
    FileIo::TailOutcome file = FileIo::readFrom(m_path, start);
    if (file.error != FileError::None)
        return readWhole(file);

    const QByteArrayView bytes(file.bytes);
    const qint64 kept = readPoint - start;
    const bool sameFile = m_seen && file.identity == m_identity && file.fileSize >= readPoint && bytes.size() >= kept &&
        bytes.first(kept) == m_checked;
    if (!sameFile)
        return readWhole(start == 0 ? file : FileIo::readFrom(m_path, 0));
    m_error = FileError::None;
    const QByteArrayView added = bytes.sliced(kept);
    if (added.isEmpty())
        return Change::None;
    // Added bytes that change how the whole file decodes send it back to
    // the start.
    if (!m_diary.append(added))
        return readWhole(FileIo::readFrom(m_path, 0));
    m_checked = file.bytes.right(CheckedBytes);
    return Change::Appended;
}

void MealLogFollower::reload()
{
    readWhole(FileIo::readFrom(m_path, 0));
}

bool MealLogFollower::reloadUnlessUnchanged()
{
    const ContentFingerprint &read = m_diary.content();
    ContentFingerprint found;
    const FileIo::StartOutcome file =
        FileIo::readStartInPieces(m_path, read.size(), [&found](QByteArrayView piece) { found.add(piece); });
    const bool unchanged = file.error == FileError::None ? found == read
                                                         : file.error == FileError::NotFound && !m_seen;
    if (unchanged)
        return false;
    reload();
    return true;
}

MealLogFollower::Change MealLogFollower::readWhole(const FileIo::TailOutcome &file)
{
    if (file.error == FileError::NotFound) {
        // No log yet, or no longer: an empty diary.
        m_error = FileError::None;
        const bool hadAny = m_seen;
        m_seen = false;
        m_diary.clear();
        m_checked.clear();
        return hadAny ? Change::Reread : Change::None;
    }
    m_error = file.error;
    if (file.error != FileError::None)
        return Change::None;
    m_seen = true;
    m_identity = file.identity;
    m_diary.clear();
    // A cleared diary decides its encoding on the whole file, so it takes
    // any bytes.
    (void)m_diary.append(file.bytes);
    m_checked = file.bytes.right(CheckedBytes);
    return Change::Reread;
}

QString MealLogFollower::errorMessage() const
{
    if (m_error == FileError::None)
        return {};
    return QStringLiteral("食事記録 %1 を読めませんでした。%2").arg(fileLabel(m_path), FileErrorText::reason(m_error));
}
