#include "tests/core/CoreTestSupport.h"

namespace {

struct FailureRow {
    FailureCode code;
    int number;
    const char *description;
};

class FailureTable : public ::testing::TestWithParam<FailureRow>
{
};

TEST_P(FailureTable, NumberAndDescriptionComeFromOneTable)
{
    const FailureRow row = GetParam();
    const Failure failure(row.code, QStringLiteral("C:\\食品\\syokutou.csv"));
    EXPECT_EQ(failure.code(), row.code);
    EXPECT_EQ(failure.number(), row.number);
    EXPECT_EQ(failure.description(), QString::fromUtf8(row.description));
}

INSTANTIATE_TEST_SUITE_P(
    AllFailures, FailureTable,
    ::testing::Values(FailureRow{FailureCode::SubscriptOutOfRange, 9, "インデックスが有効範囲にありません。"},
                      FailureRow{FailureCode::TypeMismatch, 13, "型が一致しません。"},
                      FailureRow{FailureCode::FileNotFound, 53, "ファイルが見つかりません。"},
                      FailureRow{FailureCode::DiskFull, 61, "ディスクの空き容量が不足しています。"},
                      FailureRow{FailureCode::InputPastEndOfFile, 62, "ファイルの終わりを越えて読み込もうとしました。"},
                      FailureRow{FailureCode::PermissionDenied, 70, "アクセスが拒否されました。"},
                      FailureRow{FailureCode::PathFileAccessError, 75, "パスまたはファイルにアクセスできません。"}));

TEST(Failure, MessageIsDescriptionThenDetailAndWhatIsItsUtf8)
{
    const Failure failure(FailureCode::FileNotFound, QStringLiteral("/opt/食事/syokutou.csv"));
    EXPECT_EQ(failure.message(), QStringLiteral("ファイルが見つかりません。\n/opt/食事/syokutou.csv"));
    EXPECT_STREQ(failure.what(), failure.message().toUtf8().constData());
    EXPECT_EQ(Failure(FailureCode::DiskFull, QString()).message(),
              QStringLiteral("ディスクの空き容量が不足しています。"));
}

TEST(Failure, IsCaughtAsStdException)
{
    try {
        throw Failure(FailureCode::TypeMismatch, QStringLiteral("x"));
    } catch (const std::exception &error) {
        EXPECT_STREQ(error.what(), "型が一致しません。\nx");
    }
}

}  // namespace
