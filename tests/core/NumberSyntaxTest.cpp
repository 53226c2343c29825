#include "NumberSyntax.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct NumberRow {
    const char *text;
    std::optional<double> number;
};

class NumberSyntaxTable : public ::testing::TestWithParam<NumberRow>
{
};

TEST_P(NumberSyntaxTable, ReadsOnlyPlainDecimalNumbers)
{
    const NumberRow row = GetParam();
    EXPECT_EQ(NumberSyntax::readNumber(QString::fromUtf8(row.text)), row.number) << row.text;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, NumberSyntaxTable,
    ::testing::Values(NumberRow{"12.5", 12.5}, NumberRow{"300", 300.0}, NumberRow{"-3", -3.0},
                      NumberRow{"+4", 4.0}, NumberRow{"0.05", 0.05}, NumberRow{"1e3", 1000.0},
                      NumberRow{"2.5E-1", 0.25}, NumberRow{"7E+2", 700.0}, NumberRow{" 7\t", 7.0},
                      NumberRow{"", std::nullopt}, NumberRow{"   ", std::nullopt}, NumberRow{".", std::nullopt},
                      NumberRow{"12.", std::nullopt}, NumberRow{".5", std::nullopt},
                      NumberRow{"1,000", std::nullopt}, NumberRow{"1e", std::nullopt},
                      NumberRow{"0x10", std::nullopt}, NumberRow{"- 1", std::nullopt},
                      NumberRow{"12.5g", std::nullopt}, NumberRow{"１２", std::nullopt},
                      NumberRow{"abc", std::nullopt}, NumberRow{"1e999", std::nullopt},
                      NumberRow{"inf", std::nullopt}, NumberRow{"nan", std::nullopt}));

} // namespace
