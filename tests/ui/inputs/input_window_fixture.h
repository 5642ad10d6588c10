// The main window started as the program starts it and shown, with the typing of a chromatographer:
// click into a field, replace its text key by key, leave it with Tab. A recalculation is seen by the
// error code that the compute road clears before every run.
#pragma once

#include "../main/main_window_fixture.h"

#include "toolkit/edit.h"

#include <QApplication>
#include <QTest>

class InputWindowTest : public MainWindowTest {
protected:
    void startShown() {
        start();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        waits.clear();
    }

    // Marks the state so that the next recalculation shows: the compute road clears calc_error.
    void markRecompute() { engine::engine_state->calc_error = 77; }
    bool recomputed() const { return engine::engine_state->calc_error != 77; }

    // Clicks into the field, selects its text with the keyboard, types over it.
    void typeInto(toolkit::Edit* field, const QString& typed) {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClicks(field, typed);
    }
    // Types over the field's text and leaves it with Tab.
    void typeAndTab(toolkit::Edit* field, const QString& typed) {
        typeInto(field, typed);
        QTest::keyClick(field, Qt::Key_Tab);
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
};
