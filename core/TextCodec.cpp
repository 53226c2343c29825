#include "core/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace TextCodec {

namespace {

constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF");

// Characters that Japanese text from other systems spells with the JIS
// mapping, and code page 932 with a look-alike of its own: 〜 (wave dash),
// − (minus), ‖, — and the three currency and logic signs. They are the same
// characters to the user, so they are written as code page 932 writes them.
constexpr std::array<std::pair<char16_t, char16_t>, 7> Cp932LookAlikes{{
    {u'\u301C', u'\uFF5E'},
    {u'\u2212', u'\uFF0D'},
    {u'\u2016', u'\u2225'},
    {u'\u2014', u'\u2015'},
    {u'\u00A2', u'\uFFE0'},
    {u'\u00A3', u'\uFFE1'},
    {u'\u00AC', u'\uFFE2'},
}};

// ICU's table for code page 932 comes from IBM's, which spells three ASCII
// control codes otherwise: it reads the bytes 0x1A, 0x1C and 0x7F as U+001C,
// U+007F and U+001A, and writes them back the same way round. Code page 932
// keeps all of ASCII as it is, so the three are turned around on the way
// in and on the way out.
constexpr QByteArrayView IbmControlBytes("\x1A\x1C\x7F");

char16_t fromIbmControl(char16_t c)
{
    switch (c) {
    case 0x1C:
        return 0x1A;
    case 0x7F:
        return 0x1C;
    case 0x1A:
        return 0x7F;
    default:
        return c;
    }
}

char16_t toIbmControl(char16_t c)
{
    switch (c) {
    case 0x1A:
        return 0x1C;
    case 0x1C:
        return 0x7F;
    case 0x7F:
        return 0x1A;
    default:
        return c;
    }
}

// The text as ICU's encoder is to get it: JIS spellings as their code page
// 932 look-alikes, the three control codes in IBM's spelling.
QString preparedForEncoder(QStringView text)
{
    QString result = text.toString();
    for (QChar &c : result) {
        const char16_t code = c.unicode();
        if (code < 0x80) {
            c = QChar(toIbmControl(code));
            continue;
        }
        for (const auto &[jis, cp932] : Cp932LookAlikes) {
            if (code == jis)
                c = QChar(cp932);
        }
    }
    return result;
}

bool isLeadByte(quint8 byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool isTrailByte(quint8 byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// Rare path, for bytes that are not all Shift-JIS: each character's bytes
// (a lead byte with a byte that can trail it, or one byte) are decoded on
// their own, and those that are not Shift-JIS become U+FFFD. ICU would put
// U+001A (SUB) in their place for some of them, which encodes back to a
// byte of its own, so text read from a damaged file could be written back
// with other bytes than it had; U+FFFD has no Shift-JIS code, and writing
// it fails instead.
QString decodeCharacterByCharacter(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length =
            isLeadByte(quint8(bytes[at])) && at + 1 < bytes.size() && isTrailByte(quint8(bytes[at + 1])) ? 2 : 1;
        QStringDecoder decoder(ShiftJisName, QStringDecoder::Flag::Stateless);
        const QString character = decoder.decode(bytes.sliced(at, length));
        text += decoder.hasError() || character.isEmpty() ? QString(QChar::ReplacementCharacter) : character;
        at += length;
    }
    return text;
}

QStringEncoder shiftJisEncoder()
{
    return QStringEncoder(ShiftJisName, QStringEncoder::Flag::Stateless);
}

}  // namespace

namespace {

QString withAsciiControls(QByteArrayView bytes, QString text)
{
    if (std::any_of(IbmControlBytes.begin(), IbmControlBytes.end(), [&](char c) { return bytes.contains(c); })) {
        for (QChar &c : text)
            c = QChar(fromIbmControl(c.unicode()));
    }
    return text;
}

}  // namespace

std::optional<QString> decodeShiftJisExactly(QByteArrayView bytes)
{
    QStringDecoder decoder(ShiftJisName, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return withAsciiControls(bytes, std::move(text));
}

ShiftJisDecoder::ShiftJisDecoder()
    : m_decoder(std::make_unique<QStringDecoder>(ShiftJisName, QStringDecoder::Flag::Stateless))
{
}

std::optional<QString> ShiftJisDecoder::decodeExactly(QByteArrayView bytes)
{
    // Stateless: bytes that end inside a character are an error, so no
    // part of one text is left over for the next.
    QString text = m_decoder->decode(bytes);
    if (m_decoder->hasError()) {
        m_decoder = std::make_unique<QStringDecoder>(ShiftJisName, QStringDecoder::Flag::Stateless);
        return std::nullopt;
    }
    return withAsciiControls(bytes, std::move(text));
}

QString decodeShiftJis(QByteArrayView bytes)
{
    if (std::optional<QString> text = decodeShiftJisExactly(bytes))
        return *std::move(text);
    return withAsciiControls(bytes, decodeCharacterByCharacter(bytes));
}

bool isAscii(QByteArrayView bytes)
{
    // A word at a time: the diary asks it of every new day's date.
    constexpr quint64 HighBits = 0x8080808080808080ULL;
    const char *at = bytes.data();
    const char *const end = at + bytes.size();
    for (; end - at >= 8; at += 8) {
        quint64 word;
        std::memcpy(&word, at, sizeof word);
        if ((word & HighBits) != 0)
            return false;
    }
    return std::all_of(at, end, [](char c) { return quint8(c) < 0x80; });
}

QString decodeFoodTable(QByteArrayView bytes)
{
    if (bytes.startsWith(Utf8Bom))
        return QString::fromUtf8(bytes.sliced(Utf8Bom.size()));
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    return decodeShiftJis(bytes);
}

std::optional<QByteArray> encodeShiftJis(QStringView original, QString *unencodable)
{
    const QString text = preparedForEncoder(original);
    QStringEncoder encoder = shiftJisEncoder();
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError())
        return bytes;
    if (unencodable) {
        // Rare path: find the first character (a whole surrogate pair
        // counts as one) that fails on its own.
        for (qsizetype at = 0; at < text.size();) {
            const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
            const QStringView character = QStringView(text).sliced(at, length);
            QStringEncoder single = shiftJisEncoder();
            (void)QByteArray(single.encode(character));
            if (single.hasError()) {
                *unencodable = character.toString();
                break;
            }
            at += length;
        }
    }
    return std::nullopt;
}

}  // namespace TextCodec
