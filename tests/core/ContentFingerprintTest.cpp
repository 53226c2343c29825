#include "tests/core/CoreTestSupport.h"

#include "core/ContentFingerprint.h"

namespace {

ContentFingerprint of(QByteArrayView bytes)
{
    ContentFingerprint fingerprint;
    fingerprint.add(bytes);
    return fingerprint;
}

TEST(ContentFingerprint, IsTheSameHoweverTheBytesAreCut)
{
    const QByteArray bytes = QByteArray("2026/12/03,\x8B\x8D\x93\xFB,a, 1 , 2 , 3 \r\n").repeated(5);
    const ContentFingerprint whole = of(bytes);
    for (qsizetype first = 0; first <= bytes.size(); ++first) {
        for (qsizetype second = first; second <= bytes.size(); second += 7) {
            ContentFingerprint pieces;
            pieces.add(QByteArrayView(bytes).first(first));
            pieces.add(QByteArrayView(bytes).sliced(first, second - first));
            pieces.add(QByteArrayView(bytes).sliced(second));
            ASSERT_TRUE(pieces == whole) << first << ' ' << second;
        }
    }
    EXPECT_EQ(whole.size(), bytes.size());
}

// Changes an edit or an append makes are told apart from the original.
TEST(ContentFingerprint, TellsSmallChangesApart)
{
    const QByteArray original("2026/12/03,a,b, 1 , 2 , 3 \r\n2026/12/03,a,c, 4 , 5 , 6 \r\n");
    QList<QByteArray> changed;
    for (qsizetype at = 0; at < original.size(); ++at) {
        QByteArray flipped = original;
        flipped[at] = char(flipped[at] ^ 1);
        changed << flipped;
        QByteArray swapped = original;
        if (at + 1 < original.size() && swapped[at] != swapped[at + 1]) {
            std::swap(swapped[at], swapped[at + 1]);
            changed << swapped;
        }
    }
    changed << original + '\0' << QByteArray(1, '\0') + original << original.chopped(1) << QByteArray();
    const ContentFingerprint reference = of(original);
    for (const QByteArray &bytes : changed)
        EXPECT_FALSE(of(bytes) == reference) << bytes.toStdString();
    EXPECT_FALSE(of(QByteArray(8, '\0')) == of(QByteArray(16, '\0')));
    EXPECT_FALSE(of(QByteArray()) == of(QByteArray(1, '\0')));
}

}  // namespace
