/*
 * Turns a follower's read error and its unreadable line numbers into the diary's problem text, one
 * line for each, and a tool tip listing every unreadable number.
 */
#include "screens/diary/DiaryProblems.h"

#include "core/MealLogFollower.h"

#include <QStringList>

DiaryProblems DiaryProblems::of(const MealLogFollower &follower)
{
    QStringList lines;
    if (follower.error() != FileError::None) {
        // When entries read earlier are still held, the message adds that they are what is shown.
        const bool shown = !follower.diary().entries().isEmpty();
        lines << follower.errorMessage() + (shown ? QStringLiteral(" 前に読んだ内容を表示しています。") : QString());
    }

    const QList<int> unreadable = follower.diary().unreadableLineNumbers();
    QStringList numbers;
    for (int number : unreadable)
        numbers << QString::number(number);
    if (!unreadable.isEmpty()) {
        // Only the first ListedUnreadableLines numbers go in the text: with 25 unreadable lines,
        // 20 are listed and the other 5 are counted.
        QString listed = numbers.mid(0, ListedUnreadableLines).join(QStringLiteral(", ")) + QStringLiteral(" 行目");
        if (unreadable.size() > ListedUnreadableLines)
            listed += QStringLiteral("ほか %1 行").arg(unreadable.size() - ListedUnreadableLines);
        lines << QStringLiteral("読めない行が %1 行あります（%2）。それ以外の記録を表示しています。")
                     .arg(unreadable.size())
                     .arg(listed);
    }
    // Every number, however many, for the one who goes to mend the file.
    const QString toolTip =
        numbers.isEmpty() ? QString() : QStringLiteral("読めない行: ") + numbers.join(QStringLiteral(", "));
    return {lines.join(u'\n'), toolTip};
}
