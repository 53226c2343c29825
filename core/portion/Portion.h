#pragma once

#include "core/recipes/Broth.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// How much of a row a person ate: a factor of the row's serving, kept as
// typed (0.1 to 5, at most two decimals, exact in hundredths), and how much
// of the broth was left. The default is the row itself: ×1, broth drunk.
// It knows the texts a count adds to the row's name; scaling the values
// is PortionedRow's.
class Portion final
{
public:
    static constexpr int FactorScale = 2;         // hundredths
    static constexpr qint64 SmallestFactor = 10;  // 0.1
    static constexpr qint64 LargestFactor = 500;  // 5

    // Why a typed factor is refused; each with one text (problemText).
    enum class Problem {
        Empty,
        NotANumber,
        OutOfRange,
        TooManyDecimals,
    };

    // The portions offered by name, in the order they are offered.
    struct Preset {
        const char *label;  // UTF-8, as the menus show it
        qint64 hundredths;
    };
    static std::span<const Preset> presets();
    // The preset that is the row itself (×1).
    static const Preset &wholePreset();

    Portion() = default;
    // A factor in hundredths within 0.1 to 5; the caller has checked it.
    Portion(qint64 hundredths, Broth::Left brothLeft);

    // A factor as a person types it. Full-width digits and point, as a
    // Japanese input method gives them, read as their ASCII forms; blanks
    // around it are ignored. "." is the decimal point whatever the locale.
    struct Reading {
        std::optional<qint64> hundredths;
        Problem problem = Problem::Empty;  // when there is no factor
    };
    static Reading readFactor(QStringView typed);
    static QString problemText(Problem problem);

    qint64 hundredths() const { return m_hundredths; }
    Broth::Left brothLeft() const { return m_brothLeft; }
    Portion withBrothLeft(Broth::Left left) const { return Portion(m_hundredths, left); }

    // The row exactly as it is: a count writes the row unchanged.
    bool isWholeRow() const { return m_hundredths == 100 && m_brothLeft == Broth::Left::None; }

    // "0.5", "1.5", "2": the factor without trailing zeros.
    QString factorText() const;
    // What the counted line's name gets: "（×0.5）" for a factor other than
    // 1, then "（汁を半分残す）" or "（汁を残す）".
    QString nameSuffix() const;

    // The broth choices by name, 「汁を全部飲む」 first.
    static QString brothText(Broth::Left left);

    friend bool operator==(const Portion &, const Portion &) = default;

private:
    qint64 m_hundredths = 100;
    Broth::Left m_brothLeft = Broth::Left::None;
};
