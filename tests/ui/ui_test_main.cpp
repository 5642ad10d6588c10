// Test driver of the window tests: one application object for every test, offscreen on a desktop of
// 1920 x 1080 pixels with a laptop screen of 1366 x 768 to its right and another one at 150 % right of
// that (911 x 512 pixels to the windows) (the platform's own screen is smaller than the main window's
// page; the tests of a small screen give the window its area themselves, or take it onto a laptop's). Each
// test starts with the statics of a new process, so that the tests pass in any order within one process too.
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
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM",
            platform.isEmpty() || platform == "offscreen"
                ? QByteArray("offscreen:configfile=" SOURCE_DIR "/tests/ui/desktop_screen.json")
                : platform);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStatics);
    return RUN_ALL_TESTS();
}
