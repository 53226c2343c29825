/*
 * Checks three things about QtTranslations::install. It loads Qt's own texts for the system locale
 * so standard message box buttons read in Japanese, installs nothing for a language Qt has no
 * texts for, and installs Japanese when given no locale.
 */
#include "screens/startup/QtTranslations.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

QString buttonText(QMessageBox::StandardButton which)
{
    // Builds a fresh Yes/No box on each call, so the text reflects the translators installed at
    // that moment.
    QMessageBox box(QMessageBox::Question, QStringLiteral("食事記録"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    return box.button(which)->text();
}

}  // namespace

// The tests run with LANG=ja_JP.UTF-8, as on a Japanese desktop.
TEST(QtTranslationsTest, StandardButtonsSpeakTheUsersLanguage)
{
    ASSERT_EQ(QLocale::system().language(), QLocale::Japanese) << "tests pin LANG=ja_JP.UTF-8";
    QTranslator *translator = QtTranslations::install(*qApp, QLocale::system());
    ASSERT_NE(translator, nullptr) << "Qt's Japanese translation was not found";
    EXPECT_TRUE(buttonText(QMessageBox::Yes).startsWith(QStringLiteral("はい")))
        << qPrintable(buttonText(QMessageBox::Yes));
    EXPECT_TRUE(buttonText(QMessageBox::No).startsWith(QStringLiteral("いいえ")))
        << qPrintable(buttonText(QMessageBox::No));
    // Removed and deleted so later tests start from Qt's English texts, which the last check
    // confirms.
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_EQ(buttonText(QMessageBox::Yes), QStringLiteral("&Yes"));
}

TEST(QtTranslationsTest, ALanguageQtHasNoTextsForInstallsNothing)
{
    // Nothing is installed, so the result is null and the buttons stay English.
    EXPECT_EQ(QtTranslations::install(*qApp, QLocale(QLocale::Zulu, QLocale::SouthAfrica)), nullptr);
    EXPECT_EQ(buttonText(QMessageBox::Yes), QStringLiteral("&Yes"));
}

// The program installs Japanese whatever the desktop's language: here the
// run's locale is C, as under a desktop set to C.UTF-8.
TEST(QtTranslationsTest, WithoutALanguageGivenTheTextsAreJapanese)
{
    QLocale::setDefault(QLocale::c());
    QTranslator *translator = QtTranslations::install(*qApp);
    // The default locale is set back before the assertions, so a failure below cannot leave the C
    // locale for later tests.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    ASSERT_NE(translator, nullptr) << "Qt's Japanese translation was not found";
    EXPECT_TRUE(buttonText(QMessageBox::Yes).startsWith(QStringLiteral("はい")))
        << qPrintable(buttonText(QMessageBox::Yes));
    QCoreApplication::removeTranslator(translator);
    delete translator;
}
