#pragma once

#include <QLocale>

class QCoreApplication;
class QTranslator;

// Qt's own texts for the user's language, so that standard dialogs speak
// it too: はい / いいえ rather than Yes / No on a Japanese desktop.
namespace QtTranslations {

// Installs Qt's translation for locale from Qt's translations folder and
// returns it (owned by app), or nullptr when Qt has none for that language.
QTranslator *install(QCoreApplication &app, const QLocale &locale = QLocale());

}  // namespace QtTranslations
