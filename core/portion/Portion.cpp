#include "core/portion/Portion.h"

#include "core/recipes/DecimalText.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<Portion::Preset, 5> Presets{{
    {.label = "半分（×0.5）", .hundredths = 50},
    {.label = "少なめ（×0.75）", .hundredths = 75},
    {.label = "1人前（×1）", .hundredths = 100},
    {.label = "多め（×1.5）", .hundredths = 150},
    {.label = "2人前（×2）", .hundredths = 200},
}};

struct ProblemRow {
    Portion::Problem problem;
    const char *text;
};

constexpr std::array<ProblemRow, 4> ProblemTexts{{
    {Portion::Problem::Empty, "0.1～5 の数を入れてください"},
    {Portion::Problem::NotANumber, "数ではありません（例: 0.3）"},
    {Portion::Problem::OutOfRange, "0.1～5 の範囲で入れてください"},
    {Portion::Problem::TooManyDecimals, "小数は 2 桁までです"},
}};

}  // namespace

std::span<const Portion::Preset> Portion::presets()
{
    return Presets;
}

const Portion::Preset &Portion::wholePreset()
{
    return Presets[2];
}

Portion::Portion(qint64 hundredths, Broth::Left brothLeft)
    : m_hundredths(hundredths)
    , m_brothLeft(brothLeft)
{
}

Portion::Reading Portion::readFactor(QStringView typed)
{
    // NFKC turns ０．５ into 0.5, as the search folds what it is given.
    const QString text = typed.toString().normalized(QString::NormalizationForm_KC).trimmed();
    if (text.isEmpty())
        return {std::nullopt, Problem::Empty};
    // A sign makes a number, but never a factor in range.
    const bool hasSign = text.startsWith(u'-') || text.startsWith(u'+');
    const QString unsignedText = hasSign ? text.sliced(1) : text;
    const qsizetype point = unsignedText.indexOf(u'.');
    const bool plain = !unsignedText.isEmpty() && !unsignedText.startsWith(u'.') && !unsignedText.endsWith(u'.') &&
        unsignedText.count(u'.') <= 1 && std::all_of(unsignedText.cbegin(), unsignedText.cend(), [](QChar c) {
            return c == u'.' || (c >= u'0' && c <= u'9');
        });
    if (!plain)
        return {std::nullopt, Problem::NotANumber};
    if (hasSign)
        return {std::nullopt, Problem::OutOfRange};
    // Zeros at the end of the fraction say nothing: "0.50" is 0.5.
    QString digits = unsignedText;
    if (point >= 0) {
        while (digits.endsWith(u'0'))
            digits.chop(1);
        if (digits.endsWith(u'.'))
            digits.chop(1);
    }
    const qsizetype fraction = digits.contains(u'.') ? digits.size() - digits.indexOf(u'.') - 1 : 0;
    if (fraction > FactorScale)
        return {std::nullopt, Problem::TooManyDecimals};
    const std::optional<qint64> hundredths = DecimalText::parse(digits, FactorScale);
    if (!hundredths)
        return {std::nullopt, Problem::OutOfRange};  // more whole digits than any factor has
    if (*hundredths < SmallestFactor || *hundredths > LargestFactor)
        return {std::nullopt, Problem::OutOfRange};
    return {hundredths, Problem::Empty};
}

QString Portion::problemText(Problem problem)
{
    for (const ProblemRow &row : ProblemTexts) {
        if (row.problem == problem)
            return QString::fromUtf8(row.text);
    }
    return {};
}

QString Portion::factorText() const
{
    return DecimalText::format(m_hundredths, FactorScale);
}

QString Portion::nameSuffix() const
{
    QString suffix;
    if (m_hundredths != 100)
        suffix += u"（×"_s + factorText() + u"）"_s;
    if (m_brothLeft != Broth::Left::None)
        suffix += u'（' + brothText(m_brothLeft) + u'）';
    return suffix;
}

QString Portion::brothText(Broth::Left left)
{
    switch (left) {
    case Broth::Left::None:
        return u"汁を全部飲む"_s;
    case Broth::Left::Half:
        return u"汁を半分残す"_s;
    case Broth::Left::All:
        return u"汁を残す"_s;
    }
    return {};
}
