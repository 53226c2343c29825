#include "core/FileErrorText.h"

namespace FileErrorText {

QString reason(FileError error)
{
    switch (error) {
    case FileError::None:
        break;
    case FileError::NotFound:
        return QStringLiteral("ファイルまたはフォルダが見つかりません。");
    case FileError::PermissionDenied:
        return QStringLiteral("書き込みが許可されていないか、ほかのプログラムが使用中です。");
    case FileError::DiskFull:
        return QStringLiteral("ディスクの空きが足りません。");
    case FileError::AccessError:
        return QStringLiteral("読み書きできませんでした（同じ名前のフォルダがある、装置の障害など）。");
    }
    return {};
}

}  // namespace FileErrorText
