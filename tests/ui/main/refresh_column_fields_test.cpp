// The refresh of the column fields: number forms of dimensions, pressures and hold-up times, the
// change check of the first column, and the input and computed looks, each refresh run twice.
#include "refresh_fixture.h"

#include "toolkit/panel.h"

#include <limits>

namespace {

struct DimensionRow {
    double value;
    const char* length5; // flow-calculator length, m
    const char* two_dec; // third-column and flow-calculator diameters, mm
};
constexpr DimensionRow dimension_rows[] = {
    {0.5, "0.5", "0.50"}, {30, "30.00", "30.00"},       {1, "1.00", "1.00"},    {0.32, "0.32", "0.32"},
    {0.1, "0.1", "0.10"}, {0.0125, "0.0125", "0.0125"}, {0.25, "0.25", "0.25"}, {0.125, "0.125", "0.125"},
};

// Each row writes one value into the flow-calculator length and the third and fifth diameters. The
// two forms round differently: the length keeps a short value as given (0.5 shows "0.5") but pads
// a whole one to "30.00". The diameter form always has at least two decimals ("0.50") and keeps
// the third or fourth when the value has them ("0.125", "0.0125").
TEST_F(RefreshTest, ColumnDimensionForms) {
    for (const auto& r : dimension_rows) {
        SCOPED_TRACE(r.value);
        cs().lengths[5] = r.value;
        cs().u[3] = r.value;
        cs().u[5] = r.value;
        twice(refresh_column_fields);
        EXPECT_EQ(text(f().length5), r.length5);
        EXPECT_EQ(text(f().diameter3), r.two_dec);
        EXPECT_EQ(text(f().Diameter5), r.two_dec);
    }
    // The translated column's phase ratio: 4.6 mm with 5 µm particles.
    cs().u[54] = 4.6;
    cs().df[54] = 5;
    cs().lc_plates[1][1] = 12345.6;
    refresh_column_fields(*window);
    EXPECT_EQ(text(f().PhaseRatio2), "   230");
    EXPECT_EQ(text(f().PhaseRatio1), " 12346");
}

// The flag is raised when the first column's length, diameter or film differs from what the
// previous refresh saw; the start-up has seen no column yet, so the first refresh raises it.
TEST_F(RefreshTest, ColumnChangeIsRaisedOnlyByANewFirstColumn) {
    cs().lengths[1] = 150;
    cs().u[1] = 4.6;
    cs().df[1] = 5;
    refresh_column_fields(*window);
    EXPECT_TRUE(refresh::column_changed) << "the first refresh after start-up";
    EXPECT_EQ(text(f().Length1), "150");
    EXPECT_EQ(text(f().Diameter1), "4.6");

    refresh::column_changed = false;
    refresh_column_fields(*window);
    EXPECT_FALSE(refresh::column_changed) << "the same column";

    // The first refresh with a doubled dimension raises the flag, and a second with the same value
    // leaves it down, so the refresh stores what it compared. Restoring and refreshing again
    // brings the stored values back before the next dimension is tried.
    for (double* dim : {&cs().lengths[1], &cs().u[1], &cs().df[1]}) {
        const double before = *dim;
        *dim = before * 2;
        refresh::column_changed = false;
        refresh_column_fields(*window);
        EXPECT_TRUE(refresh::column_changed);
        refresh::column_changed = false;
        refresh_column_fields(*window);
        EXPECT_FALSE(refresh::column_changed);
        *dim = before;
        refresh_column_fields(*window);
    }

    // A diameter that is no number never compares equal.
    cs().u[1] = std::numeric_limits<double>::quiet_NaN();
    refresh_column_fields(*window);
    refresh::column_changed = false;
    // The refresh at 598 stored the NaN; this one compares NaN with NaN and still raises the flag.
    refresh_column_fields(*window);
    EXPECT_TRUE(refresh::column_changed);
}

// The unit index goes into pres_select_mt, and the back pressure into gauge_pi[1]; inlet1 is the
// text expected in both Inlet1 and Outlet1. Unit 0 rounds to a whole number (123.6 gives "124",
// 123.4 gives "123"); units 1 and 2 show a number other than the stored one.
struct PressureRow {
    int unit;
    double back_pressure;
    const char* inlet1;
};
constexpr PressureRow pressure_rows[] = {
    {0, 123.6, "124"}, {0, 123.4, "123"}, {1, 10, "145"}, {2, 100, "101"}};

TEST_F(RefreshTest, BackPressureAndMaximumInTheChosenUnit) {
    engine::lc_max_pressure = 800;
    for (const auto& r : pressure_rows) {
        SCOPED_TRACE(r.back_pressure);
        cs().pres_select_mt = r.unit;
        cs().gauge_pi[1] = r.back_pressure;
        twice(refresh_column_fields);
        EXPECT_EQ(text(f().Inlet1), r.inlet1);
        EXPECT_EQ(text(f().Outlet1), r.inlet1);
    }
    cs().pres_select_mt = 0;
    refresh_column_fields(*window);
    EXPECT_EQ(text(f().emaxpres), "800");
}

TEST_F(RefreshTest, HoldUpTimesInTheWindowsTimeUnit) {
    for (int s : {1, 2, 3, 5})
        cs().tdf_initial[s] = 1.5;
    // With factor 1, Dead1 and Dead2 show 1.5 × 60 = 90.00, and with factor 60 they show 1.50
    // again. dead3 and Dead5 show 1.50 whatever the factor.
    engine::time_unit_factor = 1; // seconds
    twice(refresh_column_fields);
    EXPECT_EQ(text(f().Dead1), "90.00");
    EXPECT_EQ(text(f().Dead2), "90.00");
    EXPECT_EQ(text(f().dead3), "1.50");
    EXPECT_EQ(text(f().Dead5), "1.50");
    engine::time_unit_factor = 60;
    twice(refresh_column_fields);
    EXPECT_EQ(text(f().Dead1), "1.50");
}

// A negative inlet pressure of the flow calculator turns its field red. With vacuum_inlet the red
// moves to VacGCIP5. Inlet5 is reset to black first, so the second check shows the refresh does
// not paint it red again.
TEST_F(RefreshTest, NegativeFlowCalculatorInletPressureIsRed) {
    cs().gauge_pi[5] = -3;
    twice(refresh_column_fields);
    EXPECT_EQ(f().Inlet5->fontColor(), look::red);

    cs().vacuum_inlet = true;
    f().Inlet5->setFontColor(look::black);
    twice(refresh_column_fields);
    EXPECT_EQ(f().VacGCIP5->fontColor(), look::red);
    EXPECT_EQ(f().Inlet5->fontColor(), look::black);

    cs().gauge_pi[5] = 20;
    cs().vacuum_inlet = false;
    twice(refresh_column_fields);
    EXPECT_EQ(f().Inlet5->fontColor(), look::black);
}

// Before the refresh the fields are frameless at (-4, 1), light blue, with disabled panels. After
// it they are framed at (-1, -1) and white with black text. The flow shows 1.25 as "1.25" and the
// velocity rounds 0.333 to "0.33".
TEST_F(RefreshTest, FirstColumnFieldsTakeTheInputLook) {
    // Start from the computed look: flat, light blue, panels disabled.
    for (toolkit::Edit* e : {f().Flow1, f().Linear1, f().Dead1, f().Inlet1}) {
        e->setFrame(false);
        e->move(-4, 1);
        e->setColor(look::computed);
        e->setFontColor(look::computed_text);
    }
    for (toolkit::Panel* p : {f().pflow1, f().plinear1, f().pdead1, f().plength1})
        p->setEnabled(false);
    cs().flow_initial[1] = 1.25;
    cs().linear_initial[1] = 0.333;
    twice(refresh_column_fields);
    for (toolkit::Edit* e : {f().Flow1, f().Linear1, f().Dead1, f().Inlet1}) {
        SCOPED_TRACE(e->objectName().toStdString());
        EXPECT_TRUE(e->hasFrame());
        EXPECT_EQ(e->left(), -1);
        EXPECT_EQ(e->top(), -1);
    }
    for (toolkit::Edit* e : {f().Flow1, f().Linear1, f().Dead1, f().Length1}) {
        EXPECT_EQ(e->color(), look::white);
        EXPECT_EQ(e->fontColor(), look::black);
    }
    for (toolkit::Panel* p : {f().pflow1, f().plinear1, f().pdead1, f().plength1}) {
        EXPECT_TRUE(p->enabled());
        EXPECT_EQ(p->color(), look::white);
    }
    EXPECT_EQ(text(f().Flow1), "1.25");
    EXPECT_EQ(text(f().Linear1), "0.33");
}

// Under temperature modulation without the Custom goal, the junction pressure copies gauge_pi[2]
// into both fields and takes the computed look with its panel disabled. Checking Custom enables
// the panel and gives the field black text.
TEST_F(RefreshTest, JunctionPressureIsComputedForTemperatureModulation) {
    cs().gauge_pi[2] = 250;
    cs().gcxgc_temperature = true;
    cs().custom[1] = false;
    twice(refresh_column_fields);
    EXPECT_EQ(text(f().ejunction_pressure), "250");
    EXPECT_EQ(text(f().Inlet2), "250");
    EXPECT_EQ(f().ejunction_pressure->color(), look::computed);
    EXPECT_EQ(f().ejunction_pressure->fontColor(), look::computed_text);
    EXPECT_FALSE(f().pjunction_pressure->enabled());

    cs().custom[1] = true;
    twice(refresh_column_fields);
    EXPECT_TRUE(f().pjunction_pressure->enabled());
    EXPECT_EQ(f().ejunction_pressure->fontColor(), look::black);
    EXPECT_NE(f().ejunction_pressure->color(), look::computed);
}

// The refresh makes every input of the first column live, whatever an earlier page greyed: the
// regulation list, the dimension fields, the Atm and Vacuum toggles, the column list (shown, white)
// and the flow, velocity, hold-up and inlet panels.
TEST_F(RefreshTest, EveryInputOfTheFirstColumnIsLiveAfterARefresh) {
    // Qt sets WA_ForceDisabled on a widget disabled by its own setEnabled(false). The check at 723
    // therefore shows that the refresh enables each widget itself, not only through a parent.
    QWidget* const inputs[] = {f().pregulation1, f().plength1, f().pdiameter1, f().pfilm1,
                               f().patm1,        f().pvac1,    f().Panel78,    f().cavailablecolumns,
                               f().pflow1,       f().plinear1, f().pdead1,     f().pinlet1};
    for (QWidget* w : inputs)
        w->setEnabled(false);
    f().pavailablecolumns->hide();
    for (toolkit::Edit* e : {f().Length1, f().Diameter1, f().Film1})
        e->setColor(look::computed);
    f().comboregulation1->setColor(look::computed);
    f().cavailablecolumns->setColor(look::computed);
    twice(refresh_column_fields);
    for (const QWidget* w : inputs)
        EXPECT_FALSE(w->testAttribute(Qt::WA_ForceDisabled)) << w->objectName().toStdString();
    EXPECT_TRUE(f().pavailablecolumns->visible());
    for (const toolkit::Edit* e : {f().Length1, f().Diameter1, f().Film1})
        EXPECT_EQ(e->color(), look::white) << e->objectName().toStdString();
    EXPECT_EQ(f().comboregulation1->color(), look::white);
    EXPECT_EQ(f().cavailablecolumns->color(), look::white);
    for (const toolkit::Panel* p : {f().plength1, f().pdiameter1, f().pfilm1})
        EXPECT_EQ(p->color(), look::white) << p->objectName().toStdString();
}

} // namespace
