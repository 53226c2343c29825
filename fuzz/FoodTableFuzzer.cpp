// Any bytes as the food table: load it, load it again, pick a few dishes,
// show the totals. A Failure is the program's own report of a table it
// cannot use and ends the run, as in the program; a crash, a leak, undefined
// behaviour or a broken promise (checked below) is a fault.

#include "fuzz/FuzzCheck.h"

#include "core/Failure.h"
#include "core/FieldValue.h"
#include "core/FoodTable.h"
#include "core/ProgramEnvironment.h"
#include "core/ProgramFiles.h"
#include "core/Tally.h"
#include "core/TotalsWindowPort.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

class FuzzEnvironment final : public ProgramEnvironment
{
public:
    explicit FuzzEnvironment(QString folder)
        : m_folder(std::move(folder))
    {
    }
    QString programFolder() const override { return m_folder; }
    QDate currentDate() const override { return QDate(2026, 12, 3); }

private:
    QString m_folder;
};

class CountingWindow final : public TotalsWindowPort
{
public:
    void addItem(List list, const QString &) override
    {
        if (list == List::PickedRows)
            ++list1Lines;
    }
    void showTotalsWindow() override { }

    int list1Lines = 0;
};

// The program folder, made once: on a memory file system where there is
// one, since every counted row is flushed to the meal log there.
const QString &programFolder()
{
    static const QString base =
        QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    static QTemporaryDir folder(base + QStringLiteral("/food-tally-fuzz-XXXXXX"));
    static const QString path = [] {
        FUZZ_CHECK(folder.isValid());
        // The program reads numbers and writes dates in the user's locale.
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        return folder.path();
    }();
    return path;
}

void writeFile(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool sameRows(const FoodTable &a, const FoodTable &b)
{
    for (int slot = FoodTable::FirstSlot; slot <= FoodTable::LastSlot; ++slot) {
        if (!(a.FoodClass().at(slot) == b.FoodClass().at(slot)) || !(a.FoodName().at(slot) == b.FoodName().at(slot)) ||
            !(a.FoodSugar().at(slot) == b.FoodSugar().at(slot)) || !(a.FoodSalt().at(slot) == b.FoodSalt().at(slot)) ||
            !(a.FoodKcal().at(slot) == b.FoodKcal().at(slot))) {
            return false;
        }
    }
    return true;
}

// The dishes picked: a name from the data (the first row's), its first
// character alone, and the empty name, which every row matches.
QStringList dishNames(const Tally &tally)
{
    const QString fromData = tally.foodTable().FoodName().at(1).toString();
    return {fromData, fromData.left(1), QString()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString folder = programFolder();
    const QString tablePath = ProgramFiles(folder).foodTable();
    const QString logPath = ProgramFiles(folder).mealLog();
    writeFile(tablePath, data, size);
    QFile::remove(logPath);

    FuzzEnvironment environment(folder);
    CountingWindow window;
    Tally tally(environment, window);
    bool failed = false;
    try {
        tally.LoadFoodTable();
        // Loading the same file again gives the same rows and count: a
        // reload reuses the cells' memory, which must not show.
        const FoodTable first = tally.foodTable();
        const std::optional<int> firstCount = tally.FoodCount();
        tally.LoadFoodTable();
        FUZZ_CHECK(sameRows(first, tally.foodTable()));
        FUZZ_CHECK(tally.FoodCount() == firstCount);
        FUZZ_CHECK(tally.FoodCursor() == tally.FoodCount());

        for (const QString &name : dishNames(tally)) {
            tally.SelectDish(name);
            FUZZ_CHECK(tally.FoodCursor() == tally.FoodCount().value_or(0) + 1);
        }
        tally.ShowTotals();
    } catch (const Failure &failure) {
        failed = true;
        FUZZ_CHECK(!failure.description().isEmpty());
    }

    // The meal log holds whole lines only, one for each row listed in
    // List1, less the row whose line could not be written when the run
    // ended in a failure.
    const QByteArray log = readFile(logPath);
    FUZZ_CHECK(log.isEmpty() || log.endsWith("\r\n"));
    const int logLines = int(log.count("\r\n"));
    FUZZ_CHECK(logLines == window.list1Lines || (failed && logLines == window.list1Lines - 1));
    return 0;
}
