#include "tests/core/CoreTestSupport.h"

#include "core/ItemReader.h"

#include <vector>

namespace {

FieldValue number(double value)
{
    return FieldValue(value);
}

const FieldValue empty;

std::vector<FieldValue> readAll(const QString &input)
{
    ItemReader reader(input, QStringLiteral("test.csv"));
    std::vector<FieldValue> items;
    while (!reader.atEnd())
        reader.readItem(items.emplace_back());
    return items;
}

struct ReaderRow {
    const char *input;
    std::vector<FieldValue> items;
};

class ItemReading : public ::testing::TestWithParam<ReaderRow>
{
};

TEST_P(ItemReading, GivesTheItemsWithTheirKinds)
{
    const ReaderRow &row = GetParam();
    EXPECT_EQ(readAll(QString::fromUtf8(row.input)), row.items) << row.input;
}

INSTANTIATE_TEST_SUITE_P(
    LexicalRules, ItemReading,
    ::testing::Values(ReaderRow{"肉料理,ハンバーグ,12.5,1.2,290\r\n",
                                {text("肉料理"), text("ハンバーグ"), number(12.5), number(1.2), number(290)}},
                      ReaderRow{"", {}},
                      // Line ends end items exactly as commas do, in all three forms.
                      ReaderRow{"a\r\nb\nc\rd", {text("a"), text("b"), text("c"), text("d")}},
                      ReaderRow{"a,,b,", {text("a"), empty, text("b")}}, ReaderRow{"\r\n", {empty}},
                      ReaderRow{"a\r\n\r\nb", {text("a"), empty, text("b")}},
                      // Blanks around unquoted items go; blanks inside stay.
                      ReaderRow{"  a b\t,  -12  ,\t", {text("a b"), number(-12), empty}},
                      // Quotes make a text, commas and all; "" is one quote.
                      ReaderRow{"\"12.5\",12.5", {text("12.5"), number(12.5)}},
                      ReaderRow{"\"たれ,みそ\",x", {text("たれ,みそ"), text("x")}},
                      ReaderRow{"\"say \"\"hi\"\"\"", {text("say \"hi\"")}}, ReaderRow{"\"\",", {text("")}},
                      ReaderRow{"  \"a\"  ,b", {text("a"), text("b")}}, ReaderRow{"\"a\"zz,b", {text("a"), text("b")}},
                      ReaderRow{"\"open\r\nnext", {text("open"), text("next")}},
                      // Quotes inside an unquoted item are kept.
                      ReaderRow{"5\"inch", {text("5\"inch")}},
                      ReaderRow{"1e3,+2,１２,.5,1 000",
                                {number(1000), number(2), text("１２"), text(".5"), text("1 000")}}));

TEST(ItemReader, CountsLinesOfEveryKindOfLineEnd)
{
    ItemReader reader(QStringLiteral("a\r\nb\rc\nd,e"), QStringLiteral("t.csv"));
    FieldValue item;
    EXPECT_EQ(reader.line(), 1);
    for (int i = 0; i < 3; ++i)
        reader.readItem(item);
    EXPECT_EQ(reader.line(), 4);
    reader.readItem(item);
    EXPECT_EQ(reader.line(), 4);
    reader.readItem(item);
    const auto failure = failureOf([&] { reader.readItem(item); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->detail().contains(QStringLiteral("4 行目"))) << failure->detail().toStdString();
}

TEST(ItemReader, ReadingAtTheEndIsInputPastEndNamingFileAndLine)
{
    ItemReader reader(QStringLiteral("a,b\r\nc,d\r\n"), QStringLiteral("/data/syokutou.csv"));
    FieldValue item;
    for (int i = 0; i < 4; ++i)
        reader.readItem(item);
    ASSERT_TRUE(reader.atEnd());
    const auto failure = failureOf([&] { reader.readItem(item); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number(), 62);
    EXPECT_TRUE(failure->detail().contains(QStringLiteral("/data/syokutou.csv")));
    EXPECT_TRUE(failure->detail().contains(QStringLiteral("2 行目"))) << failure->detail().toStdString();
}

}  // namespace
