#include "FileReplacing.h"

namespace FileIo {

ReplacementOutcome replaceWhole(const QString &, const QString &, const Rewrite &, const ReplacementFaults &)
{
    return {ReplacementOutcome::Result::Failed, FileError::AccessError, ReplacementTarget::File,
            ReplacementStep::ReadFile};
}

} // namespace FileIo
