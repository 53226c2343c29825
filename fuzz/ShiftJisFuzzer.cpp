// Any bytes read as Shift-JIS and written back. What reads as Shift-JIS
// writes back as the same bytes (or, where code page 932 spells a character
// two ways, as its own spelling of the same character); what does not read
// as Shift-JIS must not quietly become other bytes: writing it fails. And
// the ASCII bytes are ASCII, as in code page 932, control codes included.

#include "fuzz/FuzzCheck.h"

#include "core/TextCodec.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

bool isLeadByte(uchar byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool isTrailByte(uchar byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// The bytes cut where Shift-JIS cuts them: a lead byte with the byte after
// it when that can trail it, any other byte alone.
QList<QByteArrayView> units(QByteArrayView bytes)
{
    QList<QByteArrayView> cut;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length =
            isLeadByte(uchar(bytes[at])) && at + 1 < bytes.size() && isTrailByte(uchar(bytes[at + 1])) ? 2 : 1;
        cut.append(bytes.sliced(at, length));
        at += length;
    }
    return cut;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = TextCodec::decodeShiftJis(bytes);
    if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return uchar(byte) < 0x80; }))
        FUZZ_CHECK(text == QString::fromLatin1(bytes));
    QString unencodable;
    const std::optional<QByteArray> written = TextCodec::encodeShiftJis(text, &unencodable);

    if (text.contains(QChar::ReplacementCharacter)) {
        // Some bytes were not Shift-JIS: writing the text must fail, naming
        // the replacement character, rather than write something else.
        FUZZ_CHECK(!written);
        FUZZ_CHECK(unencodable == QString(QChar::ReplacementCharacter));
        return 0;
    }
    FUZZ_CHECK(written.has_value());
    if (*written == bytes)
        return 0;
    // Only characters that code page 932 spells two ways may come back
    // spelt the other way: two bytes for two bytes, the same character.
    const QList<QByteArrayView> read = units(bytes);
    const QList<QByteArrayView> back = units(*written);
    FUZZ_CHECK(read.size() == back.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        if (read[i] == back[i])
            continue;
        FUZZ_CHECK(read[i].size() == 2 && back[i].size() == 2);
        FUZZ_CHECK(TextCodec::decodeShiftJis(read[i]) == TextCodec::decodeShiftJis(back[i]));
    }
    // And that spelling is the one it keeps.
    FUZZ_CHECK(TextCodec::encodeShiftJis(TextCodec::decodeShiftJis(*written)) == written);
    return 0;
}
