#include "core/SearchKey.h"
#include "tests/core/CoreTestSupport.h"

#include <cctype>
#include <ostream>
#include <string>

namespace {

struct FoldCase {
    const char *what;
    const char *one;
    const char *other;
};

void PrintTo(const FoldCase &entry, std::ostream *os)
{
    *os << entry.what << ": " << entry.one << " / " << entry.other;
}

std::string caseName(const char *what)
{
    std::string name;
    for (const char *c = what; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

QString fold(const char *utf8)
{
    return SearchKey::fold(QString::fromUtf8(utf8));
}

class FoldsAlike : public ::testing::TestWithParam<FoldCase>
{
};

TEST_P(FoldsAlike, BothFoldToTheSameKey)
{
    EXPECT_EQ(fold(GetParam().one), fold(GetParam().other));
}

INSTANTIATE_TEST_SUITE_P(
    Variants, FoldsAlike,
    ::testing::Values(FoldCase{"hiragana and katakana", "かつどん", "カツドン"},
                      FoldCase{"voiced and small kana", "じゃがいも", "ジャガイモ"}, FoldCase{"vu", "ゔぁ", "ヴァ"},
                      FoldCase{"iteration marks", "ゝゞ", "ヽヾ"}, FoldCase{"half-width katakana", "ｶﾂ", "カツ"},
                      FoldCase{"half-width voiced katakana", "ｶﾞﾗﾊﾟｺﾞｽ", "ガラパゴス"},
                      FoldCase{"half-width to hiragana", "ｼﾞｬｶﾞｲﾓ", "じゃがいも"},
                      FoldCase{"full-width letters", "ＡＢＣ", "ABC"}, FoldCase{"full-width digits", "１２３", "123"},
                      FoldCase{"full-width brackets", "おにぎり（鮭）", "おにぎり(鮭)"},
                      FoldCase{"upper and lower case", "BLT", "blt"},
                      FoldCase{"full-width lower case", "ｂｌｔ", "BLT"}, FoldCase{"sharp s", "STRASSE", "straße"},
                      FoldCase{"half-width long vowel", "ﾗｰﾒﾝ", "ラーメン"},
                      FoldCase{"hyphen-minus as long vowel", "ラ-メン", "ラーメン"},
                      FoldCase{"horizontal bar", "ラ―メン", "ラーメン"}, FoldCase{"hyphen", "ラ‐メン", "ラーメン"},
                      FoldCase{"em dash", "ラ—メン", "ラーメン"}, FoldCase{"minus sign", "ラ−メン", "ラーメン"},
                      FoldCase{"full-width hyphen-minus", "ラ－メン", "ラーメン"},
                      FoldCase{"wave dash", "ら〜めん", "ラーメン"},
                      FoldCase{"full-width tilde", "ら～めん", "ラーメン"},
                      FoldCase{"katakana middle dot dropped", "ハム・ソーセージ", "ハムソーセージ"},
                      FoldCase{"half-width middle dot", "ﾊﾑ･ｿｰｾｰｼﾞ", "ハム・ソーセージ"},
                      FoldCase{"latin middle dot", "ハム·ソーセージ", "ハム・ソーセージ"},
                      FoldCase{"dot operator", "ハム⋅ソーセージ", "ハム・ソーセージ"},
                      FoldCase{"circled digit", "①", "1"}, FoldCase{"kanji with kana", "鶏のから揚げ", "鶏ノカラ揚ゲ"}),
    [](const ::testing::TestParamInfo<FoldCase> &info) { return caseName(info.param.what); });

class FoldsApart : public ::testing::TestWithParam<FoldCase>
{
};

TEST_P(FoldsApart, KeysDiffer)
{
    EXPECT_NE(fold(GetParam().one), fold(GetParam().other));
}

INSTANTIATE_TEST_SUITE_P(Distinct, FoldsApart,
                         ::testing::Values(FoldCase{"long vowel is not the vowel", "ラーメン", "ラアメン"},
                                           FoldCase{"long vowel is not left out", "ラーメン", "ラメン"},
                                           FoldCase{"voiced is not unvoiced", "ガ", "カ"},
                                           FoldCase{"small is not large", "ャ", "ヤ"},
                                           FoldCase{"different kanji", "鮭", "鯖"},
                                           FoldCase{"blank is kept", "ポテト サラダ", "ポテトサラダ"}),
                         [](const ::testing::TestParamInfo<FoldCase> &info) { return caseName(info.param.what); });

TEST(SearchKey, FoldsToKatakanaLowerCaseAndTheLongVowelMark)
{
    EXPECT_EQ(fold("ﾊﾑ･ｿｰｾｰｼﾞ"), QStringLiteral("ハムソーセージ"));
    EXPECT_EQ(fold("ＢＬＴさんど"), QStringLiteral("bltサンド"));
    EXPECT_EQ(fold("ら〜めん"), QStringLiteral("ラーメン"));
    EXPECT_EQ(fold(""), QString());
}

struct WordsCase {
    const char *what;
    const char *query;
    QStringList words;
};

void PrintTo(const WordsCase &entry, std::ostream *os)
{
    *os << entry.what << ": \"" << entry.query << '"';
}

class Words : public ::testing::TestWithParam<WordsCase>
{
};

TEST_P(Words, SplitsTheFoldedQueryAtBlanks)
{
    EXPECT_EQ(SearchKey::words(QString::fromUtf8(GetParam().query)), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, Words,
    ::testing::Values(
        WordsCase{"empty", "", {}}, WordsCase{"blanks only", " 　 ", {}},
        WordsCase{"one word", "かつ", {QStringLiteral("カツ")}},
        WordsCase{"ascii blank", "肉 かつ", {QStringLiteral("肉"), QStringLiteral("カツ")}},
        WordsCase{"full-width blank", "肉　かつ", {QStringLiteral("肉"), QStringLiteral("カツ")}},
        WordsCase{"blanks around and between", "　 肉  　かつ ", {QStringLiteral("肉"), QStringLiteral("カツ")}},
        WordsCase{"tab", "肉\tかつ", {QStringLiteral("肉"), QStringLiteral("カツ")}},
        WordsCase{"a dot alone is no word", "肉 ・ かつ", {QStringLiteral("肉"), QStringLiteral("カツ")}}),
    [](const ::testing::TestParamInfo<WordsCase> &info) { return caseName(info.param.what); });

}  // namespace
