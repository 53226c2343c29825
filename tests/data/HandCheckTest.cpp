#include "tests/data/DataTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Rows of the shipped table worked out by hand from the per-100 g figures of
// the standard tables (kcal, carbohydrate, fibre, salt), so that a fault in
// the tool's arithmetic cannot hide behind its own output.
struct HandCheck {
    const char *label;
    const char16_t *name;
    const char16_t *sugar;
    const char16_t *salt;
    const char16_t *kcal;
};

class HandChecked : public ::testing::TestWithParam<HandCheck>
{
};

TEST_P(HandChecked, RowHoldsTheHandComputedValues)
{
    const HandCheck &expected = GetParam();
    const QString prefix = QString::fromUtf16(expected.name) + u',';
    QStringList found;
    for (const QString &line : shippedTableLines()) {
        const QStringList items = line.split(u',');
        if (items.size() == 5 && items.at(1) == QString::fromUtf16(expected.name))
            found.append(line);
    }
    ASSERT_EQ(found.size(), 1) << "rows named " << prefix.toStdString();
    const QStringList items = found.constFirst().split(u',');
    EXPECT_EQ(items.at(2), QString::fromUtf16(expected.sugar)) << "sugar";
    EXPECT_EQ(items.at(3), QString::fromUtf16(expected.salt)) << "salt";
    EXPECT_EQ(items.at(4), QString::fromUtf16(expected.kcal)) << "kcal";
}

INSTANTIATE_TEST_SUITE_P(Rows, HandChecked,
                         ::testing::Values(
                             // 01088 rice cooked, 150 g: 156 kcal, 37.1 - 1.5 g, salt 0 per 100 g
                             //   sugar 35.6 x 1.5 = 53.4; kcal 156 x 1.5 = 234
                             HandCheck{"CookedWhiteRice", u"ご飯白米", u"53.4", u"0", u"234"},
                             // 16006 pale beer, one 350 ml can = 353 g: 39 kcal, 3.1 - 0 g, salt 0
                             //   sugar 3.1 x 3.53 = 10.943; kcal 39 x 3.53 = 137.67
                             HandCheck{"BeerCan", u"淡色ビール", u"10.9", u"0", u"138"},
                             // 11047 beef round, 55 g: 196 kcal, 0.4 - 0 g, salt 0.1
                             //   sugar 0.22; salt 0.055 rounds half up to 0.1; kcal 107.8
                             HandCheck{"BeefRound55g", u"牛肉もも55g", u"0.2", u"0.1", u"108"},
                             // 10202 cod roe, 75 g: 131 kcal, 0.4 - 0 g, salt 4.6
                             //   sugar 0.3; salt 3.45 rounds half up to 3.5; kcal 98.25
                             HandCheck{"CodRoe75g", u"タラコ75g", u"0.3", u"3.5", u"98"},
                             // 04033 silken tofu, 140 g: 56 kcal, 2.0 - 0.9 g, salt null (counts 0)
                             //   sugar 1.54; kcal 78.4
                             HandCheck{"SilkenTofu140g", u"絹ごし豆腐140g", u"1.5", u"0", u"78"},
                             // 11289 fried chicken thigh, 120 g: 307 kcal, 13.3 - 0.8 g, salt 2.5
                             //   sugar 15.0 and salt 3.0 written without a fraction; kcal 368.4
                             HandCheck{"FriedChicken", u"鶏の唐揚げ", u"15", u"3", u"368"},
                             // 18036 meat and potatoes, 250 g: 78 kcal, 13.0 - 1.3 g, salt 1.2
                             //   sugar 29.25 -> 29.3; salt 3.0; kcal 195
                             HandCheck{"MeatAndPotatoes", u"肉じゃが", u"29.3", u"3", u"195"},
                             // 10174 grilled saury 85 g (281 kcal, 0.2 - 0 g, salt 0.3) + 17012 salt 1.0 g (salt 99.1)
                             //   sugar 0.17; salt 0.255 + 0.991 = 1.246; kcal 238.85
                             HandCheck{"SaltGrilledSaury", u"さんまの塩焼き", u"0.2", u"1.2", u"239"},
                             // Ginger pork, six foods:          kcal     sugar            salt
                             //   11123 pork loin       90 g   248 ->223.2  0.2      ->0.18   0.1  ->0.09
                             //   06103 ginger           5 g    28 ->  1.4  6.6-2.1  ->0.225  0
                             //   17007 soy sauce        9 g    77 ->  6.93 7.9-null ->0.711  14.5 ->1.305
                             //   16001 sake             5 g   107 ->  5.35 4.9      ->0.245  0
                             //   16025 mirin            6 g   241 -> 14.46 43.2     ->2.592  0
                             //   14006 blended oil      4 g   886 -> 35.44 0               0
                             //   sums                             286.78           3.953         1.395
                             HandCheck{"GingerPork", u"しょうが焼き", u"4", u"1.4", u"287"},
                             // Everyday foods, one food each by weight:
                             // 07107 banana raw, 90 g edible of one 150 g banana: 93 kcal, 22.5 - 1.1 g, salt 0
                             //   sugar 21.4 x 0.9 = 19.26; kcal 83.7
                             HandCheck{"Banana", u"バナナ1本", u"19.3", u"0", u"84"},
                             // 13003 whole milk, 200 ml = 206 g: 61 kcal, 4.8 - 0 g, salt 0.1
                             //   sugar 9.888; salt 0.206; kcal 125.66
                             HandCheck{"MilkGlass", u"牛乳コップ1杯", u"9.9", u"0.2", u"126"},
                             // 01026 white bread, one slice of six from a 360 g loaf = 60 g: 248 kcal,
                             // 46.4 - 4.2 g, salt 1.2
                             //   sugar 42.2 x 0.6 = 25.32; salt 0.72; kcal 148.8
                             HandCheck{"BreadSliceOfSix", u"食パン6枚切り1枚", u"25.3", u"0.7", u"149"}),
                         [](const ::testing::TestParamInfo<HandCheck> &info) { return std::string(info.param.label); });

TEST(ShippedTableFile, IsShiftJisWithCrLfAndFiveUnquotedItemsPerLine)
{
    const QByteArray bytes = readBytes(sourcePath(u"data/syokutou.csv"_s));
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << "every line ends in CR LF";
    EXPECT_FALSE(bytes.contains('"'));
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    for (const QString &line : shippedTableLines())
        EXPECT_EQ(line.count(u','), 4) << line.toStdString();
}

}  // namespace
