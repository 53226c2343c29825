#include "tests/data/DataTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

QString sourcePath(const QString &relative)
{
    return QDir(qEnvironmentVariable("FOODTALLY_SOURCE_DIR")).filePath(relative);
}

QString sharedTablesFolder()
{
    return sourcePath(u"../shared/data/food-composition-2020"_s);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray shiftJis(const QString &text)
{
    QStringEncoder encoder("windows-31j");
    QByteArray bytes = encoder.encode(text);
    EXPECT_FALSE(encoder.hasError()) << text.toStdString();
    return bytes;
}

QString fromShiftJis(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-31j");
    QString text = decoder.decode(bytes);
    EXPECT_FALSE(decoder.hasError());
    return text;
}

QStringList shippedTableLines()
{
    QStringList lines = fromShiftJis(readBytes(sourcePath(u"data/syokutou.csv"_s))).split(u"\r\n"_s);
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

ToolRun runTool(const QStringList &arguments)
{
    QProcess process;
    process.start(QString::fromUtf8(MAKE_FOOD_TABLE), arguments);
    ToolRun run;
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << "make-food-table did not finish: " << process.errorString().toStdString();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}
