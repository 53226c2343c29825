#include "ProcessSetup.h"
#include "Program.h"
#include "QtTranslations.h"
#include "SystemEnvironment.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    ProcessSetup::reportFileSizeLimitAsFailure();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("food-tally"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/food-tally.png")));
    QtTranslations::install(app);

    SystemEnvironment environment;
    Program program(environment);
    program.start();
    return QApplication::exec();
}
