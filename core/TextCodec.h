#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <memory>
#include <optional>

// Text encodings of the two files, on Qt's ICU converters. Shift-JIS here
// means Windows code page 932 (windows-31j): 0x5C is a backslash, 0x81 0x60
// is U+FF5E, the NEC and IBM extensions (circled digits and more) map, and
// every ASCII byte, control codes included, is its own character.
namespace TextCodec {

inline constexpr const char *ShiftJisName = "windows-31j";

// Bytes that read the same in either encoding: ASCII, no byte above 0x7F.
bool isAscii(QByteArrayView bytes);

// Food table bytes to text: UTF-8 when the bytes start with a byte-order
// mark or are valid UTF-8 throughout (the mark is dropped), Shift-JIS
// otherwise. Pure ASCII reads the same either way.
QString decodeFoodTable(QByteArrayView bytes);

// Bytes that are not Shift-JIS read as U+FFFD, one for each character's
// bytes (a lead byte with its trail byte, or one byte), so that text read
// from them cannot be written back as other bytes: U+FFFD has no code.
QString decodeShiftJis(QByteArrayView bytes);
// The same, or nothing when any bytes are not Shift-JIS.
std::optional<QString> decodeShiftJisExactly(QByteArrayView bytes);

// decodeShiftJisExactly for many short texts, such as the lines of a log:
// opening the converter costs more than decoding a line, so it is opened
// once, and again after bytes that are not Shift-JIS (it keeps their error).
class ShiftJisDecoder final
{
public:
    ShiftJisDecoder();

    std::optional<QString> decodeExactly(QByteArrayView bytes);

private:
    // On the heap: the converter counts errors into the decoder at the
    // address it was made at, and a moved decoder's would go unseen.
    std::unique_ptr<QStringDecoder> m_decoder;
};

// Text to Shift-JIS, or nothing when some character has no Shift-JIS code
// (the first such character is then stored in *unencodable). The JIS
// spellings of 〜 − ‖ — ¢ £ ¬, common in text from other systems, are
// written as their code page 932 look-alikes.
std::optional<QByteArray> encodeShiftJis(QStringView text, QString *unencodable = nullptr);

}  // namespace TextCodec
