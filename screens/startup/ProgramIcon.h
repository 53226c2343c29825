#pragma once

#include <QIcon>

// The 32 × 32 picture of a dish in the title bar of every window.
namespace ProgramIcon {

QIcon icon();

}
