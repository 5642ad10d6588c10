// The refresh of the third oven grid, the translation figures, the flow-calculator figures and the
// second column's looks: hold forms, injection-volume floor and rounding, speed gain (a translated
// gradient of one level included), the cleared figures of measured runs, each refresh run twice.
#include "refresh_fixture.h"

#include "lc/translation_indicators.h"
#include "toolkit/panel.h"

namespace {

// One first-hold case of the third grid: the level count of slot 3, the hold in seconds, the text
// of hold31 before the refresh and the text it must show after.
struct ThirdHoldRow {
    int levels;
    double hold_s;
    const char* before;
    const char* shown;
};
// Holds are shown in minutes, right-aligned, with a trailing blank: 45 s gives "0.75 ", 90 s gives
// " 1.5 " and 900 s gives "  15 ". A zero hold leaves an empty cell empty with one level. It turns
// a filled cell into "0 " with three levels and into "0.00 " with one.
constexpr ThirdHoldRow third_hold_rows[] = {
    {1, 45, "", "0.75 "}, {1, 90, "", " 1.5 "}, {1, 900, "", "  15 "},
    {1, 0, "", ""},       {3, 0, "x", "0 "},    {1, 0, "x", "0.00 "},
};

TEST_F(RefreshTest, ThirdGridFirstHold) {
    // The content is moved off its top, because the next test shows that the grid changes nothing
    // while pback's top is 0.
    f().pback->setTop(-10);
    for (const auto& r : third_hold_rows) {
        SCOPED_TRACE(testing::Message() << r.levels << " levels, " << r.hold_s << " s, '" << r.before << "'");
        cs().max_level2[3] = r.levels;
        mt().level_hold[3][1] = r.hold_s;
        put(f().hold31, r.before);
        twice(refresh_third_oven_grid);
        EXPECT_EQ(text(f().hold31), r.shown);
    }
}

// The third grid's cells are written only where the matching first-grid cell is filled. temp32 and
// hold32 follow temp12 and hold12, but ramp35 and Temp31 are written here without any first-grid
// cell being filled.
TEST_F(RefreshTest, ThirdGridCellsFollowTheFirstGrid) {
    mt().level_temp[3][1] = 60;
    mt().level_temp[3][2] = 120;
    mt().level_hold[3][2] = 120;
    mt().level_ramp[3][5] = 7;
    put(f().temp12, "");
    put(f().hold12, "");
    put(f().temp32, "kept");
    put(f().hold32, "emptied");
    put(f().ramp35, "x");
    f().pback->setTop(0);
    twice(refresh_third_oven_grid);
    EXPECT_EQ(text(f().hold32), "emptied") << "no change while the content stands at its top";

    // A top of -1 is already enough for the refresh to write the cells.
    f().pback->setTop(-1);
    twice(refresh_third_oven_grid);
    EXPECT_EQ(text(f().Temp31), "60 ");
    EXPECT_EQ(text(f().temp32), "kept");
    EXPECT_EQ(text(f().hold32), "");
    EXPECT_EQ(text(f().ramp35), "7") << "the last cells have no trailing blank";
    // With temp12 and hold12 filled, temp32 shows 120 and hold32 shows the 120 s hold as "2 "
    // minutes.
    put(f().temp12, "1");
    put(f().hold12, "1");
    twice(refresh_third_oven_grid);
    EXPECT_EQ(text(f().temp32), "120 ");
    EXPECT_EQ(text(f().hold32), "2 ");
}

// One injection case: the translated column's diameter, the volume set, the volume expected to be
// stored back and the text shown.
struct InjectionRow {
    double diameter, volume;
    double stored;
    const char* shown;
};
// Whole µL from 10 µL on, 0.1 µL below, 0.01 µL from 0.1 µL down.
constexpr InjectionRow injection_rows[] = {
    {2.1, 0.05, 0.1, "0.1"},  {1.0, 0.05, 0.05, "0.05"}, {2.1, 0.96, 0.96, "1"},   {2.1, 2.5, 2.5, "2.5"},
    {2.1, 0.94, 0.94, "0.9"}, {2.1, 0.1, 0.1, "0.1"},    {4.6, 1.39, 1.39, "1.4"}, {4.6, 1.7, 1.7, "1.7"},
    {4.6, 9.94, 9.94, "9.9"}, {4.6, 9.96, 9.96, "10"},   {4.6, 12.4, 12.4, "12"},
};

// Slot 1 is the original and slot 54 the translation. Times of 10 and 4 give a speed of 2.50, and
// resolutions 2.0 and 1.8 give the Rs figure. Peak widths 5 and 4 give the sensitivity. Gauge
// pressures 100 and 150 give the 1.50 change.
class TranslationFiguresTest : public RefreshTest {
protected:
    void SetUp() override {
        RefreshTest::SetUp();
        cs().max_pres_level2[1] = 3;
        cs().max_pres_level2[54] = 3;
        cs().gradient[1] = true;
        mt().level_time[1][2] = 10;
        mt().level_time[54][2] = 4;
        engine::reference_peak = 3;
        engine::critical_pair_rs_shown = 2.0;
        cs().resolution[1][3] = 2.0;
        cs().resolution[54][3] = 1.8;
        cs().width_comp[1][3] = 5;
        cs().width_comp[54][3] = 4;
        cs().gauge_pi[1] = 100;
        cs().gauge_pi[54] = 150;
    }
};

// The stored volume is only raised, never rounded: 0.05 µL is raised to 0.1 at 2.1 mm but kept at
// 1.0 mm. Only the text is rounded: 0.96 gives "1", 0.94 gives "0.9" and 9.96 gives "10".
TEST_F(TranslationFiguresTest, InjectionVolumeFloorAndRounding) {
    for (const auto& r : injection_rows) {
        SCOPED_TRACE(testing::Message() << r.diameter << " mm, " << r.volume << " µL");
        cs().u[54] = r.diameter;
        cs().lc_inj_vol[54] = r.volume;
        twice(refresh_third_oven_grid);
        EXPECT_DOUBLE_EQ(cs().lc_inj_vol[54], r.stored);
        EXPECT_EQ(text(f().einjvol2), r.shown);
    }
}

TEST_F(TranslationFiguresTest, SpeedResolutionAndSensitivityCaption) {
    // Figures are shown with two decimals, padded to six characters: 123.456 gives "123.46" and
    // 45.678 gives " 45.68".
    engine::solvent_usage_original = 123.456; // mL of all injections
    engine::solvent_usage_translated = 45.678;
    twice(refresh_third_oven_grid);
    // 10 / 4 = 2.5, shown as "  2.50". The sensitivity of +25% comes from the widths, 5 / 4 =
    // 1.25.
    EXPECT_EQ(text(f().Speed2), "  2.50");
    EXPECT_EQ(text(f().ecp2), "123.46");
    EXPECT_EQ(text(f().esolventchange), " 45.68");
    EXPECT_EQ(text(f().reschange), "  1.80");
    EXPECT_EQ(text(f().ecriticalpairrs), "  2.00");
    EXPECT_EQ(text(f().snchange), "  1.50");
    // A reference peak 1.25 times as wide in slot 1: the translated peak is higher.
    EXPECT_EQ(text(f().c2trans), "Speed   2.50x         Rs    1.80%         Sensitivity  +  25%");

    // A translated gradient of one level has no ramp: its end time counts 0, and the speed gain has
    // no value.
    cs().max_pres_level2[54] = 1;
    // With one translated level the end time counts 0, so the speed gain is shown as "out of
    // range".
    twice(refresh_third_oven_grid);
    EXPECT_EQ(text(f().Speed2), "out of range");

    // Isocratic: the translated run time is read back from its field.
    cs().gradient[1] = false;
    cs().max_pres_level2[1] = 1;
    engine::isocratic_time = 12;
    put(f().pramp20, "4.8");
    twice(refresh_third_oven_grid);
    EXPECT_EQ(text(f().Speed2), "  2.50");
    put(f().pramp20, "");
    twice(refresh_third_oven_grid);
    EXPECT_EQ(text(f().Speed2), "out of range");
}

// The first refresh sets valid figures. A negative resolution and a zero width then leave both
// texts as they were.
TEST_F(TranslationFiguresTest, FiguresThatCannotBeComputedKeepTheLastOnes) {
    twice(refresh_third_oven_grid);
    cs().resolution[1][3] = -1;
    cs().width_comp[54][3] = 0;
    twice(refresh_third_oven_grid);
    EXPECT_EQ(text(f().reschange), "  1.80");
    EXPECT_EQ(text(f().c2trans), "Speed   2.50x         Rs    1.80%         Sensitivity  +  25%");
}

// Besides emptying the three fields, the refresh resets the stored state: both run times go to 0
// and speed_gain goes to 1.0.
TEST_F(TranslationFiguresTest, MeasuredRunsWithoutAGradientClearTheRunFigures) {
    cs().exp_active = true;
    cs().lib_active = false;
    cs().max_pres_level2[1] = 1; // one level, flagged as gradient
    cs().run_time[1] = 5;
    cs().run_time[54] = 5;
    cs().speed_gain[54] = 3;
    for (toolkit::Edit* e : {f().Runtime1, f().Runtime2, f().Speed2})
        put(e, "1");
    twice(refresh_third_oven_grid);
    for (toolkit::Edit* e : {f().Runtime1, f().Runtime2, f().Speed2})
        EXPECT_EQ(text(e), "");
    EXPECT_EQ(cs().run_time[1], 0);
    EXPECT_EQ(cs().run_time[54], 0);
    EXPECT_EQ(cs().speed_gain[54], 1.0);
}

struct OvenTempRow {
    double temp;
    const char* shown;
};
// Only the negative temperature gets a leading blank: -20 gives " -20".
constexpr OvenTempRow oven_temp_rows[] = {{-20, " -20"}, {5, "5"}, {50, "50"}, {150, "150"}};

// All figures are read from slot 5. Range bounds of 0.85 and 2.5 keep their own decimals, while a
// lower bound of 1 switches both bounds to one decimal.
TEST_F(RefreshTest, FlowCalculatorFigures) {
    cs().optimal_flow_range[5][1] = 0.85;
    cs().optimal_flow_range[5][2] = 2.5;
    cs().injector_temp[5] = 250;
    cs().injector_volume[5] = 0.9;
    cs().injector_flow[5] = 1.234;
    cs().injector_split_time[5][1] = 0.6;
    cs().injector_split_time[5][2] = 0.75;
    for (const auto& r : oven_temp_rows) {
        SCOPED_TRACE(r.temp);
        cs().temp_set[5] = r.temp;
        twice(refresh_third_oven_grid);
        EXPECT_EQ(text(f().tempset5), r.shown);
    }
    EXPECT_EQ(text(f().flowrange), "0.85 to 2.5 mL/min");
    // One decimal from 1 mL/min on.
    cs().optimal_flow_range[5][1] = 1;
    cs().optimal_flow_range[5][2] = 1.74;
    twice(refresh_third_oven_grid);
    EXPECT_EQ(text(f().flowrange), "1.0 to 1.7 mL/min");
    EXPECT_EQ(text(f().injectortemp), "250");
    EXPECT_EQ(text(f().linervolume), "0.90");
    // 1.234 is shown with two decimals padded to six characters. The split times 0.6 and 0.75 are
    // shown with one decimal, so 0.75 gives "0.8".
    EXPECT_EQ(text(f().InletFLow), "  1.23");
    EXPECT_EQ(text(f().Purgetime), "0.6  to  0.8");
}

// With Custom off and no measured run, the three set-point fields lose their frames, shift to -4,1
// and take the computed colours. The flow panel is disabled.
TEST_F(RefreshTest, SecondColumnLooksComputedOrEditable) {
    // The Efficiency goal: the second column's set points are computed.
    cs().custom[1] = false;
    cs().exp_active = false;
    cs().gauge_pi[2] = 10;
    twice(refresh_third_oven_grid);
    for (toolkit::Edit* e : {f().FLow2, f().Linear2, f().Dead2}) {
        SCOPED_TRACE(e->objectName().toStdString());
        EXPECT_FALSE(e->hasFrame());
        EXPECT_EQ(e->left(), -4);
        EXPECT_EQ(e->top(), 1);
        EXPECT_EQ(e->color(), look::computed);
        EXPECT_EQ(e->fontColor(), look::computed_text);
    }
    EXPECT_EQ(f().Inlet2->color(), 15984082);
    EXPECT_FALSE(f().PFlow2->enabled());
    EXPECT_EQ(f().PFlow2->color(), look::computed);
    EXPECT_EQ(f().FPointer2->color(), look::computed);

    // Custom: the user's own set points.
    cs().custom[1] = true;
    twice(refresh_third_oven_grid);
    for (toolkit::Edit* e : {f().FLow2, f().Linear2, f().Dead2}) {
        SCOPED_TRACE(e->objectName().toStdString());
        EXPECT_TRUE(e->hasFrame());
        EXPECT_EQ(e->left(), -1);
        EXPECT_EQ(e->top(), -1);
        EXPECT_EQ(e->color(), look::white);
        EXPECT_EQ(e->fontColor(), look::black);
    }
    EXPECT_TRUE(f().Plinear2->enabled());
    EXPECT_EQ(f().Plinear2->color(), look::white);

    // A negative second-column inlet pressure is red.
    cs().gauge_pi[2] = -1;
    twice(refresh_third_oven_grid);
    EXPECT_EQ(f().Inlet2->fontColor(), look::red);
}

// The second column's length, diameter and film are the system's while it corrects the length, and
// in a GCxGC set-up unless the goal is Custom; otherwise the user types them.
TEST_F(RefreshTest, SecondColumnDimensionsFixedOrEditable) {
    // A dimension is fixed when the length is being corrected, or in GCxGC without Custom.
    // Otherwise the fields are white and the panels are enabled.
    const struct {
        bool correct_length, gcxgc, custom, fixed;
    } rows[] = {{true, false, true, true},
                {false, true, false, true},
                {false, true, true, false},
                {false, false, false, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.correct_length << r.gcxgc << r.custom);
        cs().correct_length = r.correct_length;
        cs().gcxgc = r.gcxgc;
        cs().custom[1] = r.custom;
        // The pointer is shown before each row, so a hidden pointer afterwards comes from the
        // refresh.
        f().Plengthp2->show();
        twice(refresh_third_oven_grid);
        for (toolkit::Edit* e : {f().Length2, f().Diameter2, f().Film2}) {
            SCOPED_TRACE(e->objectName().toStdString());
            EXPECT_EQ(e->color(), r.fixed ? look::computed : look::white);
            EXPECT_EQ(e->fontColor(), r.fixed ? look::computed_text : look::black);
        }
        for (toolkit::Panel* p : {f().Plength2, f().pdiameter2, f().pfilm2}) {
            SCOPED_TRACE(p->objectName().toStdString());
            EXPECT_EQ(p->isEnabled(), !r.fixed);
            EXPECT_EQ(p->color(), r.fixed ? look::computed : look::white);
        }
        EXPECT_EQ(f().Plengthp2->isHidden(), !r.fixed) << "the length pointer goes with a typed length";
    }
}

// ppointer5 goes to the top of the held quantity's panel plus 1: 1 inlet (101), 2 flow (11), 3
// linear velocity (41), 4 hold-up time (71). A value of 0 falls back to the flow position, 11.
TEST_F(RefreshTest, FlowCalculatorPointerStandsBesideTheHeldQuantity) {
    f().pflow5->setTop(10);
    f().plinear5->setTop(40);
    f().pdead5->setTop(70);
    f().pinlet5->setTop(100);
    struct Row {
        int held, top;
    };
    for (const auto& r : {Row{1, 101}, Row{2, 11}, Row{3, 41}, Row{4, 71}, Row{0, 11}}) {
        SCOPED_TRACE(r.held);
        cs().type_regulation[5] = r.held;
        twice(refresh_third_oven_grid);
        EXPECT_EQ(f().ppointer5->top(), r.top);
    }
}

// Of the second column's four regulation pointers only the one beside the held quantity stays:
// 1 inlet pressure, 2 flow, 3 linear velocity, 4 hold-up time.
TEST_F(RefreshTest, SecondColumnKeepsOnlyThePointerOfTheHeldQuantity) {
    // All four pointers are made visible before each refresh, so each expectation checks what the
    // refresh hid.
    for (int held = 1; held <= 4; ++held) {
        SCOPED_TRACE(held);
        cs().type_regulation[2] = held;
        for (QWidget* w :
             std::initializer_list<QWidget*>{f().pIpointer2, f().pfpointer2, f().pLpointer2, f().pdpointeR2})
            w->setVisible(true);
        twice(refresh_third_oven_grid);
        EXPECT_EQ(f().pIpointer2->isHidden(), held != 1);
        EXPECT_EQ(f().pfpointer2->isHidden(), held != 2);
        EXPECT_EQ(f().pLpointer2->isHidden(), held != 3);
        EXPECT_EQ(f().pdpointeR2->isHidden(), held != 4);
    }
}

} // namespace
