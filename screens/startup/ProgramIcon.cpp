#include "screens/startup/ProgramIcon.h"

#include <QImageReader>
#include <QPixmap>

namespace ProgramIcon {

QIcon icon()
{
    // Read as PNG outright: left to guess the format, the reader loads
    // every image format plugin (and libjpeg) before the menu can come up.
    QImageReader reader(QStringLiteral(":/icon/food-tally.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

}  // namespace ProgramIcon
