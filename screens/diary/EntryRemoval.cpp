/*
 * Confirms and carries out the removal of one entry: the question shows its date, food and
 * amounts, and on Yes the entry and the fingerprint of the content it was read from go to
 * MealLogRemoval. Each outcome maps to an Ending, with a warning or an error box for the two that
 * remove nothing.
 */
#include "screens/diary/EntryRemoval.h"

#include "core/MealLogRemoval.h"
#include "core/ProgramFiles.h"
#include "screens/diary/DayTableModel.h"

#include <QFileInfo>
#include <QMessageBox>

namespace EntryRemoval {

Ending askAndRemove(QWidget *parent, const QString &logPath, DiaryEntry entry, ContentFingerprint readFrom,
                    const std::function<void()> &readAgain)
{
    const QString title = QStringLiteral("取り消し");
    // The amounts are trimmed of the log's padding; only the backup's file name is shown, not its
    // folder.
    const QString question =
        QStringLiteral("次の記録を取り消しますか？\n\n%1\n%2（%3）\n糖量 %4 g　塩分 %5 g　カロリー %6 kcal\n\n"
                       "取り消す前の食事記録は %7 に残します。")
            .arg(DayTableModel::dateText(entry.date), entry.food->foodName, entry.food->foodClass,
                 entry.food->sugarText.trimmed(), entry.food->saltText.trimmed(), entry.food->kcalText.trimmed(),
                 QFileInfo(ProgramFiles::backupOf(logPath)).fileName());
    // No is the default button, so Enter alone removes nothing.
    const auto answer =
        QMessageBox::question(parent, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return Ending::Declined;

    const MealLogRemoval::Outcome outcome = MealLogRemoval::removeEntry(logPath, entry, readFrom);
    switch (outcome.result) {
    case MealLogRemoval::Outcome::Result::Removed:
        return Ending::Removed;
    case MealLogRemoval::Outcome::Result::LogChanged:
        // The core's words ask the user to read the log again; the diary
        // does that itself, before saying so.
        readAgain();
        // The warning comes after readAgain, so the table behind it already shows the changed log.
        QMessageBox::warning(parent, title,
                             QStringLiteral("食事記録は、このウィンドウが読んだ後に変わっていました"
                                            "（ほかの記録が加わったか、編集されました）。取り消しはしていません。\n"
                                            "読み直した記録を確かめて、もう一度選んでください。"));
        return Ending::NotRemoved;
    case MealLogRemoval::Outcome::Result::Failed:
        QMessageBox::critical(parent, title, outcome.message);
        return Ending::NotRemoved;
    }
    // Reached only for a result outside the three cases; it counts as not removed.
    return Ending::NotRemoved;
}

}  // namespace EntryRemoval
