#include "tests/core/CoreTestSupport.h"

#include "core/TextCodec.h"

namespace {

struct MappingRow {
    QByteArray bytes;
    const char *text;
};

class ShiftJisMapping : public ::testing::TestWithParam<MappingRow>
{
};

// The mapping must be Windows code page 932, the one of the files written
// on Japanese Windows systems, in both directions.
TEST_P(ShiftJisMapping, IsCodePage932BothWays)
{
    const MappingRow &row = GetParam();
    const QString text = QString::fromUtf8(row.text);
    EXPECT_EQ(TextCodec::decodeShiftJis(row.bytes), text);
    EXPECT_EQ(TextCodec::encodeShiftJis(text), std::optional<QByteArray>(row.bytes));
}

INSTANTIATE_TEST_SUITE_P(Characters, ShiftJisMapping,
                         ::testing::Values(MappingRow{QByteArray("\x81\x60"), "～"},  // U+FF5E, not the wave dash
                                           MappingRow{QByteArray("\x87\x40"), "①"},   // NEC extension
                                           MappingRow{QByteArray("\x81\x7C"), "－"},  // U+FF0D, not the minus sign
                                           MappingRow{QByteArray("\x81\x5F"), "＼"},  // U+FF3C
                                           MappingRow{QByteArray("\x5C"), "\\"},      // a backslash, not the yen sign
                                           MappingRow{QByteArray("\x7E"), "~"},
                                           MappingRow{QByteArray("\x82\xA0\x83\x41\xB1"), "あアｱ"},
                                           MappingRow{QByteArray("\x8B\x8D\x93\xFB"), "牛乳"},
                                           MappingRow{QByteArray("\xFA\x40"), "ⅰ"},  // IBM extension
                                           // ASCII control codes are themselves, not IBM's spelling of them.
                                           MappingRow{QByteArray("\x1A"), "\x1A"},
                                           MappingRow{QByteArray("\x1C"), "\x1C"},
                                           MappingRow{QByteArray("a\x7F"
                                                                 "b"),
                                                      "a\x7F"
                                                      "b"}));

// Every ASCII byte reads as its own character and writes back as itself.
TEST(TextCodec, AsciiIsAsciiBothWays)
{
    QByteArray bytes;
    for (int byte = 0; byte < 0x80; ++byte)
        bytes += char(byte);
    const QString text = TextCodec::decodeShiftJis(bytes);
    EXPECT_EQ(text, QString::fromLatin1(bytes));
    EXPECT_EQ(TextCodec::encodeShiftJis(text), std::optional<QByteArray>(bytes));
}

struct DamagedRow {
    QByteArray bytes;
    const char *text;
};

class DamagedShiftJis : public ::testing::TestWithParam<DamagedRow>
{
};

// Bytes that are not Shift-JIS read as U+FFFD, one for each character's
// bytes, and the text around them is kept; such text cannot be written
// back as other bytes than it came from: writing it fails on U+FFFD.
TEST_P(DamagedShiftJis, ReadsAsReplacementCharactersThatCannotBeWritten)
{
    const DamagedRow &row = GetParam();
    const QString text = TextCodec::decodeShiftJis(row.bytes);
    EXPECT_EQ(text, QString::fromUtf8(row.text));
    QString unencodable;
    EXPECT_EQ(TextCodec::encodeShiftJis(text, &unencodable), std::nullopt);
    EXPECT_EQ(unencodable, QStringLiteral("\uFFFD"));
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, DamagedShiftJis,
    ::testing::Values(DamagedRow{QByteArray("\x80"), "\uFFFD"},
                      DamagedRow{QByteArray("a\xA0"
                                            "b"),
                                 "a\uFFFD"
                                 "b"},
                      DamagedRow{QByteArray("\xFD\xFE\xFF"), "\uFFFD\uFFFD\uFFFD"},
                      DamagedRow{QByteArray("\x82\xA0\x81"), "あ\uFFFD"},  // a lead byte at the end
                      DamagedRow{QByteArray("\x81 1"), "\uFFFD 1"},        // a lead byte before ASCII
                      DamagedRow{QByteArray("\x81\x7F"), "\uFFFD\x7F"},
                      DamagedRow{QByteArray("\x81\x00\x81\x40"), "\uFFFD\x00　"},
                      DamagedRow{QByteArray("\x85\x40,x"), "\uFFFD,x"}));  // a pair with no character

// The diary reads a line only when all of it is Shift-JIS, with the same
// ASCII control codes as the food table.
TEST(TextCodec, ExactDecodingRefusesDamagedBytesAndKeepsAsciiControls)
{
    EXPECT_EQ(TextCodec::decodeShiftJisExactly(QByteArray("\x82\xA0\x1A\x1C\x7F")), QStringLiteral("あ\x1A\x1C\x7F"));
    EXPECT_EQ(TextCodec::decodeShiftJisExactly(QByteArray("\x85\x40,x")), std::nullopt);
    EXPECT_EQ(TextCodec::decodeShiftJisExactly(QByteArray("\x82\xA0\x81")), std::nullopt);
}

// One decoder reads the lines of a whole log: damaged bytes leave nothing
// behind for the texts after them, and are refused again after the first.
TEST(TextCodec, OneDecoderReadsEachTextAsIfAlone)
{
    const QList<QByteArray> texts{
        QByteArray("\x82\xA0"),  QByteArray("\x82\xA0\x81"), QByteArray("\x82\xA0"),         QByteArray("\x85\x40,x"),
        QByteArray("\xA0,\x1A"), QByteArray("\x81"),         QByteArray("\x40\x82\xA0\x1C"), QByteArray(),
        QByteArray("\x85\x40")};
    TextCodec::ShiftJisDecoder decoder;
    for (int round = 0; round < 2; ++round) {
        for (const QByteArray &text : texts) {
            EXPECT_EQ(decoder.decodeExactly(text), TextCodec::decodeShiftJisExactly(text))
                << text.toHex().toStdString();
        }
    }
}

// Text typed on other systems spells these with the JIS mapping; the log
// gets the code page 932 bytes of the same-looking characters.
TEST(TextCodec, JisSpellingsAreWrittenAsTheirCodePage932LookAlikes)
{
    EXPECT_EQ(TextCodec::encodeShiftJis(QStringLiteral("1〜2−‖—¢£¬")),
              std::optional<QByteArray>(QByteArray("1\x81\x60"
                                                   "2\x81\x7C\x81\x61\x81\x5C\x81\x91\x81\x92\x81\xCA")));
}

TEST(TextCodec, CharactersWithoutShiftJisCodeAreReportedNotReplaced)
{
    QString unencodable;
    EXPECT_FALSE(TextCodec::encodeShiftJis(QStringLiteral("カレー😀ライス"), &unencodable));
    EXPECT_EQ(unencodable, QStringLiteral("😀"));
    EXPECT_FALSE(TextCodec::encodeShiftJis(QStringLiteral("ab¥"), &unencodable));
    EXPECT_EQ(unencodable, QStringLiteral("¥"));
    EXPECT_FALSE(TextCodec::encodeShiftJis(QStringLiteral("crème"), &unencodable));
    EXPECT_EQ(unencodable, QStringLiteral("è"));
}

struct DecodeRow {
    QByteArray bytes;
    const char *text;
};

class FoodTableDecoding : public ::testing::TestWithParam<DecodeRow>
{
};

TEST_P(FoodTableDecoding, ReadsUtf8WhenItIsUtf8AndShiftJisOtherwise)
{
    const DecodeRow &row = GetParam();
    EXPECT_EQ(TextCodec::decodeFoodTable(row.bytes), QString::fromUtf8(row.text));
}

INSTANTIATE_TEST_SUITE_P(Encodings, FoodTableDecoding,
                         ::testing::Values(DecodeRow{QByteArray("\x8B\x8D\x93\xFB,1\r\n"), "牛乳,1\r\n"},
                                           DecodeRow{QByteArray("\xE7\x89\x9B\xE4\xB9\xB3,1\r\n"), "牛乳,1\r\n"},
                                           DecodeRow{QByteArray("\xEF\xBB\xBF\xE7\x89\x9B\xE4\xB9\xB3,1\r\n"),
                                                     "牛乳,1\r\n"},
                                           DecodeRow{QByteArray("\xEF\xBB\xBF"
                                                                "a,1"),
                                                     "a,1"},
                                           DecodeRow{QByteArray("a\\b,~1"), "a\\b,~1"}, DecodeRow{QByteArray(), ""},
                                           // ASCII up to one Shift-JIS pair at the very end.
                                           DecodeRow{QByteArray("abc,\x82\xA0"), "abc,あ"}));

// A byte above 0x7F is found wherever it stands: in a whole word, in the
// bytes after the last whole word, or alone.
TEST(TextCodecAscii, FindsAByteAbove7FAnywhere)
{
    EXPECT_TRUE(TextCodec::isAscii({}));
    for (const qsizetype size : {1, 7, 8, 9, 16, 17}) {
        const QByteArray plain(size, '\x7F');
        EXPECT_TRUE(TextCodec::isAscii(plain)) << size;
        for (qsizetype at = 0; at < size; ++at) {
            QByteArray high = plain;
            high[at] = '\x80';
            EXPECT_FALSE(TextCodec::isAscii(high)) << size << " " << at;
        }
    }
}

}  // namespace
