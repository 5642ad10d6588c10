// Limits typed or stepped exactly: a field's limits are inclusive, and a limit the window computes by
// adding a step in floating point (the level time before + 0.01 min, the low pH + 0.1, the next
// level time - 2 arrow steps) takes the value a chromatographer reads and types on it. Tables of
// boundary values for the field check and the arrows, and the user's sequences in the window.
#include "decimal_text.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"

#include "input_fixture.h"
#include "input_window_fixture.h"

#include "inputs/criteria_fields.h"
#include "inputs/gradient_grid.h"
#include "inputs/spin_arrows.h"
#include "toolkit/image.h"

#include <QTest>

#include <string>

using namespace engine;
using inputs::gradient::levelTime;

namespace {

// The decimal text of k hundredths or tenths, as typed.
QString hundredths(int k) {
    return QString::number(k / 100.0, 'f', 2);
}
QString tenths(int k) {
    return QString::number(k / 10.0, 'f', 1);
}
double typed(const QString& text) {
    return decimal_text(text.toStdString());
}

class LimitBoundaries : public input_test::InputTest {
protected:
    bool taken(const inputs::FieldRow& row, const QString& text) {
        waits.clear();
        inputs::Outcome outcome{};
        typeInto(row, QStringLiteral("1"), text, &outcome);
        EXPECT_EQ(waits.size(), outcome == inputs::Outcome::Refused ? 1u : 0u) << "ERR only on a refusal";
        return outcome != inputs::Outcome::Refused;
    }
};

// Each row sets the value the limit is built from, then types a text on, inside or outside it.
TEST_F(LimitBoundaries, TypedValuesOnAComputedLimitAreTaken) {
    library_buffer_step = 0.1; // pH mode
    library_buffer_low = 2;
    library_buffer_high = 12;
    library_temp_low = 20;
    library_temp_high = 60;
    cs().max_pres_level2[1] = 5;
    struct Case {
        const char* what;
        const inputs::FieldRow& row;
        double* from;
        double from_value;
        const char* text;
        bool taken;
    };
    const Case cases[] = {
        // Level time of row 4: from the time of level 2 + 0.01 min, up to 4000 min.
        {"0.2 + 0.01 min, on the limit", inputs::gradient::left_times[3], &levelTime(1, 2), 0.2, "0.21",
         true},
        {"0.2 + 0.01 min, written long", inputs::gradient::left_times[3], &levelTime(1, 2), 0.2, "0.2100",
         true},
        {"0.2 + 0.01 min, 0.0001 short", inputs::gradient::left_times[3], &levelTime(1, 2), 0.2, "0.2099",
         false},
        {"0.2 + 0.01 min, 1e-12 short", inputs::gradient::left_times[3], &levelTime(1, 2), 0.2,
         "0.209999999999", false},
        {"0.05 + 0.01 min", inputs::gradient::left_times[3], &levelTime(1, 2), 0.05, "0.06", true},
        {"59.99 + 0.01 min", inputs::gradient::left_times[3], &levelTime(1, 2), 59.99, "60", true},
        {"4000 min, the top", inputs::gradient::left_times[3], &levelTime(1, 2), 0.2, "4000", true},
        {"above 4000 min", inputs::gradient::left_times[3], &levelTime(1, 2), 0.2, "4000.001", false},
        // Right grid, row 2 (level 5 of an edited program): from the time of level 4 + 0.01 min.
        {"right grid, 0.4 + 0.01 min", inputs::gradient::right_times[1], &levelTime(1, 4), 0.4, "0.41", true},
        {"right grid, 0.4 + 0.01 min, short", inputs::gradient::right_times[1], &levelTime(1, 4), 0.4,
         "0.409", false},
        // High pH: from the low pH + 0.1 (9 of the 141 pH lows 0 to 14 miss it when added in floating
        // point; 2.2 is one of them).
        {"pH 2.2 + 0.1", inputs::criteria::ephhigh, &design_ph_low[1], 2.2, "2.3", true},
        {"pH 2.2 + 0.1, 0.01 short", inputs::criteria::ephhigh, &design_ph_low[1], 2.2, "2.29", false},
        {"pH 1.1 + 0.1", inputs::criteria::ephhigh, &design_ph_low[1], 1.1, "1.2", true},
        {"pH 12 + 0.1, the top", inputs::criteria::ephhigh, &design_ph_low[1], 2.2, "12.1", true},
        // Low pH: up to the high pH - 0.1.
        {"pH 2.3 - 0.1", inputs::criteria::ephlow, &design_ph_high[1], 2.3, "2.2", true},
        {"pH 2.3 - 0.1, 0.01 over", inputs::criteria::ephlow, &design_ph_high[1], 2.3, "2.21", false},
        // Low temperature: up to the high temperature - 5 °C; high: from the low + 5 °C.
        {"10.2 - 5 °C", inputs::criteria::elowtemp, &design_temp_high[1], 10.2, "5.2", true},
        {"10.2 - 5 °C, over", inputs::criteria::elowtemp, &design_temp_high[1], 10.2, "5.21", false},
        {"30.1 + 5 °C", inputs::criteria::ehightemp, &design_temp_low[1], 30.1, "35.1", true},
        // Slow gradient time: from the fast one.
        {"slow = fast gradient time", inputs::criteria::egradslow, &gradient_time_fast[1], 7.3, "7.3", true},
        {"slow below fast", inputs::criteria::egradslow, &gradient_time_fast[1], 7.3, "7.29", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        *c.from = c.from_value;
        design_ph_high[1] = c.row.edit == std::string("ephlow") ? c.from_value : 12;
        design_temp_high[1] = c.row.edit == std::string("elowtemp") ? c.from_value : 55;
        EXPECT_EQ(taken(c.row, QString::fromLatin1(c.text)), c.taken);
    }
}

// Sweeps: every level time 0.01 to 60 min with the next typed 0.01 min later, and every
// low pH 0 to 14 with the high pH typed 0.1 above it, are taken; 0.001 min or 0.01 pH less is not.
TEST_F(LimitBoundaries, EveryHundredthOfAMinuteAndEveryTenthOfAPhUnitIsTakenOnItsLimit) {
    cs().max_pres_level2[1] = 5;
    for (int k = 1; k <= 6000; ++k) {
        SCOPED_TRACE(hundredths(k).toStdString() + " min");
        levelTime(1, 2) = typed(hundredths(k));
        ASSERT_TRUE(taken(inputs::gradient::left_times[3], hundredths(k + 1)));
        ASSERT_FALSE(
            taken(inputs::gradient::left_times[3], QString::number((k + 1) / 100.0 - 0.001, 'f', 3)));
    }
    library_buffer_step = 0.1;
    library_buffer_high = 14;
    for (int k = 0; k <= 140; ++k) {
        SCOPED_TRACE("pH " + tenths(k).toStdString());
        design_ph_low[1] = typed(tenths(k));
        ASSERT_TRUE(taken(inputs::criteria::ephhigh, tenths(k + 1)));
        ASSERT_FALSE(taken(inputs::criteria::ephhigh, QString::number((k + 1) / 10.0 - 0.01, 'f', 2)));
    }
}

// The arrow rules: a time moves by one step when it keeps two steps to its neighbour, the limit
// included. Expected times worked out by hand (step 1 = 0.1 min unless said).
TEST_F(LimitBoundaries, ArrowsStepOntoTheirLimits) {
    struct Case {
        const char* what;
        int level, direction, step;
        std::vector<double> times; // levels 1.., the last one the run end
        double expect;             // the arrow's level time afterwards
    };
    const Case cases[] = {
        {"up: 0.4 below 0.6", 1, +1, 1, {0.4, 0.6, 0}, 0.5},
        {"up: 1.0 below 1.2", 1, +1, 1, {1.0, 1.2, 0}, 1.1},
        {"up: 0.41 counts as 0.4", 1, +1, 1, {0.41, 0.6, 0}, 0.5},
        {"up: 0.5 below 0.6, no room", 1, +1, 1, {0.5, 0.6, 0}, 0.5},
        {"up: level 2 between 0.2 and 0.6", 2, +1, 1, {0.2, 0.4, 0.6, 0}, 0.5},
        {"up: step 2, 0.4 below 0.8", 1, +1, 2, {0.4, 0.8, 0}, 0.6},
        {"up: step 2, 1.96 counts as 2.0", 1, +1, 2, {1.96, 2.5, 0}, 2.2},
        {"up: step 2, 2.2 below 2.5, no room", 1, +1, 2, {2.2, 2.5, 0}, 2.2},
        {"down: level 3, 0.6 above 0.4", 3, -1, 1, {0.1, 0.4, 0.6, 0.9, 0}, 0.5},
        {"down: level 3, 0.59 counts as 0.6", 3, -1, 1, {0.1, 0.4, 0.59, 0.9, 0}, 0.5},
        {"down: level 3, 0.5 above 0.4, no room", 3, -1, 1, {0.1, 0.4, 0.5, 0.9, 0}, 0.5},
        {"down: level 2 compares unrounded, 0.6 above 0.4", 2, -1, 1, {0.4, 0.6, 0.9, 0}, 0.5},
        {"down: level 2, 0.59 above 0.4, no room", 2, -1, 1, {0.4, 0.59, 0.9, 0}, 0.59},
        {"down: level 1 from 0.2", 1, -1, 1, {0.2, 0.9, 0}, 0.1},
        {"down: level 1, 0.14 counts as 0.1", 1, -1, 1, {0.14, 0.9, 0}, 0.14},
        {"down: step 3, level 1 from 0.6", 1, -1, 3, {0.6, 1.5, 0}, 0.3},
    };
    cs().method_translate = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gradient_step[1] = c.step;
        cs().max_pres_level2[1] = static_cast<int>(c.times.size());
        for (std::size_t L = 0; L < c.times.size(); ++L)
            levelTime(1, static_cast<int>(L) + 1) = c.times[L];
        if (c.direction > 0)
            inputs::arrows::stepLevelTimeUp(c.level);
        else
            inputs::arrows::stepLevelTimeDown(c.level);
        EXPECT_NEAR(levelTime(1, c.level), c.expect, 1e-12);
    }
    // Every tenth of a minute to 60 min, with its neighbour two steps away.
    gradient_step[1] = 1;
    for (int k = 0; k <= 600; ++k) {
        SCOPED_TRACE(tenths(k).toStdString() + " min");
        cs().max_pres_level2[1] = 4;
        levelTime(1, 1) = typed(tenths(k));
        levelTime(1, 2) = typed(tenths(k + 2));
        inputs::arrows::stepLevelTimeUp(1);
        ASSERT_NEAR(levelTime(1, 1), (k + 1) / 10.0, 1e-12);
        levelTime(1, 3) = typed(tenths(k + 4));
        inputs::arrows::stepLevelTimeDown(3);
        ASSERT_NEAR(levelTime(1, 3), (k + 3) / 10.0, 1e-12);
    }
}

// The pH arrows stop 0.2 beyond the library's pH runs, limits included and not passed. (The room of the
// start-%B nudge, 1 point on a first step of 2.2 − 1.2 %B, is the translation's: see its engine test.)
TEST_F(LimitBoundaries, PhArrowsStopOnTheirLimits) {
    struct Case {
        double low_run, high_run, ph;
        int direction;
        double expect;
    };
    const Case cases[] = {
        {4.0, 2.1, 2.2, +1, 2.3}, // up to 2.1 + 0.2
        {4.0, 2.1, 2.3, +1, 2.3}, // on it: no further
        {2.3, 5.0, 2.2, -1, 2.1}, // down to 2.3 - 0.2
        {2.3, 5.0, 2.1, -1, 2.1},
    };
    cs().slv_aa_runs[1] = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ph) + (c.direction > 0 ? " up" : " down"));
        library_condition_values_1[1][1] = c.low_run;
        library_condition_values_1[1][2] = c.high_run;
        cs().ph_level[1][1] = c.ph;
        inputs::arrows::stepPh(c.direction);
        EXPECT_NEAR(cs().ph_level[1][1], c.expect, 1e-12);
    }
}

class LimitBoundariesWindow : public InputWindowTest {
protected:
    void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
};

// The user's sequences on a fresh start: a four-level gradient whose level times are typed 0.1, 0.2
// and 0.21 min (the last exactly 0.01 min after the one before), and a three-level gradient at 0.4
// and 0.6 min whose first time is raised by its arrow.
TEST_F(LimitBoundariesWindow, ATimeTypedOnItsLimitAndAnArrowUpToItsLimitAreTaken) {
    startShown();
    typeAndTab(f().elclevels, QStringLiteral("4"));
    for (const auto& [cell, text] :
         {std::pair{f().pramp11, "0.1"}, {f().pramp12, "0.2"}, {f().pramp13, "0.21"}}) {
        SCOPED_TRACE(text);
        typeAndTab(cell, QString::fromLatin1(text));
        EXPECT_TRUE(waits.empty()) << "no ERR";
        EXPECT_EQ(cell->text(), QString::fromLatin1(text));
    }
    EXPECT_DOUBLE_EQ(levelTime(1, 3), 0.21);

    typeAndTab(f().elclevels, QStringLiteral("3"));
    typeAndTab(f().pramp11, QStringLiteral("0.4"));
    typeAndTab(f().pramp12, QStringLiteral("0.6"));
    ASSERT_TRUE(waits.empty());
    click(f().itgup2);
    EXPECT_EQ(f().pramp11->text(), "0.5");
    click(f().itgup2);
    EXPECT_EQ(f().pramp11->text(), "0.5") << "0.5 is closer than two steps to 0.6";
}

} // namespace
