#include "system/ThreadPriority.h"

#include <gtest/gtest.h>

#include <thread>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>

namespace {

int niceOf(pid_t thread)
{
    return getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
}

// The thread that yields runs behind the others, whatever the process's
// own priority; the one that started it does not.
TEST(ThreadPriorityTest, OnlyTheCallingThreadYields)
{
    const pid_t starter = gettid();
    const int starterBefore = niceOf(starter);
    int yielderBefore = 0;
    int yielderAfter = 0;
    std::thread([&] {
        yielderBefore = niceOf(gettid());
        ThreadPriority::yieldToForeground();
        yielderAfter = niceOf(gettid());
    }).join();
    EXPECT_GT(yielderAfter, yielderBefore);
    EXPECT_EQ(niceOf(starter), starterBefore);
}

}  // namespace
#endif
