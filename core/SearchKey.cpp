#include "core/SearchKey.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>

namespace {

// Applied after NFKC and case folding. ICU rule syntax: "::" runs one of
// ICU's own transliterators, "[set] > text" replaces each character of
// the set. The Dash property gives the dashes; no property gathers the
// middle dots, so they are named here (their half-width form and the Greek
// ano teleia reach this as ・ and · through NFKC).
constexpr char16_t KanaDashesAndDots[] = u":: Hiragana-Katakana ;"
                                         u"[[:Dash:] \\u007E] > \\u30FC ;"
                                         u"[\\u00B7 \\u2027 \\u2219 \\u22C5 \\u30FB] > ;";

const icu::Transliterator &kanaDashesAndDots()
{
    static const std::unique_ptr<icu::Transliterator> transliterator = [] {
        UParseError where{};
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(icu::Transliterator::createFromRules(
            u"FoodTally-SearchKey", icu::UnicodeString(KanaDashesAndDots), UTRANS_FORWARD, where, status));
        // Only a system without ICU's data gets here; the search cannot work there.
        if (U_FAILURE(status) || !made)
            throw std::runtime_error(std::string("ICU transliterator for the search: ") + u_errorName(status));
        return made;
    }();
    return *transliterator;
}

}  // namespace

namespace SearchKey {

QString fold(QStringView text)
{
    if (text.isEmpty())
        return {};
    const QString compatible = text.toString().normalized(QString::NormalizationForm_KC);
    icu::UnicodeString folded(reinterpret_cast<const char16_t *>(compatible.constData()), int32_t(compatible.size()));
    folded.foldCase();
    kanaDashesAndDots().transliterate(folded);
    return QString(reinterpret_cast<const QChar *>(folded.getBuffer()), folded.length());
}

QStringList words(QStringView query)
{
    // Folded first, so the full-width blank is an ASCII one by then.
    const QString folded = fold(query);
    QStringList result;
    qsizetype start = 0;
    for (qsizetype at = 0; at <= folded.size(); ++at) {
        if (at < folded.size() && !folded.at(at).isSpace())
            continue;
        if (at > start)
            result << folded.mid(start, at - start);
        start = at + 1;
    }
    return result;
}

}  // namespace SearchKey
