#include "core/Failure.h"

#include <array>

namespace {

struct FailureText {
    FailureCode code;
    const char *description;  // UTF-8
};

constexpr std::array<FailureText, 7> Descriptions{{
    {FailureCode::SubscriptOutOfRange, "インデックスが有効範囲にありません。"},
    {FailureCode::TypeMismatch, "型が一致しません。"},
    {FailureCode::FileNotFound, "ファイルが見つかりません。"},
    {FailureCode::DiskFull, "ディスクの空き容量が不足しています。"},
    {FailureCode::InputPastEndOfFile, "ファイルの終わりを越えて読み込もうとしました。"},
    {FailureCode::PermissionDenied, "アクセスが拒否されました。"},
    {FailureCode::PathFileAccessError, "パスまたはファイルにアクセスできません。"},
}};

}  // namespace

Failure::Failure(FailureCode code, QString detail)
    : m_code(code)
    , m_detail(std::move(detail))
    , m_what(message().toUtf8())
{
}

QString Failure::description() const
{
    for (const FailureText &entry : Descriptions) {
        if (entry.code == m_code)
            return QString::fromUtf8(entry.description);
    }
    return {};
}

QString Failure::message() const
{
    if (m_detail.isEmpty())
        return description();
    return description() + u'\n' + m_detail;
}

const char *Failure::what() const noexcept
{
    return m_what.constData();
}
