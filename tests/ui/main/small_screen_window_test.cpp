// The translator page on screens smaller and larger than the page (1250 x 768 pixels): a laptop
// screen of 1366 x 768 less its task bar, 1024 x 768, and 1920 x 1080 at 150 % and 200 % display
// scaling. Every control can be brought into view, Tab shows the field it reaches, Copy and Print
// take the whole page, and a larger (maximised) window shows the page in its middle.
#include "../inputs/input_window_fixture.h"

#include "toolkit/clipboard.h"
#include "toolkit/form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <vector>

namespace {

// The client size a window needs to show the 1250 x 768 page in a room, with 16-pixel scroll bars.
TEST(PageWindowSize, WholePageWhereItFitsElseTheRoomWithItsScrollBars) {
    struct row {
        const char* name;
        QSize room;
        QSize client;
    } rows[] = {
        {"1920 x 1040 desktop", {1920, 1040}, {1250, 768}},
        {"exactly the page", {1250, 768}, {1250, 768}},
        // 768 rows do not fit 741: a vertical bar beside the page, 1250 + 16 = 1266 wide.
        {"1366 x 768 laptop less a 27-pixel title bar", {1366, 741}, {1266, 741}},
        // 1250 columns do not fit 1024: a horizontal bar, which calls for the vertical one too.
        {"1024 x 768", {1024, 768}, {1024, 768}},
        {"1920 x 1080 at 150 %", {1280, 720}, {1266, 720}},
        {"1920 x 1080 at 200 %", {960, 540}, {960, 540}},
        // The vertical bar makes 1266 columns, one more than the room: both bars.
        {"a room of 1265 x 767", {1265, 767}, {1265, 767}},
        {"a room of 1266 x 767", {1266, 767}, {1266, 767}},
        // Only the horizontal bar: 768 + 16 rows fit 800.
        {"a room of 1200 x 800", {1200, 800}, {1200, 784}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(toolkit::fittedClientSize(QSize(1250, 768), r.room, 16), r.client);
    }
}

class SmallScreen : public InputWindowTest {
protected:
    // The window as a small screen leaves it (or a window manager makes it).
    void cutTo(int width, int height) {
        window->resize(width, height);
        QCoreApplication::processEvents();
    }
    QScrollArea* scrollerOf(QWidget* w) const {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p))
                return area;
        return nullptr;
    }
    static bool wholeInView(const QWidget* w) { return w->visibleRegion().boundingRect() == w->rect(); }

    // The controls the page shows whole in a window of its own size.
    std::vector<QWidget*> controlsShownWhole() {
        std::vector<QWidget*> out;
        for (QWidget* w : f().centralwidget->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
                !w->isVisibleTo(window.get()) || w->isWindow())
                continue;
            bool holds_controls = false;
            for (const QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                holds_controls = holds_controls || !child->objectName().startsWith(QLatin1String("qt_"));
            if (!holds_controls && wholeInView(w))
                out.push_back(w);
        }
        return out;
    }

    // Tab from the first column field round the page back to it: the controls Tab reaches, and how
    // much of each shows while it has the focus.
    std::vector<std::pair<QString, QSize>> tabRound() {
        QTest::mouseClick(f().Length1, Qt::LeftButton, {}, QPoint(4, f().Length1->height() / 2));
        std::vector<std::pair<QString, QSize>> reached;
        for (int k = 0; k < 400; ++k) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            QWidget* now = focused();
            if (!now || now == f().Length1)
                break;
            reached.emplace_back(now->objectName(), now->visibleRegion().boundingRect().size());
        }
        return reached;
    }
};

// A window cut to 1024 x 600 pixels: every control the page shows can be scrolled into view whole.
TEST_F(SmallScreen, EveryControlOfThePageScrollsIntoView) {
    startShown();
    const std::vector<QWidget*> controls = controlsShownWhole();
    ASSERT_GT(controls.size(), 50u);
    cutTo(1024, 600);
    QStringList out_of_reach;
    for (QWidget* w : controls) {
        QScrollArea* area = scrollerOf(w);
        if (area && (w->width() > area->viewport()->width() || w->height() > area->viewport()->height()))
            continue; // larger than the window: it shows in parts
        if (area) {
            const QPoint centre = w->mapTo(area->widget(), w->rect().center());
            area->ensureVisible(centre.x(), centre.y(), w->width() / 2 + 1, w->height() / 2 + 1);
        }
        if (!wholeInView(w))
            out_of_reach << w->objectName();
    }
    EXPECT_TRUE(out_of_reach.isEmpty()) << out_of_reach.join(' ').toStdString();
}

// Tab round the page on the small window reaches what it reaches on a large one, and each control it
// reaches shows as much of itself while it has the focus as it does on the large screen.
TEST_F(SmallScreen, TabReachesEveryFieldAndScrollsItIntoView) {
    startShown();
    tabRound(); // a first round settles what passing through the fields may change
    const auto on_a_large_screen = tabRound();
    ASSERT_GT(on_a_large_screen.size(), 20u);
    cutTo(683, 384); // 1366 x 768 at 200 %
    const auto on_a_small_screen = tabRound();
    ASSERT_EQ(on_a_small_screen.size(), on_a_large_screen.size());
    for (std::size_t k = 0; k < on_a_large_screen.size(); ++k) {
        SCOPED_TRACE(on_a_large_screen[k].first.toStdString());
        EXPECT_EQ(on_a_small_screen[k], on_a_large_screen[k]);
    }
}

// Scrolled to its bottom right corner, the small window still copies the whole translator panel.
TEST_F(SmallScreen, CopyTakesTheWholePanelWhereverThePageIsScrolled) {
    startShown();
    cutTo(800, 500);
    if (QScrollArea* area = scrollerOf(f().pmtmain)) {
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    }
    f().CopyBtn->onClick();
    const QImage picture = toolkit::clipboardImage();
    ASSERT_FALSE(picture.isNull());
    ASSERT_EQ(picture.height(), f().pmtmain->height() - 32);
    const QRect below_title_bar(0, 60, picture.width(), picture.height() - 60);
    const QImage panel = f().pmtmain->grab(below_title_bar).toImage().convertToFormat(picture.format());
    EXPECT_TRUE(panel == picture.copy(below_title_bar));
}

// Maximised on a screen larger than the page, the window shows the page in its middle.
TEST_F(SmallScreen, AMaximisedWindowCentresThePage) {
    startShown();
    window->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_GT(window->width(), 1250);
    ASSERT_GT(window->height(), 768);
    const QPoint at = f().centralwidget->mapTo(window.get(), QPoint(0, 0));
    EXPECT_EQ(at, QPoint((window->width() - 1250) / 2, (window->height() - 768) / 2));
    EXPECT_TRUE(window->rect().contains(QRect(at, f().centralwidget->size())));
}

// The window fitted to the area a screen leaves it (its frame included): the scroll bars it needs,
// and no more.
TEST_F(SmallScreen, TheWindowFitsTheScreenWithTheScrollBarsItNeeds) {
    startShown();
    struct row {
        const char* name;
        QRect available;
        bool across; // a horizontal scroll bar
        bool down;   // a vertical one
    } rows[] = {
        {"1366 x 768 less a 40-pixel task bar", QRect(0, 0, 1366, 728), false, true},
        {"1024 x 768", QRect(0, 0, 1024, 768), true, true},
        {"1920 x 1080 at 150 %", QRect(0, 0, 1280, 720), false, true},
        {"1920 x 1080 at 200 %", QRect(0, 0, 960, 540), true, true},
        {"1920 x 1080 less a 40-pixel task bar", QRect(0, 0, 1920, 1040), false, false},
    };
    auto* form = static_cast<toolkit::Form*>(window.get());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        form->fitToScreen(r.available);
        QCoreApplication::processEvents();
        const QSize frame = window->frameGeometry().size();
        EXPECT_LE(frame.width(), r.available.width());
        EXPECT_LE(frame.height(), r.available.height());
        QScrollArea* area = form->pageScroller();
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->horizontalScrollBar()->maximum() > 0, r.across);
        EXPECT_EQ(area->verticalScrollBar()->maximum() > 0, r.down);
        if (!r.across && !r.down) {
            EXPECT_EQ(window->size(), QSize(1250, 768)) << "the whole page, no more";
        }
    }
}

// The test desktop's laptop screen, 1366 x 768 pixels to the right of the 1920 x 1080 one (x 1920 to
// 3285, y 0 to 767). The offscreen platform puts a frame of 2 pixels round a window: the page's 768
// rows and the frame take 772, 4 more than the laptop has. The window taken onto the laptop, 300
// pixels from its left edge and 100 from its top, would reach past its right edge (2220 + 1254 >
// 3286) and its bottom: it takes the laptop's 768 rows with its frame, scrolls the page down with its
// whole width in view, and moves left until its frame ends at the laptop's right edge, and up to its
// top.
TEST_F(SmallScreen, TheWindowTakenOntoALaptopScreenIsFittedAndMovedInside) {
    const QRect laptop_area(1920, 0, 1366, 768);
    QScreen* laptop = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry() == laptop_area)
            laptop = s;
    if (!laptop)
        GTEST_SKIP() << "no laptop screen beside the desktop on this platform";
    startShown();
    ASSERT_NE(window->screen(), laptop);
    window->move(1920 + 300, 100);
    QCoreApplication::processEvents();
    const QRect frame = window->frameGeometry();
    EXPECT_EQ(window->screen(), laptop);
    EXPECT_EQ(frame.height(), 768);
    EXPECT_EQ(frame.right(), 3285);
    EXPECT_EQ(frame.top(), 0);
    EXPECT_TRUE(laptop_area.contains(frame));
    QScrollArea* area = static_cast<toolkit::Form*>(window.get())->pageScroller();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "the page's whole width";
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0) << "the page scrolls down";
}

// The user's sequence: the program on a 1366 x 768 laptop at 150 %, the test desktop's third screen,
// given to the windows as 911 x 512 pixels (1366 / 1.5 = 910.7) right of the other two (x 3286 on). On
// a desktop that draws no frame (no window manager) the window opened 911 x 512 pixels, 1366.5 x 768
// device pixels, drawn 1367 wide: one more than the screen, with scroll bars both ways. It now takes
// 910 x 512 (1365 x 768). The offscreen platform's frame of 2 device pixels a side is given as 1 window
// pixel (2 / 1.5 = 1.3): in it the client has 1366 - 4 = 1362 device columns, 908 window pixels (1362),
// and 768 - 4 = 764 rows, 509 (763.5, drawn 764; 510 would be 765).
TEST_F(SmallScreen, AtOneAndAHalfTimesOnALaptopTheWindowIsNoLargerThanTheScreen) {
    const QRect laptop_area(3286, 0, 911, 512);
    QScreen* laptop = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry() == laptop_area)
            laptop = s;
    if (!laptop)
        GTEST_SKIP() << "no laptop screen at 150 % on this platform";
    ASSERT_EQ(laptop->devicePixelRatio(), 1.5);
    const struct {
        const char* desktop;
        bool frame;
        QSize client;
        QSize frame_extra;
    } rows[] = {{"no frame", false, {910, 512}, {0, 0}}, {"a frame", true, {908, 509}, {2, 2}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.desktop);
        start();
        window->setWindowFlag(Qt::FramelessWindowHint, !r.frame);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->move(3286 + 20, 10);
        QCoreApplication::processEvents();
        ASSERT_EQ(window->screen(), laptop);
        const QRect frame = window->frameGeometry();
        ASSERT_EQ(frame.size() - window->size(), r.frame_extra);
        EXPECT_EQ(window->size(), r.client);
        EXPECT_EQ(frame.topLeft(), QPoint(3286, 0));
        EXPECT_TRUE(laptop_area.contains(frame));
        QScrollArea* area = static_cast<toolkit::Form*>(window.get())->pageScroller();
        ASSERT_NE(area, nullptr);
        EXPECT_GT(area->horizontalScrollBar()->maximum(), 0) << "the page is wider than the laptop";
        EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    }
}

} // namespace
