#pragma once

#include "system/FileError.h"

#include <QString>

// Why a file could not be read or written, in Japanese, for messages that
// the user reads and the run goes on after (not the numbered failures).
namespace FileErrorText {

QString reason(FileError error);

}  // namespace FileErrorText
