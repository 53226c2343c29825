#include "CoreTestSupport.h"

#include "TextCodec.h"

#include <QFile>

void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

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

QByteArray shiftJis(const QString &text)
{
    const auto bytes = TextCodec::encodeShiftJis(text);
    EXPECT_TRUE(bytes.has_value()) << text.toStdString();
    return bytes.value_or(QByteArray());
}

QByteArray shiftJisLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += shiftJis(line) + "\r\n";
    return bytes;
}

QStringList numberedRecords(int first, int last)
{
    QStringList lines;
    for (int i = first; i <= last; ++i)
        lines << QStringLiteral("class%1,name%1,1,0.5,10").arg(i);
    return lines;
}

void ModuleTest::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}

void ModuleTest::TearDown()
{
    QLocale::setDefault(QLocale::system());
}

QString ModuleTest::foodTablePath() const
{
    return folder.filePath(QStringLiteral("syokutou.csv"));
}

QString ModuleTest::mealLogPath() const
{
    return folder.filePath(QStringLiteral("syokujikiroku.csv"));
}

void ModuleTest::writeFoodTable(const QByteArray &bytes) const
{
    QFile file(foodTablePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void ModuleTest::loadFoodTable(const QStringList &lines)
{
    writeFoodTable(shiftJisLines(lines));
    module.LoadFoodTable();
}

QByteArray ModuleTest::mealLogBytes() const
{
    QFile file(mealLogPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList ModuleTest::mealLogLines() const
{
    QStringList lines = TextCodec::decodeShiftJis(mealLogBytes()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
