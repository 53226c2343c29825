#include "core/recipes/DecimalText.h"
#include "tests/data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct ParseCase {
    const char16_t *text;
    int scale;
    std::optional<qint64> value;
};

class DecimalParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(DecimalParse, ReadsPlainDecimalsOnly)
{
    const ParseCase &c = GetParam();
    EXPECT_EQ(DecimalText::parse(QString::fromUtf16(c.text), c.scale), c.value)
        << QString::fromUtf16(c.text).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalParse,
                         ::testing::Values(ParseCase{u"37.1", 2, 3710}, ParseCase{u"150", 3, 150000},
                                           ParseCase{u"0.125", 3, 125}, ParseCase{u"99.1", 1, 991},
                                           ParseCase{u"0", 2, 0},
                                           ParseCase{u"1.25", 1, std::nullopt},  // more digits than the scale keeps
                                           ParseCase{u"-1", 2, std::nullopt},
                                           ParseCase{u"14.0†", 2, std::nullopt},  // a marked figure of the tables
                                           ParseCase{u"1.", 2, std::nullopt}, ParseCase{u".5", 2, std::nullopt},
                                           ParseCase{u"1,5", 2, std::nullopt}, ParseCase{u"1e3", 2, std::nullopt},
                                           ParseCase{u"", 2, std::nullopt}));

struct FormatCase {
    qint64 value;
    int scale;
    const char16_t *text;
};

class DecimalFormat : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(DecimalFormat, WritesTheShortestForm)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(DecimalText::format(c.value, c.scale), QString::fromUtf16(c.text));
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalFormat,
                         ::testing::Values(FormatCase{120, 1, u"12"}, FormatCase{123, 1, u"12.3"},
                                           FormatCase{3, 1, u"0.3"}, FormatCase{0, 1, u"0"},
                                           FormatCase{1050, 2, u"10.5"}, FormatCase{234, 0, u"234"},
                                           FormatCase{-5, 1, u"-0.5"}));

TEST(DecimalRound, HalvesGoAwayFromZero)
{
    // 0.055 g of salt (55 g at 0.1 g per 100 g) shows as 0.1.
    EXPECT_EQ(DecimalText::round(55, 3, 1), 1);
    EXPECT_EQ(DecimalText::round(50, 3, 1), 1);
    EXPECT_EQ(DecimalText::round(49, 3, 1), 0);
    EXPECT_EQ(DecimalText::round(3450, 3, 1), 35);
    EXPECT_EQ(DecimalText::round(-3450, 3, 1), -35);
    EXPECT_EQ(DecimalText::round(1075, 1, 0), 108);
}

TEST(DecimalSum, TenthsAddWithoutBinaryError)
{
    const qint64 sum = *DecimalText::parse(u"0.1", 1) + *DecimalText::parse(u"0.2", 1);
    EXPECT_EQ(DecimalText::format(sum, 1), u"0.3"_s);
}

}  // namespace
