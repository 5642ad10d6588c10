// A window whose page scrolls (1250 x 768 pixels, the main window's) on the laptop screen of the test
// desktop: 1366 x 768 pixels to the right of the 1920 x 1080 one (x 1920 to 3285, y 0 to 767). The
// offscreen platform puts a frame of 2 pixels round a window, so the page and its frame take 772 rows,
// 4 more than the laptop has. Fitted, the window takes the laptop's 768 rows with its frame and scrolls
// the page down, its whole width in view; a frame that would stand past the laptop's right edge or
// below its bottom moves in.
#include "toolkit/form.h"
#include "toolkit/screen_room.h"
#include "walk_seeds.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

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

// A window under a desktop's title bar: its frame as such a desktop reports it, 30 pixels above the
// client area and 1 pixel on the other sides (the test platform's own is 2 pixels all round).
class TitleBarForm : public toolkit::Form {
protected:
    QMargins desktopFrame() const override { return {1, 30, 1, 1}; }
};

// Shown on the desktop with its client area at (201, 31) or (201, 131), so that its frame starts at
// (200, 1) or (200, 101), then fitted to a free area of 1366 x 728 pixels from (60, 0) (a laptop's
// width right of a task bar, above another; clear of the screen's left edge, where the test platform
// pushes a window in by its own frame). A page too wide only: the client takes 1366 - 2 = 1364
// columns, and the frame moves left to the area's edge, its client at x 61; it stays at its height,
// client at y 31. A page too tall only: the client takes 728 - 31 = 697 rows, the frame moves up to
// y 0, its client at y 30; it stays where it stood across, client at x 201.
TEST(ScreenFitTitleBar, AFittedWindowKeepsItsFrameWhereItStoodTheOtherWay) {
    QScreen* desktop = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry() == QRect(0, 0, 1920, 1080) && s->devicePixelRatio() == 1)
            desktop = s;
    if (!desktop)
        GTEST_SKIP() << "no desktop screen of 1920 x 1080 at 100 % on this platform";
    const QRect area(60, 0, 1366, 728);
    struct row {
        const char* name;
        QSize page;
        QPoint client_at; // before the fit
        QPoint fitted_at;
        int fitted_width;  // 0: the page's own (and a scroll bar beside it), not checked here
        int fitted_height; // 0: the page's own (and a scroll bar below it), not checked here
    } rows[] = {
        {"too wide", {1400, 600}, {201, 31}, {61, 31}, 1364, 0},
        {"too tall", {1000, 800}, {201, 131}, {201, 30}, 0, 697},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TitleBarForm form;
        auto* page = new QWidget;
        page->resize(r.page);
        form.setCentralWidget(page);
        form.scrollPage(0);
        form.setClientSize(r.page.width(), r.page.height());
        form.setGeometry(QRect(r.client_at, r.page));
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ASSERT_EQ(form.screen(), desktop);
        ASSERT_EQ(form.geometry(), QRect(r.client_at, r.page)) << "the whole page shows on the desktop";

        form.fitToScreen(area);
        QCoreApplication::processEvents();
        EXPECT_EQ(form.geometry().x(), r.fitted_at.x());
        EXPECT_EQ(form.geometry().y(), r.fitted_at.y());
        if (r.fitted_width) {
            EXPECT_EQ(form.width(), r.fitted_width);
        }
        if (r.fitted_height) {
            EXPECT_EQ(form.height(), r.fitted_height);
        }
        // The frame inside the area.
        EXPECT_GE(form.geometry().left() - 1, 60);
        EXPECT_GE(form.geometry().top() - 30, 0);
        EXPECT_LE(form.geometry().right() + 1, 60 + 1365);
        EXPECT_LE(form.geometry().bottom() + 1, 727);
    }
}

// The client room on a screen the desktop scales, worked out in device pixels. The area is given in
// window pixels rounded to the nearest (1366 / 1.5 = 910.7 given as 911), so it is taken for the fewest
// device pixels that give it (911 at 150 %: 1366, as 1365 / 1.5 = 910); a frame side given as n window
// pixels for the most (1 at 150 %: 2, as 3 / 1.5 = 2); the client is the most window pixels whose
// device pixels, rounded to the nearest, fit what is left (at 150 % 910 x 1.5 = 1365 fits 1366, 911 x
// 1.5 = 1366.5 is drawn 1367).
TEST(ScreenRoom, TheClientFitsTheDevicePixelsOfTheAreaAtEveryScale) {
    struct row {
        const char* name;
        QSize available; // as the desktop gives it, in window pixels
        QMargins frame;
        qreal scale;
        QSize room;
    } rows[] = {
        {"1366 x 768 at 100 %", {1366, 768}, {}, 1, {1366, 768}},
        {"1366 x 768 at 100 % in a 2-pixel frame", {1366, 768}, {2, 2, 2, 2}, 1, {1362, 764}},
        // 768 / 1.5 = 512 exactly: 767 / 1.5 = 511.3 is given as 511.
        {"1366 x 768 at 150 %", {911, 512}, {}, 1.5, {910, 512}},
        // 1366 - 4 = 1362 = 908 x 1.5; 768 - 4 = 764, 509 x 1.5 = 763.5 drawn 764, 510 x 1.5 = 765.
        {"1366 x 768 at 150 % in a frame of 2 device pixels", {911, 512}, {1, 1, 1, 1}, 1.5, {908, 509}},
        // 1280 / 1.25 = 1024 and 720 / 1.25 = 576 exactly, and 1279 / 1.25 = 1023.2: nothing lost.
        {"1280 x 720 at 125 %", {1024, 576}, {}, 1.25, {1024, 576}},
        // 1366 / 1.25 = 1092.8 given as 1093, from 1366 up (1365 / 1.25 = 1092): 1093 x 1.25 = 1366.25
        // drawn 1366. 768 / 1.25 = 614.4 given as 614, from 767 up (766.875 would be 613.5): 614 x 1.25
        // = 767.5 is drawn 768, 613 x 1.25 = 766.25 is drawn 766.
        {"1366 x 768 at 125 %", {1093, 614}, {}, 1.25, {1093, 613}},
        // 1920 / 1.75 = 1097.1 and 1080 / 1.75 = 617.1, given as 1097 x 617 from 1919 x 1079 up: 1097 x
        // 1.75 = 1919.75 is drawn 1920, 1096 x 1.75 = 1918; 617 x 1.75 = 1079.75, 616 x 1.75 = 1078.
        {"1920 x 1080 at 175 %", {1097, 617}, {}, 1.75, {1096, 616}},
        // 960 x 540 is also what 1919 x 1079 gives (959.5 and 539.5 are rounded up): 959 x 539.
        {"1920 x 1080 at 200 %", {960, 540}, {}, 2, {959, 539}},
        {"1366 x 768 at 200 %", {683, 384}, {}, 2, {682, 383}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(toolkit::clientRoom(QRect(QPoint(0, 0), r.available), {0, 0}, r.frame, r.scale), r.room);
    }
}

// A seeded walk over scaled screens as the desktop draws them: a free area of N device pixels from
// device column P, a frame of Ml and Mr device pixels, each given to the windows rounded to the
// nearest window pixel, as Qt rounds them; a window's size and place drawn in device pixels rounded
// the same way. The room's client with its frame, placed from anywhere along the area, never reaches
// past the area's last device pixel nor starts before its first window pixel, stays where it stands
// when it ends well inside, and gives up no more than 3 window pixels of what would fit; at 100 % it
// is the area less the frame, to the pixel.
TEST(ScreenRoom, TheRoomAndThePlaceKeepTheFrameInsideTheDevicePixels) {
    const qreal scales[] = {1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 3};
    for (const std::uint32_t seed : walk_seeds::or_own({2})) {
        std::mt19937 walk(seed);
        const auto pick = [&walk](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(walk);
        };
        for (int step = 0; step < 4000; ++step) {
            const qreal scale = scales[pick(0, 7)];
            const int first = pick(0, 80);      // P: the first device column of the free area
            const int length = pick(400, 4000); // N
            const int before = pick(0, 8);      // Ml
            const int after = pick(0, 8);       // Mr
            const auto given = [scale](int device) { return qRound(device / scale); };
            const QRect area(given(first), 0, given(length), 100);
            const QMargins frame(given(before), 0, given(after), 0);
            const int client = toolkit::clientRoom(area, {0, 0}, frame, scale).width();
            SCOPED_TRACE(::testing::Message()
                         << "seed " << seed << ", scale " << scale << ", area of " << length << " from "
                         << first << ", frame " << before << " + " << after << ", client " << client);
            const int drawn = qRound(client * scale);
            EXPECT_LE(before + drawn + after, length);
            EXPECT_GT(before + qRound((client + 4) * scale) + after, length) << "more than 3 pixels given up";
            if (scale == 1) {
                EXPECT_EQ(client, length - before - after);
            }
            const int at = pick(area.left() - 50, area.right() + 50);
            const int place = toolkit::framePlace({at, 0}, {client, 10}, frame, area, {0, 0}, scale).x();
            EXPECT_GE(place, area.left());
            EXPECT_LE(qRound(place * scale) + before + drawn + after, first + length)
                << "placed at " << place;
            if (at >= area.left() &&
                at + frame.left() + client + frame.right() + 3 <= area.left() + area.width()) {
                EXPECT_EQ(place, at) << "a frame well inside stays where it is";
            }
        }
    }
}

} // namespace
