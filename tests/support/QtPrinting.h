#pragma once

#include <QString>

#include <ostream>

// Failing checks show texts as text, not as bytes of an object.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
