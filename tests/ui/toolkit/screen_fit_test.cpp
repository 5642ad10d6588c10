// A window whose page scrolls (1250 x 768 pixels, the main window's) on the laptop screen of the test
// desktop: 1366 x 768 pixels to the right of the 1920 x 1080 one (x 1920 to 3285, y 0 to 767). The
// offscreen platform puts a frame of 2 pixels round a window, so the page and its frame take 772 rows,
// 4 more than the laptop has. Fitted, the window takes the laptop's 768 rows with its frame and scrolls
// the page down, its whole width in view; a frame that would stand past the laptop's right edge or
// below its bottom moves in.
#include "toolkit/form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr QRect laptop_area(1920, 0, 1366, 768);

class ScreenFit : public ::testing::Test {
protected:
    void SetUp() override {
        for (QScreen* s : QGuiApplication::screens())
            if (s->geometry() == laptop_area)
                laptop = s;
        if (!laptop)
            GTEST_SKIP() << "no laptop screen beside the desktop on this platform";
        auto* page = new QWidget;
        page->resize(1250, 768);
        form.setCentralWidget(page);
        form.scrollPage(0);
        form.setClientSize(1250, 768);
    }

    void expectFittedToTheLaptop() {
        const QRect frame = form.frameGeometry();
        EXPECT_EQ(form.screen(), laptop);
        EXPECT_TRUE(laptop_area.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << " x " << frame.height();
        EXPECT_EQ(frame.height(), 768);
        EXPECT_EQ(form.pageScroller()->horizontalScrollBar()->maximum(), 0) << "the page's whole width";
        EXPECT_GT(form.pageScroller()->verticalScrollBar()->maximum(), 0) << "the page scrolls down";
    }

    QScreen* laptop = nullptr;
    toolkit::Form form;
};

// Shown 300 pixels from the laptop's left edge and 100 from its top, the window would reach past its
// right edge (2220 + 1254 > 3286) and its bottom: as it shows, before any other event, it moves left
// until its frame ends at the right edge, and up to the top.
TEST_F(ScreenFit, AWindowShownOnASmallerScreenIsFittedAndMovedInside) {
    form.move(1920 + 300, 100);
    form.show();
    expectFittedToTheLaptop();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    expectFittedToTheLaptop();
    EXPECT_EQ(form.frameGeometry().right(), 3285);
    EXPECT_EQ(form.frameGeometry().top(), 0);
}

// Made as large as its page again while shown (as a window manager may restore it), the window is
// fitted again when it next becomes the active one, its frame then known.
TEST_F(ScreenFit, AWindowLargerThanItsScreenIsFittedWhenActivated) {
    form.move(1920 + 40, 0);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    expectFittedToTheLaptop();

    form.resize(1250, 768);
    QCoreApplication::processEvents();
    ASSERT_EQ(form.frameGeometry().height(), 772) << "taller than the laptop again";
    QWidget other;
    other.move(100, 100);
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    expectFittedToTheLaptop();
}

// Taken from the desktop onto the laptop, the window is fitted there and moved inside.
TEST_F(ScreenFit, AWindowTakenOntoASmallerScreenIsFittedAndMovedInside) {
    form.move(200, 100);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_NE(form.screen(), laptop);
    ASSERT_EQ(form.frameGeometry().height(), 772) << "the whole page on the desktop";
    form.move(1920 + 300, 100);
    QCoreApplication::processEvents();
    expectFittedToTheLaptop();
    EXPECT_EQ(form.frameGeometry().right(), 3285);
    EXPECT_EQ(form.frameGeometry().top(), 0);
}

} // namespace
