#include "MealLogDiary.h"

MealLogDiary::MealLogDiary(QLocale locale) : m_locale(std::move(locale)) {}

bool MealLogDiary::append(QByteArrayView bytes)
{
    m_content.add(bytes);
    return true;
}

void MealLogDiary::clear()
{
    *this = MealLogDiary(m_locale);
}

const DiaryDay *MealLogDiary::dayOf(QDate date) const
{
    for (const DiaryDay &day : m_days) {
        if (day.date == date)
            return &day;
    }
    return nullptr;
}

QList<UnreadableLine> MealLogDiary::unreadableLines() const
{
    return m_unreadable;
}

QList<int> MealLogDiary::unreadableLineNumbers() const
{
    QList<int> numbers;
    for (const UnreadableLine &line : unreadableLines())
        numbers.append(line.lineNumber);
    return numbers;
}

int MealLogDiary::unreadableLineCount() const
{
    return int(unreadableLines().size());
}
