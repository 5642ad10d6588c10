// The window's timed displays on the window started as the program starts it, with the real timer:
// "ERR" on a refused entry and the save confirmation stay on the screen for their time while the
// window goes on answering the user, and go without a further action.
#include "main_window_fixture.h"

#include "toolkit/busywait.h"
#include "toolkit/edit.h"
#include "toolkit/panel.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

namespace {

class TimedDisplaysWindow : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        previous_ = toolkit::setBusyWaitHook({}); // the real timer
    }
    void TearDown() override {
        toolkit::setBusyWaitHook(previous_);
        MainWindowTest::TearDown();
    }
    void startShown() {
        start();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    // What the user reads on a field: a text shown over it, else its own.
    static QString readOn(const QLineEdit& field) {
        for (const QLabel* over : field.findChildren<QLabel*>())
            if (over->isVisible() && !over->text().isEmpty())
                return over->text();
        return field.text();
    }

    // Pixels of the field as painted that are plainly red.
    static int redPixels(QWidget& field) {
        const QImage image = field.grab().toImage();
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                red += c.red() > 180 && c.green() < 80 && c.blue() < 80;
            }
        return red;
    }

private:
    toolkit::BusyWaitHook previous_;
};

// "1.2.3" typed into the translated length and Tab: "ERR" is on the field as the key returns, the next
// field already has the caret, and a click on a third field is taken while "ERR" still shows; then
// the length's own text, 100, comes back on its own.
TEST_F(TimedDisplaysWindow, ErrShowsWhileTheWindowGoesOnAnswering) {
    startShown();
    toolkit::Edit& length = *f().Length2;
    click(&length);
    QTest::keyClick(&length, Qt::Key_End);
    QTest::keyClick(&length, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(&length, QStringLiteral("1.2.3"));
    QTest::keyClick(&length, Qt::Key_Tab);
    EXPECT_EQ(readOn(length), "ERR") << "the refusal is on the screen";
    EXPECT_GT(redPixels(length), 0) << "in red";
    EXPECT_EQ(QApplication::focusWidget(), f().Diameter1);
    click(f().Film1);
    EXPECT_EQ(QApplication::focusWidget(), f().Film1) << "a click during ERR is handled";
    EXPECT_EQ(readOn(length), "ERR");
    EXPECT_TRUE(QTest::qWaitFor([&] { return readOn(length) == QStringLiteral("100"); }, 5000)) << "ERR went";
    EXPECT_EQ(length.text(), "100");
    EXPECT_DOUBLE_EQ(engine::engine_state->lengths[54], 100);
}

// "Save as ..", a title, OK: the confirmation "Saving to" is on the screen as the click returns, with
// the list already showing the new entry; the window takes a click meanwhile, and the confirmation
// goes on its own.
TEST_F(TimedDisplaysWindow, TheSaveConfirmationShowsWhileTheWindowGoesOnAnswering) {
    startShown();
    click(f().psavebtn);
    QTest::keyClicks(f().etitle, QStringLiteral("Assay B"));
    click(f().pok);
    EXPECT_TRUE(f().psavefile->isVisible()) << "the confirmation is on the screen";
    EXPECT_EQ(engine::saved_count, 1);
    EXPECT_TRUE(f().plib1->isVisible()) << "the list shows the new entry under it";
    click(f().Length1);
    EXPECT_EQ(QApplication::focusWidget(), f().Length1) << "a click during the confirmation is handled";
    EXPECT_TRUE(f().psavefile->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !f().psavefile->isVisible(); }, 5000))
        << "the confirmation went";
    EXPECT_EQ(f().llib1->caption(), "Assay B");
}

} // namespace
