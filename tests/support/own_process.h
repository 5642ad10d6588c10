// A test's steps run in a process of their own, which an alarm ends after a time far beyond what the
// steps take: a window that would hold for good (a layout that never ends) fails the test with what
// the steps printed, rather than holding the whole test run. The steps use the test's own checks; the
// process ends with a failure when one of them failed.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

template <class Steps> void runInOwnProcess(unsigned seconds, Steps steps) {
    // A process started afresh, not a copy of this one with its window system's threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::alarm(seconds);
            steps();
            std::fflush(stdout);
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "")
        << "the steps held for more than " << seconds << " s, or a check failed (see above)";
}
