// Test driver of the engine tests. The C library's locale is taken from the environment, as the
// window toolkit takes it at the program's start, so that a run on a desktop with a decimal comma
// (LC_ALL=de_DE.UTF-8) tests the engine as that desktop runs it. Each test starts with the engine's
// statics of a new process, so that the tests pass in any order within one process too.
#include "init/engine_start.h"

#include <clocale>
#include <gtest/gtest.h>

namespace {

class FreshEngine : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        if (!first_)
            engine::shutdown_engine();
        first_ = false;
    }
    bool first_ = true; // the process's own start values are fresh
};

} // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEngine);
    return RUN_ALL_TESTS();
}
