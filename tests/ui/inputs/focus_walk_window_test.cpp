// Where the caret goes on the translator page of the window started as the program starts it: to the
// field the user clicks, and by Tab or Enter to the next field the user types into, in reading order
// (a row's original before its translation, the gradient grids row by row), through the gradient
// grids and out of them, once round the page.
#include "input_window_fixture.h"

#include "inputs/gradient_grid.h"
#include "toolkit/combobox.h"

#include <QStringList>
#include <QTest>

#include <string>
#include <tuple>

namespace {

class FocusWalkWindow : public InputWindowTest {
protected:
    // Keys go where the caret is, as the keyboard's do.
    void press(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }
    void type(const char* text) {
        QTest::keyClicks(static_cast<QWidget*>(nullptr), QString::fromLatin1(text));
    }
    void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }

    // Presses `key` from `first` until the caret comes back to it; the names of the fields passed,
    // `first` included (radio buttons only pass, their group being the goals' or the elution's).
    std::string walk(QWidget* first, Qt::Key key, int presses) {
        QStringList fields;
        QList<QWidget*> seen;
        click(first);
        for (int i = 0; i < presses && focused(); ++i) {
            QWidget* at = focused();
            if (seen.contains(at)) {
                fields << QStringLiteral("again:") + at->objectName();
                break;
            }
            seen << at;
            if (qobject_cast<toolkit::Edit*>(at))
                fields << at->objectName();
            press(key);
            if (focused() == first)
                break;
        }
        return fields.join(' ').toStdString();
    }
};

// The user's sequence: the translated extra-column volume edited and left by Tab, then a click on the
// translated detector volume and a 9 typed. The 9 is in the detector volume; the original program's
// start %B is untouched.
TEST_F(FocusWalkWindow, TypingLandsInTheFieldClicked) {
    startShown();
    typeAndTab(f().eecv2, QStringLiteral("10"));
    EXPECT_EQ(focused(), f().edetectorvolume) << "Tab goes on to the next row";
    click(f().edetectorvolume2);
    type("9");
    EXPECT_EQ(focused(), f().edetectorvolume2);
    EXPECT_TRUE(f().edetectorvolume2->text().contains('9'));
    EXPECT_EQ(f().pres11->text(), "0");

    // The caret stays where the user puts it: selected and typed over, the volume is taken.
    press(Qt::Key_End);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Home, Qt::ShiftModifier);
    type("0.5");
    click(f().Length1);
    EXPECT_EQ(focused(), f().Length1);
    EXPECT_DOUBLE_EQ(engine::engine_state->detector_volume[54], 0.5);
    EXPECT_DOUBLE_EQ(inputs::gradient::percentB(1, 1), 0);
    EXPECT_EQ(f().pres11->text(), "0");
}

// Leaving a field by a click puts the caret on the field clicked, wherever the field left used to
// send it: the step count, the original program's last %B, the translated flow and particle size,
// the injections.
TEST_F(FocusWalkWindow, AClickMovesTheCaretToTheFieldClicked) {
    startShown();
    const std::pair<toolkit::Edit*, toolkit::Edit*> moves[] = {
        {f().elclevels, f().edv1},        {f().pres12, f().Length2},     {f().einitialflow2, f().Film1},
        {f().Film2, f().edetectorvolume}, {f().eno_injections, f().epa}, {f().eecv2, f().Diameter1},
    };
    for (const auto& [left, clicked] : moves) {
        SCOPED_TRACE(left->objectName().toStdString());
        click(left);
        ASSERT_EQ(focused(), left);
        click(clicked);
        EXPECT_EQ(focused(), clicked);
    }
}

// Tab once round the page passes every field the user types into once, in reading order, goes
// through the gradient grids and out of them after the last row shown, and wraps from the last
// field to the first. No unchanged field shows "ERR" on the way.
TEST_F(FocusWalkWindow, TabPassesEveryFieldOnceInReadingOrder) {
    const QString head = "Length1 Length2 Diameter1 Diameter2 Film1 Film2 einjvol1 edv1 edv2 eecv1 eecv2 "
                         "edetectorvolume edetectorvolume2 ecolumnrinses elclevels pres11 einitialflow ";
    const QString tail = " einitialflow2 ecriticalpairrs epa eno_injections";
    struct Case {
        const char* steps;
        const char* grid; // after the first row: the time and %B of each later row (their flows are
                          // the first row's at constant flow, shown but not typed)
    };
    const Case cases[] = {
        {"2", "pramp11 pres12"},
        {"4", "pramp11 pres12 pramp12 pres13 pramp13 pres14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        startShown();
        typeAndTab(f().elclevels, QString::fromLatin1(c.steps));
        waits.clear();
        EXPECT_EQ(walk(f().Length1, Qt::Key_Tab, 100), (head + c.grid + tail).toStdString());
        EXPECT_EQ(focused(), f().Length1) << "the last field wraps to the first";
        EXPECT_TRUE(waits.empty()) << "no ERR";
    }
}

// The Common Dimensions boxes, the original's and the translation's, stand in one row between the
// particle sizes and the injection volumes and choose from their lists; clicked into, Tab leaves them
// for the injection volume as it leaves every field of the page, and Shift+Tab for the translated
// particle size. The box keeps the column it shows and no field shows "ERR".
TEST_F(FocusWalkWindow, TabLeavesTheCommonDimensionsBoxes) {
    struct Case {
        toolkit::ComboBox* Ui::TForm1::*box;
        const char* after_tab;
        const char* after_backtab;
    } cases[] = {{&Ui::TForm1::cavailablecolumns, "einjvol1", "Film2"},
                 {&Ui::TForm1::combophase1, "einjvol1", "Film2"}};
    for (const Case& c : cases) {
        startShown();
        toolkit::ComboBox* box = f().*c.box;
        SCOPED_TRACE(box->objectName().toStdString());
        const QString shown = box->currentText();
        for (const auto& [key, modifier, expected] :
             {std::tuple{Qt::Key_Tab, Qt::NoModifier, c.after_tab},
              std::tuple{Qt::Key_Backtab, Qt::ShiftModifier, c.after_backtab}}) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            ASSERT_TRUE(box->hasFocus());
            QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifier);
            ASSERT_NE(focused(), nullptr);
            EXPECT_EQ(focused()->objectName().toStdString(), expected);
            EXPECT_EQ(box->currentText(), shown);
        }
        EXPECT_TRUE(waits.empty()) << "no ERR";
    }
}

// Enter moves on as Tab does: from the step count through the original grid and out of it to the
// translated flow, never back to the first row.
TEST_F(FocusWalkWindow, EnterLeavesTheGradientGridAfterItsLastRow) {
    startShown();
    click(f().elclevels);
    QStringList passed;
    for (int i = 0; i < 5; ++i) {
        press(Qt::Key_Return);
        passed << focused()->objectName();
    }
    EXPECT_EQ(passed.join(' ').toStdString(), "pres11 einitialflow pramp11 pres12 einitialflow2");
}

} // namespace
