#include "core/NumberSyntax.h"

#include <QString>

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <random>
#include <string>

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
    ::testing::Values(NumberRow{"12.5", 12.5}, NumberRow{"300", 300.0}, NumberRow{"-3", -3.0}, NumberRow{"+4", 4.0},
                      NumberRow{"0.05", 0.05}, NumberRow{"1e3", 1000.0}, NumberRow{"2.5E-1", 0.25},
                      NumberRow{"7E+2", 700.0}, NumberRow{" 7\t", 7.0}, NumberRow{"", std::nullopt},
                      NumberRow{"   ", std::nullopt}, NumberRow{".", std::nullopt}, NumberRow{"12.", std::nullopt},
                      NumberRow{".5", std::nullopt}, NumberRow{"1,000", std::nullopt}, NumberRow{"1e", std::nullopt},
                      NumberRow{"0x10", std::nullopt}, NumberRow{"- 1", std::nullopt}, NumberRow{"12.5g", std::nullopt},
                      NumberRow{"１２", std::nullopt}, NumberRow{"abc", std::nullopt}, NumberRow{"1e999", std::nullopt},
                      NumberRow{"inf", std::nullopt}, NumberRow{"nan", std::nullopt}, NumberRow{"-0", -0.0},
                      NumberRow{"999999999999999", 999999999999999.0},
                      NumberRow{"0.30000000000000004", 0.30000000000000004},
                      NumberRow{"12345678901234567890", 12345678901234567890.0},
                      NumberRow{"1.7976931348623157e308", 1.7976931348623157e308}));

// Short plain decimals take a quicker road than the rest; both must give
// the correctly rounded double of the text.
TEST(NumberSyntax, EveryDecimalReadsAsTheCorrectlyRoundedDouble)
{
    std::mt19937 random(20261203);
    const auto digits = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += char('0' + random() % 10);
        return text;
    };
    for (int i = 0; i < 20000; ++i) {
        std::string text = random() % 4 == 0 ? "-" : "";
        text += digits(1 + int(random() % 10));
        if (random() % 3 != 0)
            text += '.' + digits(1 + int(random() % 12));
        if (random() % 8 == 0)
            text += 'e' + std::to_string(int(random() % 40) - 20);
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_EQ(NumberSyntax::readNumber(QString::fromStdString(text)), expected) << text;
    }
}

}  // namespace
