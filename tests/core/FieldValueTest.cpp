#include "tests/core/CoreTestSupport.h"

#include "core/FieldValue.h"

namespace {

const QLocale Japanese(QLocale::Japanese, QLocale::Japan);
const QLocale German(QLocale::German, QLocale::Germany);

struct TextFormRow {
    FieldValue value;
    QLocale locale;
    const char *text;
};

class TextForm : public ::testing::TestWithParam<TextFormRow>
{
};

TEST_P(TextForm, FollowsTheGeneralDecimalForm)
{
    const TextFormRow &row = GetParam();
    EXPECT_EQ(row.value.toString(row.locale), QString::fromUtf8(row.text));
}

INSTANTIATE_TEST_SUITE_P(
    Values, TextForm,
    ::testing::Values(
        TextFormRow{FieldValue(), Japanese, ""}, TextFormRow{FieldValue(QStringLiteral("ご飯 ")), Japanese, "ご飯 "},
        TextFormRow{FieldValue(QStringLiteral("12.50")), Japanese, "12.50"},
        TextFormRow{FieldValue(12.50), Japanese, "12.5"}, TextFormRow{FieldValue(300.0), Japanese, "300"},
        TextFormRow{FieldValue(0.1 + 0.2), Japanese, "0.3"}, TextFormRow{FieldValue(-0.5), Japanese, "-0.5"},
        TextFormRow{FieldValue(-0.0), Japanese, "0"}, TextFormRow{FieldValue(12345678.0), Japanese, "12345678"},
        TextFormRow{FieldValue(123456789012345.0), Japanese, "123456789012345"},
        TextFormRow{FieldValue(1.0 / 3.0), Japanese, "0.333333333333333"},
        TextFormRow{FieldValue(0.0001), Japanese, "0.0001"}, TextFormRow{FieldValue(1e20), Japanese, "1E+20"},
        TextFormRow{FieldValue(1e-7), Japanese, "1E-7"}, TextFormRow{FieldValue(12.5), German, "12,5"},
        TextFormRow{FieldValue(1234.5), German, "1234,5"}, TextFormRow{FieldValue(300.0), German, "300"},
        TextFormRow{FieldValue(0.5), QLocale::c(), "0.5"}));

struct AdditionRow {
    FieldValue total;
    FieldValue value;
    FieldValue result;
};

class Addition : public ::testing::TestWithParam<AdditionRow>
{
};

TEST_P(Addition, FollowsTheTable)
{
    const AdditionRow &row = GetParam();
    EXPECT_EQ(row.total + row.value, row.result);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Addition,
                         ::testing::Values(AdditionRow{FieldValue(), FieldValue(), FieldValue(0.0)},
                                           AdditionRow{FieldValue(), FieldValue(5.0), FieldValue(5.0)},
                                           AdditionRow{FieldValue(), text("12.5"), text("12.5")},
                                           AdditionRow{FieldValue(), text("abc"), text("abc")},
                                           AdditionRow{FieldValue(5.0), FieldValue(), FieldValue(5.0)},
                                           AdditionRow{text("abc"), FieldValue(), text("abc")},
                                           AdditionRow{FieldValue(2.0), FieldValue(3.25), FieldValue(5.25)},
                                           AdditionRow{FieldValue(2.0), text("3.5"), FieldValue(5.5)},
                                           AdditionRow{text("3.5"), FieldValue(2.0), FieldValue(5.5)},
                                           // Two numbers written as texts add up; they are not joined.
                                           AdditionRow{text("12.5"), text("3"), FieldValue(15.5)},
                                           AdditionRow{text(" 1e1 "), FieldValue(-1.0), FieldValue(9.0)}));

struct MismatchRow {
    FieldValue total;
    FieldValue value;
    const char *offending;
};

class AdditionMismatch : public ::testing::TestWithParam<MismatchRow>
{
};

TEST_P(AdditionMismatch, IsTheTypeMismatchFailureNamingTheText)
{
    const MismatchRow &row = GetParam();
    const auto failure = failureOf([&] { (void)(row.total + row.value); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->code(), FailureCode::TypeMismatch);
    EXPECT_TRUE(failure->detail().contains(QString::fromUtf8(row.offending))) << failure->detail().toStdString();
}

INSTANTIATE_TEST_SUITE_P(TextsThatAreNotNumbers, AdditionMismatch,
                         ::testing::Values(MismatchRow{FieldValue(2.0), text("abc"), "abc"},
                                           MismatchRow{text("abc"), FieldValue(2.0), "abc"},
                                           MismatchRow{text("abc"), text("def"), "abc"},
                                           MismatchRow{text("12"), text("少々"), "少々"},
                                           MismatchRow{text("１２"), FieldValue(1.0), "１２"},
                                           MismatchRow{FieldValue(1.0), text("1,000"), "1,000"}));

}  // namespace
