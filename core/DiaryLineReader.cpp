#include "DiaryLineReader.h"

#include "DiaryDate.h"
#include "NumberSyntax.h"
#include "TextCodec.h"

#include <QStringDecoder>

namespace {

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (quint8(c) >= 0x80)
            return false;
    }
    return true;
}

// The item's value in the totals: a number as NumberSyntax reads it
// (blanks around are allowed), anything else 0.
double valueOf(QStringView item)
{
    return NumberSyntax::readNumber(item).value_or(0.0);
}

} // namespace

DiaryLineReader::DiaryLineReader(QLocale locale) : m_locale(std::move(locale)) {}

void DiaryLineReader::setEncoding(Encoding encoding)
{
    if (encoding == m_encoding)
        return;
    m_encoding = encoding;
    m_dates.clear();
    m_rests.clear();
}

std::optional<QString> DiaryLineReader::decode(QByteArrayView bytes) const
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    if (m_encoding == Encoding::Utf8) {
        if (!bytes.isValidUtf8())
            return std::nullopt;
        return QString::fromUtf8(bytes);
    }
    QStringDecoder decoder(TextCodec::ShiftJisName, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

const DiaryLineReader::DateItem &DiaryLineReader::dateItem(QByteArrayView bytes)
{
    // A key over the line's own bytes for the look-up; a copy only when kept.
    const QByteArray probe = QByteArray::fromRawData(bytes.data(), bytes.size());
    if (const auto found = m_dates.constFind(probe); found != m_dates.cend())
        return *found;
    DateItem item;
    if (const std::optional<QString> text = decode(bytes)) {
        item.decodable = true;
        item.text = *text;
        item.date = DiaryDate::read(item.text, m_locale);
    }
    return *m_dates.insert(QByteArray(bytes.data(), bytes.size()), item);
}

const DiaryLineReader::Rest &DiaryLineReader::rest(QByteArrayView bytes)
{
    const QByteArray probe = QByteArray::fromRawData(bytes.data(), bytes.size());
    if (const auto found = m_rests.constFind(probe); found != m_rests.cend())
        return *found;
    Rest parsed;
    if (const std::optional<QString> text = decode(bytes)) {
        parsed.decodable = true;
        // The last three items are the numbers; of those before them the
        // first is the class and the rest, commas and all, the name.
        const QStringView all(*text);
        const qsizetype kcalComma = all.lastIndexOf(u',');
        const qsizetype saltComma = kcalComma > 0 ? all.lastIndexOf(u',', kcalComma - 1) : -1;
        const qsizetype sugarComma = saltComma > 0 ? all.lastIndexOf(u',', saltComma - 1) : -1;
        const qsizetype classComma = all.indexOf(u',');
        parsed.enoughItems = sugarComma > 0 && classComma >= 0 && classComma < sugarComma;
        if (parsed.enoughItems) {
            parsed.foodClass = all.first(classComma).toString();
            parsed.foodName = all.sliced(classComma + 1, sugarComma - classComma - 1).toString();
            const QStringView sugar = all.sliced(sugarComma + 1, saltComma - sugarComma - 1);
            const QStringView salt = all.sliced(saltComma + 1, kcalComma - saltComma - 1);
            const QStringView kcal = all.sliced(kcalComma + 1);
            parsed.sugarText = sugar.toString();
            parsed.saltText = salt.toString();
            parsed.kcalText = kcal.toString();
            parsed.sugar = valueOf(sugar);
            parsed.salt = valueOf(salt);
            parsed.kcal = valueOf(kcal);
        }
    }
    return *m_rests.insert(QByteArray(bytes.data(), bytes.size()), parsed);
}

std::optional<UnreadableLine::Reason> DiaryLineReader::read(QByteArrayView line, DiaryEntry &entry)
{
    using Reason = UnreadableLine::Reason;
    // A comma byte is never part of a Shift-JIS or UTF-8 character, so the
    // bytes can be split before they are decoded.
    const qsizetype comma = line.indexOf(',');
    const DateItem &date = dateItem(comma < 0 ? line : line.first(comma));
    if (comma < 0)
        return date.decodable ? Reason::TooFewItems : Reason::UndecodableBytes;
    const Rest &items = rest(line.sliced(comma + 1));
    if (!date.decodable || !items.decodable)
        return Reason::UndecodableBytes;
    if (!items.enoughItems)
        return Reason::TooFewItems;
    if (!date.date.isValid())
        return Reason::NoDate;
    entry.date = date.date;
    entry.dateText = date.text;
    entry.foodClass = items.foodClass;
    entry.foodName = items.foodName;
    entry.sugarText = items.sugarText;
    entry.saltText = items.saltText;
    entry.kcalText = items.kcalText;
    entry.sugar = items.sugar;
    entry.salt = items.salt;
    entry.kcal = items.kcal;
    return std::nullopt;
}
