#include "MealLogFollower.h"

MealLogFollower::MealLogFollower(QString path, QLocale locale)
    : m_path(std::move(path))
    , m_diary(std::move(locale))
{
}

MealLogFollower::Change MealLogFollower::refresh()
{
    return Change::None;
}

void MealLogFollower::reload() {}

QString MealLogFollower::errorMessage() const
{
    return {};
}
