#include "screens/startup/FontConfigPreload.h"
#include "screens/startup/GlyphCaches.h"
#include "system/ProcessSetup.h"
#include "screens/startup/Program.h"
#include "screens/startup/ProgramIcon.h"
#include "screens/startup/QtTranslations.h"
#include "screens/startup/SystemEnvironment.h"
#include "screens/WindowNames.h"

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
