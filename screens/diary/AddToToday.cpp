#include "screens/diary/AddToToday.h"

#include "core/MealLogCopy.h"
#include "core/MealLogFollower.h"

#include <QMessageBox>

#include <algorithm>

namespace AddToToday {

int run(QWidget *parent, MealLogFollower &follower, QList<int> lineNumbers, QDate today)
{
    const MealLogDiary &diary = follower.diary();
    std::sort(lineNumbers.begin(), lineNumbers.end());
    QList<DiaryEntry> entries;
    for (const DiaryEntry &entry : diary.entries()) {
        if (std::binary_search(lineNumbers.cbegin(), lineNumbers.cend(), entry.lineNumber))
            entries.append(entry);
    }
    if (entries.isEmpty())
        return 0;
    const MealLogCopy::Outcome outcome =
        MealLogCopy::appendAgain(follower.path(), entries, diary.content(), today, diary.readsAsUtf8());
    switch (outcome.result) {
    case MealLogCopy::Outcome::Result::Appended:
        break;
    case MealLogCopy::Outcome::Result::LogChanged:
        follower.reload();
        QMessageBox::warning(parent, QStringLiteral("今日に追加"),
                             QStringLiteral("食事記録は、このウィンドウが読んだ後に変わっていました"
                                            "（記録が取り消されたか、編集されました）。何も追加していません。\n"
                                            "読み直した記録から、もう一度選んでください。"));
        break;
    case MealLogCopy::Outcome::Result::Failed:
        QMessageBox::critical(parent, QStringLiteral("今日に追加"), outcome.message);
        break;
    }
    return outcome.appended;
}

}  // namespace AddToToday
