// Small routines of the main window: locking the set-up controls, the "keep %B" option of the design
// and the oven-program rows blanked above the program's last level.
#include "main_window_fixture.h"

#include "toolkit/checkbox.h"
#include "toolkit/panel.h"
#include "toolkit/radiobutton.h"

using namespace engine;

TEST_F(MainWindowTest, LockingTheSetUpControlsDoesNotCount) {
    start();
    // Freezing twice and unfreezing once must leave every control unlocked, so the lock is a flag
    // and not a count: one unfreeze undoes any number of freezes.
    window->freeze_results(window.get());
    window->freeze_results(window.get());
    const std::vector<QWidget*> locked = {
        f().pdetector, f().padditionalparameters, f().rsingle, f().rcoupled, f().rdual, f().rgcxgc,
        f().pgcxgc};
    // WA_ForceDisabled is Qt's mark for a widget disabled on its own rather than through a
    // disabled parent, so this checks each control's own lock.
    for (QWidget* w : locked)
        EXPECT_TRUE(w->testAttribute(Qt::WA_ForceDisabled)) << w->objectName().toStdString();
    window->unfreeze_results(window.get());
    for (QWidget* w : locked)
        EXPECT_FALSE(w->testAttribute(Qt::WA_ForceDisabled)) << w->objectName().toStdString();
}

TEST_F(MainWindowTest, KeepPercentBOptionIsStoredForTheCurrentSlotOnly) {
    start();
    const std::string shown = f().epb->text().toStdString();
    column_slot = 1;
    // Slot 2 is set to a known false first, so that a write to the wrong slot would show up.
    refine_percent_b[2] = false;
    f().crefinepercentb->setChecked(true);
    EXPECT_TRUE(refine_percent_b[1]);
    EXPECT_FALSE(refine_percent_b[2]);
    f().crefinepercentb->setChecked(false);
    EXPECT_FALSE(refine_percent_b[1]);
    EXPECT_EQ(f().epb->text().toStdString(), shown) << "nothing is recomputed";
}

TEST_F(MainWindowTest, OvenRowsAboveTheLastLevelAreBlanked) {
    start();
    const std::vector<toolkit::Edit*> temps = {f().temp11, f().temp12, f().temp13,
                                               f().temp14, f().temp15, f().temp16};
    const std::vector<toolkit::Edit*> holds = {f().hold11, f().hold12, f().hold13, f().hold14, f().hold15};
    struct row {
        int levels;
        int blank_rows; // rows 1..blank_rows blanked, with the next row's temperature
    } rows[] = {{1, 0}, {3, 2}, {8, 5}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.levels);
        for (auto* e : temps)
            e->setText("x");
        for (auto* e : holds)
            e->setText("x");
        // Only slot 1's last level is set, the slot the window reads for its oven program.
        engine_state->max_level2[1] = r.levels;
        window->blank_temp_program_rows();
        for (int row = 1; row <= 5; ++row)
            EXPECT_EQ(holds[row - 1]->text(), row <= r.blank_rows ? " " : "x") << row;
        // The temperature rows blanked are one more than the hold rows when any are blanked:
        // levels 3 blanks holds 1 and 2 and temperatures 1 to 3, while levels 8 blanks every row
        // shown.
        for (int row = 1; row <= 6; ++row)
            EXPECT_EQ(temps[row - 1]->text(), row <= r.blank_rows + (r.blank_rows > 0) ? " " : "x") << row;
    }
}
