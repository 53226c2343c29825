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
    , m_locale(locale)
    , m_diary(std::make_unique<MealLogDiary>(locale))
{
}

MealLogFollower::Change MealLogFollower::refresh()
{
    const qint64 readPoint = m_diary->content().size();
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
    if (!m_diary->append(added))
        return readWhole(FileIo::readFrom(m_path, 0));
    m_checked = file.bytes.right(CheckedBytes);
    return Change::Appended;
}

void MealLogFollower::reload()
{
    // In pieces through one small buffer, into a diary of its own that
    // replaces this one only once the whole file is in: no copy of a long
    // log is held (in a fresh process every page first touched costs a
    // fault), and a reading that fails keeps what was read before.
    auto diary = std::make_unique<MealLogDiary>(m_locale);
    bool readsAsOne = true;
    QByteArray lastBytes;
    const FileIo::PiecesOutcome file =
        FileIo::readInPieces(m_path, -1, [&](QByteArrayView piece, qint64 fileSize) {
            if (diary->content().size() == 0)
                diary->expectFileOf(fileSize);
            readsAsOne = diary->append(piece);
            lastBytes.append(piece.last(std::min<qsizetype>(piece.size(), CheckedBytes)));
            lastBytes = lastBytes.right(CheckedBytes);
            return readsAsOne;
        });
    if (file.error == FileError::NotFound) {
        forgetAll();
        return;
    }
    m_error = file.error;
    if (file.error != FileError::None)
        return;
    if (!readsAsOne) {
        // The first pieces read as UTF-8 and a later one does not: the
        // whole file decides, so it is read whole.
        readWhole(FileIo::readFrom(m_path, 0));
        return;
    }
    m_diary = std::move(diary);
    adopt(file.identity, lastBytes);
}

bool MealLogFollower::reloadUnlessUnchanged()
{
    const ContentFingerprint &read = m_diary->content();
    ContentFingerprint found;
    const FileIo::PiecesOutcome file = FileIo::readInPieces(m_path, read.size(), [&found](QByteArrayView piece, qint64) {
        found.add(piece);
        return true;
    });
    const bool unchanged = file.error == FileError::None ? found == read
                                                         : file.error == FileError::NotFound && !m_seen;
    if (unchanged)
        return false;
    reload();
    return true;
}

MealLogFollower::Change MealLogFollower::readWhole(const FileIo::TailOutcome &file)
{
    if (file.error == FileError::NotFound)
        return forgetAll();
    m_error = file.error;
    if (file.error != FileError::None)
        return Change::None;
    // A cleared diary decides its encoding on the whole file, so it takes
    // any bytes; its line reader keeps the lines it has parsed.
    m_diary->clear();
    (void)m_diary->append(file.bytes);
    adopt(file.identity, file.bytes.right(CheckedBytes));
    return Change::Reread;
}

void MealLogFollower::adopt(FileIo::FileIdentity identity, QByteArray lastBytes)
{
    m_error = FileError::None;
    m_seen = true;
    m_identity = identity;
    m_checked = std::move(lastBytes);
}

MealLogFollower::Change MealLogFollower::forgetAll()
{
    m_error = FileError::None;
    const bool hadAny = m_seen;
    m_seen = false;
    m_diary->clear();
    m_checked.clear();
    return hadAny ? Change::Reread : Change::None;
}

QString MealLogFollower::errorMessage() const
{
    if (m_error == FileError::None)
        return {};
    return QStringLiteral("食事記録 %1 を読めませんでした。%2").arg(fileLabel(m_path), FileErrorText::reason(m_error));
}
