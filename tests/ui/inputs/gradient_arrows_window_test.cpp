// The gradient-time arrows as a new user meets them, on the window started as the program starts it
// (no default method saved yet): the nudges of a translation into a system with the longer dwell time
// (start %B raised, times cut) keep every figure of the page a number, and the time arrows step the
// level times from the first start.
#include "../main/screen_scan.h"
#include "input_window_fixture.h"

#include "inputs/gradient_grid.h"
#include "toolkit/combobox.h"
#include "toolkit/image.h"
#include "toolkit/panel.h"

#include <QTest>

using namespace engine;
using inputs::gradient::levelTime;
using inputs::gradient::percentB;

namespace {

class GradientArrowsWindow : public InputWindowTest {
protected:
    void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }

    // Chooses an item of a list by its text, as a pick from the dropped list does.
    void choose(toolkit::ComboBox* box, const QString& item) {
        const int index = box->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        box->setItemIndex(index);
        Q_EMIT box->activated(index);
    }

    QStringList nonNumbers() { return screen_scan::non_numbers_on_screen(*window); }
};

// After "Restore Program Default Settings" the user moves the translation to a system that delays the
// gradient more (a narrow column at a low flow, or a large dwell volume) and presses the arrows of the
// translated gradient's first or second row: the start %B is raised or the times are cut, and the
// page shows numbers only, then and after the next restore.
TEST_F(GradientArrowsWindow, NudgingATranslationWithTheLongerDwellKeepsThePageInNumbers) {
    struct Case {
        const char* what;
        const char* column;       // chosen in the translation's Common Dimensions, or none
        const char* dwell_volume; // typed as the translated Dwell Volume (mL), or none
        int row;                  // the arrow's row of the translated gradient
        int raise_b, cut_tenths;
    };
    const Case cases[] = {
        {"100 × 2.1 mm, 1.8 µm; start %B raised", "100, 2.1, 1.8", nullptr, 1, 1, 0},
        {"translated dwell volume 3 mL; times cut", nullptr, "3", 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dwell_shift_1 = dwell_shift_2 = 0; // as the program starts; the engine start leaves them
        startShown();
        click(f().pfctra); // Restore Program Default Settings
        if (c.column)
            choose(f().combophase1, QString::fromUtf8(c.column));
        if (c.dwell_volume)
            typeAndTab(f().edv2, QString::fromUtf8(c.dwell_volume));
        ASSERT_TRUE(nonNumbers().isEmpty()) << nonNumbers().join('\n').toStdString();
        const int levels_before = engine_state->max_pres_level2[54];

        click(c.row == 1 ? f().itgup5 : f().itgup6);
        EXPECT_EQ(dwell_shift_1, c.raise_b);
        EXPECT_EQ(dwell_shift_2, c.cut_tenths);
        EXPECT_TRUE(nonNumbers().isEmpty()) << nonNumbers().join('\n').toStdString();
        // The nudge splits the first ramp: one level more, the start raised by the nudge, and
        // level times that rise.
        ASSERT_EQ(engine_state->max_pres_level2[54], levels_before + 1);
        EXPECT_EQ(f().pres21->text(), QString::number(c.raise_b));
        for (int L = 2; L < engine_state->max_pres_level2[54]; ++L)
            EXPECT_GT(levelTime(54, L), levelTime(54, L - 1)) << "level " << L;
        for (toolkit::Edit* e : {f().Runtime2, f().esolventchange, f().Speed2, f().pramp21, f().pres22})
            EXPECT_FALSE(e->text().trimmed().isEmpty()) << e->objectName().toStdString();

        click(f().pfctra);
        EXPECT_TRUE(nonNumbers().isEmpty())
            << "after the next restore: " << nonNumbers().join('\n').toStdString();
    }
}

// A fresh install has no saved or default method: the time arrows of the gradient still move a level
// time by 0.1 min from the first start (10 → 10.1 → 10 min on the default 10-min gradient).
TEST_F(GradientArrowsWindow, TimeArrowsStepFromTheFirstStart) {
    startShown();
    ASSERT_EQ(f().pramp11->text(), "10");
    click(f().itgup2);
    EXPECT_DOUBLE_EQ(levelTime(1, 1), 10.1);
    EXPECT_EQ(f().pramp11->text(), "10.1");
    click(f().itgdown2);
    EXPECT_DOUBLE_EQ(levelTime(1, 1), 10);
    EXPECT_EQ(f().pramp11->text(), "10");
}

} // namespace
