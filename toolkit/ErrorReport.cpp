#include "toolkit/ErrorReport.h"

#include "core/Failure.h"

#include <QMessageBox>

namespace ErrorReport {
namespace {

Presenter &customPresenter()
{
    static Presenter presenter;
    return presenter;
}

void show(int number, const QString &message)
{
    if (const Presenter &presenter = customPresenter()) {
        presenter(number, message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, programTitle(),
                    QStringLiteral("実行時エラー '%1':\n\n%2").arg(number).arg(message), QMessageBox::Ok);
    box.exec();
}

}  // namespace

QString programTitle()
{
    return QStringLiteral("食品の糖質・塩分量・カロリー管理");
}

void present(const Failure &failure)
{
    show(failure.number(), failure.message());
}

void presentUnexpected(const QString &what)
{
    // Not one of the program's own failures: still reported, never swallowed.
    show(0, what);
}

void setPresenter(Presenter presenter)
{
    customPresenter() = std::move(presenter);
}

}  // namespace ErrorReport
