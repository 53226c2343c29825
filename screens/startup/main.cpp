#include "ProcessSetup.h"
#include "Program.h"
#include "SystemEnvironment.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace {

// Read as PNG outright: left to guess the format, the reader loads every
// image format plugin (and libjpeg) before the menu can come up.
QIcon programIcon()
{
    QImageReader reader(QStringLiteral(":/icon/food-tally.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

}

int main(int argc, char *argv[])
{
    ProcessSetup::reportFileSizeLimitAsFailure();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("food-tally"));
    QApplication::setWindowIcon(programIcon());

    SystemEnvironment environment;
    Program program(environment);
    program.start();
    return QApplication::exec();
}
