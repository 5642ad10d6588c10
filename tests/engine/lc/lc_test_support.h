// Test support for the LC engine: a freshly started engine per test, over the shared LC scenarios.
#pragma once

#include <gtest/gtest.h>

#include "lc_scenarios.h"

namespace lc_test {

class lc_engine_test : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(start_engine()); }
    void TearDown() override { shutdown_engine(); }
};

} // namespace lc_test
