#include "FontConfigPreload.h"
#include "GlyphCaches.h"
#include "ProcessSetup.h"
#include "Program.h"
#include "ProgramIcon.h"
#include "QtTranslations.h"
#include "SystemEnvironment.h"
#include "WindowNames.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ProcessSetup::reportFileSizeLimitAsFailure();
    FontConfigPreload fontConfig;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("food-tally"));
    QApplication::setWindowIcon(ProgramIcon::icon());
    fontConfig.wait();
    QtTranslations::install(app);

    SystemEnvironment environment;
    Program program(environment);
    program.start();
    GlyphCaches::fillFor(program.windows().ref(WindowNames::MainMenu));
    return QApplication::exec();
}
