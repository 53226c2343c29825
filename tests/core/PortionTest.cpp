#include "core/portion/Portion.h"
#include "tests/support/QtPrinting.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct FactorCase {
    const char16_t *typed;
    std::optional<qint64> hundredths;
    Portion::Problem problem;
};

void PrintTo(const FactorCase &c, std::ostream *os)
{
    *os << '"' << QString::fromUtf16(c.typed).toStdString() << '"';
}

class ReadFactor : public ::testing::TestWithParam<FactorCase>
{
};

TEST_P(ReadFactor, TakesFactorsFromATenthToFiveAndSaysWhyItRefusesOthers)
{
    const FactorCase &c = GetParam();
    const Portion::Reading reading = Portion::readFactor(QString::fromUtf16(c.typed));
    EXPECT_EQ(reading.hundredths, c.hundredths);
    if (!c.hundredths) {
        EXPECT_EQ(reading.problem, c.problem);
    }
}

using P = Portion::Problem;
INSTANTIATE_TEST_SUITE_P(
    Typed, ReadFactor,
    ::testing::Values(FactorCase{u"0.3", 30, {}}, FactorCase{u"0.1", 10, {}}, FactorCase{u"5", 500, {}},
                      FactorCase{u"1.50", 150, {}}, FactorCase{u" 2 ", 200, {}}, FactorCase{u"0.75", 75, {}},
                      // what a Japanese input method types
                      FactorCase{u"０．５", 50, {}}, FactorCase{u"１．２５", 125, {}}, FactorCase{u"　３　", 300, {}},
                      FactorCase{u"", std::nullopt, P::Empty}, FactorCase{u"   ", std::nullopt, P::Empty},
                      FactorCase{u"0.09", std::nullopt, P::OutOfRange},
                      FactorCase{u"5.01", std::nullopt, P::OutOfRange}, FactorCase{u"0", std::nullopt, P::OutOfRange},
                      FactorCase{u"-1", std::nullopt, P::OutOfRange},
                      FactorCase{u"99999999999999999", std::nullopt, P::OutOfRange},
                      FactorCase{u"0.125", std::nullopt, P::TooManyDecimals},
                      FactorCase{u"abc", std::nullopt, P::NotANumber}, FactorCase{u"1,5", std::nullopt, P::NotANumber},
                      FactorCase{u"1e0", std::nullopt, P::NotANumber}, FactorCase{u".5", std::nullopt, P::NotANumber},
                      FactorCase{u"2.", std::nullopt, P::NotANumber}, FactorCase{u"1.2.3", std::nullopt, P::NotANumber},
                      FactorCase{u"半分", std::nullopt, P::NotANumber}));

TEST(Portion, EveryProblemHasItsOwnText)
{
    QStringList texts;
    for (const P problem : {P::Empty, P::NotANumber, P::OutOfRange, P::TooManyDecimals})
        texts << Portion::problemText(problem);
    EXPECT_FALSE(texts.contains(QString()));
    EXPECT_EQ(texts.size(), QSet<QString>(texts.cbegin(), texts.cend()).size());
}

TEST(Portion, OffersTheFivePortionsByName)
{
    QStringList labels;
    QList<qint64> hundredths;
    for (const Portion::Preset &preset : Portion::presets()) {
        labels << QString::fromUtf8(preset.label);
        hundredths << preset.hundredths;
    }
    EXPECT_EQ(
        labels,
        (QStringList{u"半分（×0.5）"_s, u"少なめ（×0.75）"_s, u"1人前（×1）"_s, u"多め（×1.5）"_s, u"2人前（×2）"_s}));
    EXPECT_EQ(hundredths, (QList<qint64>{50, 75, 100, 150, 200}));
    EXPECT_EQ(Portion::wholePreset().hundredths, 100);
}

TEST(Portion, NameSuffixGivesTheFactorAsTypedThenTheBroth)
{
    using L = Broth::Left;
    const struct {
        qint64 hundredths;
        L left;
        const char16_t *suffix;
    } cases[] = {
        {100, L::None, u""},
        {50, L::None, u"（×0.5）"},
        {150, L::None, u"（×1.5）"},
        {30, L::None, u"（×0.3）"},
        {200, L::None, u"（×2）"},
        {125, L::None, u"（×1.25）"},
        {100, L::Half, u"（汁を半分残す）"},
        {100, L::All, u"（汁を残す）"},
        {50, L::All, u"（×0.5）（汁を残す）"},
    };
    for (const auto &c : cases) {
        const Portion portion(c.hundredths, c.left);
        EXPECT_EQ(portion.nameSuffix(), QString::fromUtf16(c.suffix)) << c.hundredths;
        EXPECT_EQ(portion.isWholeRow(), c.hundredths == 100 && c.left == L::None);
    }
    EXPECT_TRUE(Portion().isWholeRow());
}

}  // namespace
