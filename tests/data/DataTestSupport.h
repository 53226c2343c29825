#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

void PrintTo(const QString &text, std::ostream *os);

// The source tree, from FOODTALLY_SOURCE_DIR.
QString sourcePath(const QString &relative);
// The shared standard tables next to the source tree (may be absent).
QString sharedTablesFolder();

QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);

QByteArray shiftJis(const QString &text);
QString fromShiftJis(const QByteArray &bytes);

// The committed data/syokutou.csv, decoded, one text per CR LF line.
QStringList shippedTableLines();

struct ToolRun {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Runs the built make-food-table with these arguments.
ToolRun runTool(const QStringList &arguments);
