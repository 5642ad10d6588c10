// Test driver of the window tests: one application object for every test, offscreen. Each test starts
// with the statics of a new process, so that the tests pass in any order within one process too.
#include "main/fresh_process_statics.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class FreshStatics : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        if (!first_)
            fresh_process::reset_statics();
        first_ = false;
    }
    bool first_ = true; // the process's own start values are fresh
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStatics);
    return RUN_ALL_TESTS();
}
