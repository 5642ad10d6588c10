// Test driver of the engine tests. The C library's locale is taken from the environment, as the
// window toolkit takes it at the program's start, so that a run on a desktop with a decimal comma
// (LC_ALL=de_DE.UTF-8) tests the engine as that desktop runs it.
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
