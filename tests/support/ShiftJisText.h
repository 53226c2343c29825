#pragma once

#include "core/TextCodec.h"

#include <QByteArray>
#include <QStringList>

#include <gtest/gtest.h>

// Text as the program's files hold it: Shift-JIS, each line ended by CR LF.
inline QByteArray shiftJis(const QString &text)
{
    const auto bytes = TextCodec::encodeShiftJis(text);
    EXPECT_TRUE(bytes.has_value()) << text.toStdString();
    return bytes.value_or(QByteArray());
}

inline QByteArray shiftJisLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += shiftJis(line) + "\r\n";
    return bytes;
}
