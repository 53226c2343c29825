#pragma once

#include <QString>

class MealLogFollower;

// What the diary says below its tables when the log could not be read or
// holds lines it could not read: the text (empty when all is well) and a
// tool tip with every unreadable line's number.
struct DiaryProblems {
    QString text;
    QString toolTip;

    // Line numbers listed in the text; the rest are only counted.
    static constexpr int ListedUnreadableLines = 20;

    static DiaryProblems of(const MealLogFollower &follower);
};
