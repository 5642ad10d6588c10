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

    QWidget* focused() const { return QApplication::focusWidget(); }
};
