// Gradient step times typed out of order in the window as the program starts it: a time typed past the
// later steps of the method pushes them on, one minute apart, in every row of the grid, so that the
// translated program, its total time, solvent usage and speed gain stay positive.
#include "decimal_text.h"
#include "input_window_fixture.h"

#include "inputs/gradient_grid.h"

#include <array>
#include <string>

using namespace engine;

namespace {

class ProgramTimesWindow : public InputWindowTest {
protected:
    std::array<toolkit::Edit*, 7> timeRows() {
        return {f().pramp11, f().pramp12, f().pramp13, f().pramp14, f().pramp15, f().pramp16, f().pramp17};
    }
    // The figures that stand for times, volumes and gains of both methods.
    std::array<toolkit::Edit*, 13> figures() {
        return {f().pramp21,        f().pramp22, f().pramp23,      f().pramp24,  f().pramp25,
                f().pramp26,        f().pramp27, f().Runtime1,     f().Runtime2, f().ecp2,
                f().esolventchange, f().Speed2,  f().einitialflow2};
    }
    // Steps 8 on the program as it starts: rows 2 to 8 at 10 to 16 min (the default method reaches its
    // last step at 10 min and the added steps follow a minute apart).
    void eightSteps() {
        startShown();
        typeAndTab(f().elclevels, QStringLiteral("8"));
        ASSERT_EQ(engine_state->max_pres_level2[1], 8);
        for (int row = 2; row <= 8; ++row)
            ASSERT_EQ(timeRows()[row - 2]->text().toStdString(), std::to_string(8 + row)) << "row " << row;
    }
};

// The user's keys: Steps 8, then 50 typed into row 7 pushes row 8 to 51 min instead of leaving it at
// 16, and no figure of either method reads below zero; so for 99 and for 4000, the top of the range.
TEST_F(ProgramTimesWindow, ATimePastTheLaterStepsPushesThemOn) {
    eightSteps();

    const struct {
        const char* typed;
        double row8;
    } cases[] = {{"50", 51}, {"99", 100}, {"4000", 4001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        typeAndTab(f().pramp16, QString::fromLatin1(c.typed));
        EXPECT_EQ(inputs::gradient::levelTime(1, 6), decimal_text(c.typed));
        EXPECT_EQ(inputs::gradient::levelTime(1, 7), c.row8);
        EXPECT_EQ(f().pramp17->text(), QString::number(c.row8)) << f().pramp17->text().toStdString();
        for (toolkit::Edit* e : figures())
            EXPECT_GE(decimal_text(e->text().trimmed().toStdString()), 0)
                << e->objectName().toStdString() << " reads " << e->text().toStdString();
        for (int l = 2; l <= 7; ++l)
            EXPECT_GT(inputs::gradient::levelTime(54, l), inputs::gradient::levelTime(54, l - 1))
                << "translated step " << l;
    }
    EXPECT_TRUE(waits.empty()) << "no time was refused";
}

// Every row follows the same rule: with eight steps at 10 to 16 min, 30 typed into row r leaves the
// rows before it and moves rows r + 1 to 8 to 31, 32, ... min; a time not after the row before is
// refused with "ERR" and changes nothing.
TEST_F(ProgramTimesWindow, EveryRowPushesTheRowsAfterItAndRefusesATimeBeforeTheRowBefore) {
    for (int row = 2; row <= 8; ++row) {
        SCOPED_TRACE(row);
        eightSteps();
        typeAndTab(timeRows()[row - 2], QStringLiteral("30"));
        for (int r = 2; r <= 8; ++r) {
            const double expected = r < row ? 8 + r : 30 + (r - row);
            EXPECT_EQ(inputs::gradient::levelTime(1, r - 1), expected) << "row " << r;
            EXPECT_EQ(timeRows()[r - 2]->text(), QString::number(expected))
                << "row " << r << " reads " << timeRows()[r - 2]->text().toStdString();
        }
        if (row >= 3) {
            waits.clear();
            typeAndTab(timeRows()[row - 2], QString::number(8 + row - 1)); // the time of the row before
            EXPECT_EQ(waits.size(), 1u);
            EXPECT_EQ(inputs::gradient::levelTime(1, row - 1), 30);
            EXPECT_EQ(timeRows()[row - 2]->text().toStdString(), "30");
        }
    }
}

} // namespace
