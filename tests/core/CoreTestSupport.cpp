#include "tests/core/CoreTestSupport.h"

void PrintTo(const FieldValue &value, std::ostream *os)
{
    switch (value.kind()) {
    case FieldValue::Kind::Empty:
        *os << "empty";
        return;
    case FieldValue::Kind::Number:
        *os << "number " << value.number();
        return;
    case FieldValue::Kind::Text:
        *os << "text ";
        PrintTo(value.text(), os);
        return;
    }
}

void PrintTo(QDate date, std::ostream *os)
{
    *os << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("no date"));
}

void RecordingTotalsWindow::addItem(List list, const QString &line)
{
    calls << QStringLiteral("List%1: ").arg(int(list) + 1) + line;
    if (onAddItem)
        onAddItem();
}

void RecordingTotalsWindow::showTotalsWindow()
{
    calls << QStringLiteral("Show");
}

std::optional<Failure> failureOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const Failure &failure) {
        return failure;
    }
    return std::nullopt;
}

QStringList numberedRecords(int first, int last)
{
    QStringList lines;
    for (int i = first; i <= last; ++i)
        lines << QStringLiteral("class%1,name%1,1,0.5,10").arg(i);
    return lines;
}

void TallyTest::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}

void TallyTest::TearDown()
{
    QLocale::setDefault(QLocale::system());
}

void TallyTest::loadFoodTable(const QStringList &lines)
{
    folder.writeFoodTable(shiftJisLines(lines));
    tally.LoadFoodTable();
}
