#pragma once

#include <QLocale>

class QCoreApplication;
class QTranslator;

// Qt's own texts in Japanese, the language of every window, whatever the
// desktop's language: standard dialogs read はい / いいえ, never Yes / No.
// Only texts: numbers and dates keep the locale they had (the meal log is
// written in it).
namespace QtTranslations {

// Installs Qt's translation for locale from Qt's translations folder and
// returns it (owned by app), or nullptr when Qt has none for that language.
QTranslator *install(QCoreApplication &app, const QLocale &locale = QLocale(QLocale::Japanese, QLocale::Japan));

}  // namespace QtTranslations
