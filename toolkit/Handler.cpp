#include "toolkit/Handler.h"

#include "toolkit/ErrorReport.h"
#include "core/Failure.h"
#include "toolkit/WindowRegistry.h"

namespace Handler {

void run(WindowRegistry &windows, const std::function<void()> &body)
{
    if (windows.hasEnded())
        return;
    try {
        body();
    } catch (const Failure &failure) {
        ErrorReport::present(failure);
        windows.end(ErrorReport::FailureExitStatus);
    } catch (const std::exception &error) {
        ErrorReport::presentUnexpected(QString::fromLocal8Bit(error.what()));
        windows.end(ErrorReport::FailureExitStatus);
    }
}

}  // namespace Handler
