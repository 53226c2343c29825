#include "TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace TextCodec {

namespace {

constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF");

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

std::optional<QByteArray> encodeShiftJis(QStringView text, QString *unencodable)
{
    QStringEncoder encoder = shiftJisEncoder();
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError())
        return bytes;
    if (unencodable) {
        // Rare path: find the first character (a whole surrogate pair
        // counts as one) that fails on its own.
        for (qsizetype at = 0; at < text.size();) {
            const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
            const QStringView character = text.sliced(at, length);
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
