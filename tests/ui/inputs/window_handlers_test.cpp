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

    // A refused count gets its text back; Tab moves on as from any field.
    typeInto(f().elclevels, "9");
    QTest::keyClick(f().elclevels, Qt::Key_Tab);
    EXPECT_EQ(engine_state->max_pres_level2[1], 4);
    EXPECT_EQ(f().elclevels->text(), " 4");
    EXPECT_EQ(focused(), f().pres11);
}

// Steps raised from 2 to 4 on the start-up's 0 → 100 %B in 10 min: the added rows show the levels
// the figures are worked out for, 11 and 12 min at 100 %B, in both grids (the translated times at
// 0.49 of the original's, as its 10 min ramp takes 4.9 min: 5.39 and 5.88, shown to 0.1 min), and
// the method's run takes 12 min. Tabbing through the added rows leaves them as they are, no "ERR".
TEST_F(InputWindowTest, AddedStepsShowTheLevelsTheFiguresAreWorkedOutFor) {
    startShown();
    typeAndTab(f().elclevels, "4");
    EXPECT_EQ(f().pramp12->text().trimmed(), "11");
    EXPECT_EQ(f().pres13->text().trimmed(), "100");
    EXPECT_EQ(f().pramp13->text().trimmed(), "12");
    EXPECT_EQ(f().pres14->text().trimmed(), "100");
    EXPECT_EQ(f().ehold13->text().trimmed(), "1") << "the flow of a constant-flow program";
    EXPECT_EQ(f().ehold14->text().trimmed(), "1");
    EXPECT_TRUE(f().pramp14->text().isEmpty());
    EXPECT_TRUE(f().pres15->text().isEmpty());
    EXPECT_EQ(f().pramp22->text().trimmed(), "5.4");
    EXPECT_EQ(f().pres23->text().trimmed(), "100");
    EXPECT_EQ(f().pramp23->text().trimmed(), "5.9");
    EXPECT_EQ(f().pres24->text().trimmed(), "100");
    EXPECT_EQ(f().Runtime1->text().trimmed(), "1200.00") << "100 injections of 12 min";

    for (toolkit::Edit* cell : {f().pramp12, f().pres13, f().pramp13, f().pres14}) {
        SCOPED_TRACE(cell->objectName().toStdString());
        typeAndTab(cell, cell->text().trimmed());
        EXPECT_TRUE(waits.empty()) << "no ERR";
    }
    EXPECT_EQ(f().pres14->text().trimmed(), "100");
    EXPECT_EQ(f().Runtime1->text().trimmed(), "1200.00");

    // A third equal level the user types is still refused: 50 %B at 12 min after 100 and 100 % is
    // taken, then 100 % again is not, and 50 comes back.
    typeAndTab(f().pres14, "50");
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(method_table->level_setpoint[1][4], 50);
    typeAndTab(f().pres14, "100");
    EXPECT_FALSE(waits.empty()) << "ERR";
    EXPECT_EQ(method_table->level_setpoint[1][4], 50);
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
    const std::string kept = f().eecv2->text().toStdString();
    inputs::isocratic_hover = true;
    typeAndTab(f().eecv2, "20");
    inputs::isocratic_hover = false;
    EXPECT_EQ(extra_column_volume[54], volume);
    EXPECT_EQ(f().eecv2->text().toStdString(), kept) << "the field shows the volume the method holds";
    EXPECT_EQ(focused(), f().edetectorvolume) << "Tab goes on to the next field, the detector volume";

    typeAndTab(f().eecv2, "20");
    EXPECT_EQ(extra_column_volume[54], 20);
    EXPECT_EQ(focused(), f().edetectorvolume);
}

} // namespace
