#include "TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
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

QString withCp932LookAlikes(QStringView text)
{
    QString result = text.toString();
    for (const auto &[jis, cp932] : Cp932LookAlikes)
        result.replace(QChar(jis), QChar(cp932));
    return result;
}

QStringEncoder shiftJisEncoder()
{
    return QStringEncoder(ShiftJisName, QStringEncoder::Flag::Stateless);
}

} // namespace

QString decodeShiftJis(QByteArrayView bytes)
{
    QStringDecoder decoder(ShiftJisName, QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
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
    const QString text = withCp932LookAlikes(original);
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

} // namespace TextCodec
