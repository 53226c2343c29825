#include "system/ProcessSetup.h"

#include <csignal>

namespace ProcessSetup {

void reportFileSizeLimitAsFailure()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace ProcessSetup
