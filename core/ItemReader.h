#pragma once

#include "core/FieldValue.h"

#include <QString>

// Reads the comma-separated items of a decoded text file one at a time.
// Records are not its business: the caller takes the next five items.
//
// An item ends at a comma or a line end (CR LF, LF or a lone CR), which is
// consumed with it. Blanks (space, tab) around an unquoted item are
// dropped. An item starting with a double quote is a text up to the
// closing quote, commas included, with "" standing for one quote; an
// unclosed quote ends at the line end, and anything between the closing
// quote and the delimiter is dropped. An unquoted item that reads as a
// number (NumberSyntax) is a number, one with nothing in it is empty, and
// anything else is a text. A blank line is one empty item.
class ItemReader final
{
public:
    // fileLabel names the file in failure details.
    ItemReader(QString text, QString fileLabel);
    ItemReader(const ItemReader &) = delete;
    ItemReader &operator=(const ItemReader &) = delete;

    // True once every character has been consumed.
    bool atEnd() const { return m_at == m_end; }

    // Stores the next item into an existing value, reusing its text's
    // memory. Fails with "input past end of file" when called at the end,
    // naming the line where the latest item started.
    void readItem(FieldValue &into);

    // The line (from 1) where the next item starts.
    int line() const { return m_line; }

private:
    void readQuoted(FieldValue &into);
    void skipPastDelimiter();
    void consumeDelimiter();

    QString m_text;
    QString m_fileLabel;
    const char16_t *m_at;
    const char16_t *m_end;
    int m_line = 1;
    int m_lastItemLine = 1;
};
