// The input handlers on the started main window: every field and list carries its key filter, the
// copies of a field store nothing, the caret moves on where the window sends it, the step count
// blanks the rows it adds, and the dwell and extra-column fields keep their own rules.
#include "input_window_fixture.h"

#include "inputs/instrument_fields.h"
#include "inputs/key_filters.h"
#include "toolkit/combobox.h"

#include <QStringList>

using namespace engine;

namespace {

TEST_F(InputWindowTest, EveryFieldAndListOfAFilterGroupCarriesItsFilter) {
    start();
    struct Expect {
        const char* passes;
        const char* dropped;
    } const expect[] = {{"7.+", "-a "}, {"7.+-", "a "}, {"7.+- ", "a"}, {"", "7.+- a"}, {"", "7.+- a"}};
    int controls = 0;
    for (std::size_t g = 0; g < inputs::key_filter_groups.size(); ++g) {
        for (const QString& name : QString(inputs::key_filter_groups[g].controls).split(' ')) {
            SCOPED_TRACE(name.toStdString());
            QWidget* control = window->findChild<QWidget*>(name);
            ASSERT_NE(control, nullptr);
            auto filter = [control](int key) {
                if (auto* edit = qobject_cast<toolkit::Edit*>(control))
                    return edit->filterKey(key);
                return qobject_cast<toolkit::ComboBox*>(control)->filterKey(key);
            };
            for (const char* k = expect[g].passes; *k; ++k)
                EXPECT_EQ(filter(*k), *k);
            for (const char* k = expect[g].dropped; *k; ++k)
                EXPECT_EQ(filter(*k), 0);
            ++controls;
        }
    }
    EXPECT_EQ(controls, 207 + 27 + 16 + 31 + 4);
    EXPECT_EQ(window->filterKey('a'), 0) << "the window's own key handler";
}

TEST_F(InputWindowTest, ACopyOfAFieldStoresNothing) {
    start();
    const double length = engine_state->lengths[54];
    for (toolkit::Edit* copy : {f().Edit14, f().Length3}) {
        copy->onEnter();
        copy->setText("55");
        copy->onExit();
        EXPECT_EQ(engine_state->lengths[54], length);
    }
}

TEST_F(InputWindowTest, TheTranslatedParticleSizeHandsTheCaretToTheInjectionVolume) {
    startShown();
    for (const char* typed : {"1.7", "0"}) {
        SCOPED_TRACE(typed);
        typeAndTab(f().Film2, typed);
        EXPECT_EQ(focused(), f().einjvol1);
        EXPECT_EQ(saved_edit_text, f().einjvol1->text().toStdString()) << "the injection volume was entered";
    }
    EXPECT_DOUBLE_EQ(engine_state->df[54], 1.7);
    EXPECT_EQ(waits, (std::vector<int>{550}));
}

TEST_F(InputWindowTest, TheStepCountGoesOnToTheStartPercentB) {
    startShown();
    ASSERT_EQ(engine_state->max_pres_level2[1], 2);
    markRecompute();
    typeAndTab(f().elclevels, "4");
    EXPECT_EQ(engine_state->max_pres_level2[1], 4);
    EXPECT_TRUE(recomputed());
    EXPECT_EQ(focused(), f().pres11);

    // The same count with a blank before it changes nothing and moves the caret on.
    markRecompute();
    typeInto(f().elclevels, "4");
    f().elclevels->setText(" 4");
    QTest::keyClick(f().elclevels, Qt::Key_Tab);
    EXPECT_EQ(engine_state->max_pres_level2[1], 4);
    EXPECT_FALSE(recomputed());
    EXPECT_EQ(focused(), f().pres11);

    // A refused count gets its text back and sends the caret nowhere of its own.
    typeInto(f().elclevels, "9");
    QTest::keyClick(f().elclevels, Qt::Key_Tab);
    EXPECT_EQ(engine_state->max_pres_level2[1], 4);
    EXPECT_EQ(f().elclevels->text(), " 4");
    EXPECT_NE(focused(), f().pres11);
}

TEST_F(InputWindowTest, TheDwellVolumeRunsOnlyAfterItsOwnEnter) {
    start();
    const double dwell = engine_state->dwell_volume[1];
    column_slot = 54;
    f().edv1->setText("3");
    f().edv1->onExit(); // never entered
    EXPECT_EQ(column_slot, 1);
    EXPECT_EQ(engine_state->dwell_volume[1], dwell);
    f().edv1->setText("0.25");
    f().edv1->onEnter();
    f().edv1->setText("3");
    f().edv1->onExit();
    EXPECT_EQ(engine_state->dwell_volume[1], 3);
}

TEST_F(InputWindowTest, LeftForTheIsocraticButtonTheExtraColumnVolumeStoresNothing) {
    startShown();
    const double volume = extra_column_volume[54];
    inputs::isocratic_hover = true;
    typeAndTab(f().eecv2, "20");
    inputs::isocratic_hover = false;
    EXPECT_EQ(extra_column_volume[54], volume);
    EXPECT_EQ(focused(), f().risocratic) << "the step count sends the caret on to the button";

    typeAndTab(f().eecv2, "20");
    EXPECT_EQ(extra_column_volume[54], 20);
    EXPECT_EQ(focused(), f().elclevels) << "a gradient goes on to its step count";
}

} // namespace
