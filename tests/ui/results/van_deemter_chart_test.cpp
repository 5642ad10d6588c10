// The van Deemter charts: with the empty tables the program has (captions, axes and the operating
// point only) and with filled ones (curve, optimum line and its label), on the velocity and the flow
// axis; the captions by column set-up; the second column's guards; skipped plate numbers.
#include "result_fixture.h"

#include "results/van_deemter_chart.h"
#include "results/van_deemter_tables.h"
#include "toolkit/chart.h"
#include "toolkit/label.h"
#include "toolkit/scrollbar.h"

#include <cmath>
#include <numbers>

using namespace engine;
namespace vd = results::van_deemter;

namespace {

class VanDeemterTest : public ResultTest {
protected:
    void SetUp() override {
        ResultTest::SetUp();
        vd::clear_tables();
        common_stuff& cs = *engine_state;
        results::van_deemter_flow_axis = false;
        results::van_deemter_compound_2 = 1;
        results::van_deemter_compound_3 = 1;
        plot_compound.fill(1);
        // First column: 150 x 4.6 mm, translated to 3.0 mm of 2.7 µm particles, 1 mL/min.
        cs.lengths[1] = 150;
        cs.u[1] = 4.6;
        cs.u[54] = 3.0;
        cs.df[1] = 5;
        cs.df[54] = 2.7;
        cs.gas[1] = 1;
        method_table->regulation_mode[1] = 2;
        set_compounds(1, {{300, 6, 40.4}, {400, 6, 50}});
        cs.comp_name[1][1] = "uracil";
        cs.comp_name[1][2] = "phenol";
        cs.plate_comp[1][1] = 10000;
        original_caption[1] = "  Original 150 x 4.6  ";
        // Second column: 30 m, 30 cm/s.
        cs.lengths[2] = 30;
        cs.gas[2] = 1;
        cs.linear_initial[2] = 30;
        method_table->regulation_mode[2] = 1;
        set_compounds(2, {{600, 3, 120}, {700, 3, 130}});
        cs.comp_name[2][1] = "decane";
        cs.comp_name[2][2] = "undecane";
        cs.plate_comp[2][1] = 100000;
        cs.final_tmf[2][1] = 60;
    }
    void TearDown() override {
        vd::clear_tables();
        ResultTest::TearDown();
    }

    static toolkit::ChartSeries& series(toolkit::Chart& chart, const char* name) {
        return *chart.series(QString::fromLatin1(name));
    }

    // Plate height H = 10 + 20 / v + 2 v µm over the first column's velocity grid (plates per metre
    // 10^6 / H), minimum near step 171.
    static double first_height_um(int step) {
        const double v = step * (5 / 2.7) / 100;
        return 10 + 20 / v + 2 * v;
    }
    static void fill_first_column(int compound) {
        for (int j = 1; j <= 800; ++j)
            vd::set_plate_number(1, 1, compound, j, 1e6 / first_height_um(j));
        vd::set_step_range(1, 1, 1, 800);
        vd::set_optimum(1, 1, compound, 171, first_height_um(171) * 1e-6);
    }
    // Plate height 0.2 + 5 / j + 0.002 j mm at steps 10..80 (cm/s) of a 30 m column, minimum 0.4 mm at 50.
    static void fill_second_column(int gas, int compound) {
        for (int j = 10; j <= 80; ++j) {
            vd::set_plate_number(2, gas, compound, j, 1000 * 30 / (0.2 + 5.0 / j + 0.002 * j));
            vd::set_outlet_flow(2, gas, compound, j, 0.05 * j);
        }
        vd::set_step_range(2, gas, 10, 80);
        vd::set_optimum(2, gas, compound, 50, 0.4e-3);
    }
};

} // namespace

TEST_F(VanDeemterTest, FirstColumnWithEmptyTablesShowsCaptionsAndTheOperatingPoint) {
    Ui::TForm1& f = make_window();
    engine_state->gas[1] = 2; // any gas: the chart reads gas 1 and leaves it
    plot_compound[2] = 0;
    results::chrom_chart2(*window);
    toolkit::Chart& chart = *f.Chart2;
    EXPECT_EQ(series(chart, "LineSeries1").count(), 0);
    EXPECT_EQ(series(chart, "Series7").count(), 0);
    EXPECT_EQ(series(chart, "PointSeries1").count(), 0);
    for (toolkit::ChartAxis* axis : {&chart.bottomAxis(), &chart.rightAxis(), &chart.leftAxis()}) {
        EXPECT_EQ(axis->minimum(), 0);
        EXPECT_EQ(axis->maximum(), 0);
    }
    const toolkit::ChartSeries& operating = series(chart, "Series8");
    ASSERT_EQ(operating.count(), 2);
    EXPECT_DOUBLE_EQ(operating.x(0), 3.93); // 1 mL/min in 3.0 mm
    EXPECT_DOUBLE_EQ(operating.x(1), 3.93);
    EXPECT_EQ(f.lplates->caption(), "10000 Theoritical Plates");
    EXPECT_EQ(f.Lvandeemter->caption(), "van Deemter Plot   -   uracil");
    EXPECT_EQ(f.lchart2column->caption(), "h = 15.000 at  1 ml/min (3.93 mm/sec)");
    EXPECT_EQ(f.Lnumbername->caption(), "Original 150 x 4.6");
    EXPECT_EQ(chart.rightAxis().title(), "HETP (μm)");
    EXPECT_EQ(chart.leftAxis().title(), "HETP (μm)");
    EXPECT_FALSE(chart.rightAxis().visible()); // the left axis shows its scale
    EXPECT_EQ(engine_state->gas[1], 1);
    EXPECT_EQ(translation_source_slot, 1);
    EXPECT_EQ(plot_compound[2], 1);
    EXPECT_EQ(results::chart_max_value, 1.5e14);

    engine_state->gradient[1] = true;
    results::chrom_chart2(*window);
    EXPECT_EQ(f.Lvandeemter->caption(), "Gradient van Deemter Plot   -   uracil");
}

// The plate-height axis runs from 0.9 to 2 times the minimum plate height in µm; a stored minimum
// that is no plate height (not above zero, or endless) leaves it at 0 as the empty tables do.
TEST_F(VanDeemterTest, PlateHeightAxisNeedsAMinimumPlateHeight) {
    Ui::TForm1& f = make_window();
    const struct {
        double hmin_m, low_um, high_um;
    } cases[] = {{1e-5, 9, 20}, {-1e-5, 0, 0}, {INFINITY, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hmin_m);
        vd::set_optimum(1, 1, 1, 171, c.hmin_m);
        results::chrom_chart2(*window);
        for (toolkit::ChartAxis* axis : {&f.Chart2->rightAxis(), &f.Chart2->leftAxis()}) {
            EXPECT_NEAR(axis->minimum(), c.low_um, 1e-9);
            EXPECT_NEAR(axis->maximum(), c.high_um, 1e-9);
        }
        // Only a real minimum is marked by the optimum's line and label.
        EXPECT_EQ(series(*f.Chart2, "Series7").count(), c.high_um > 0 ? 2 : 0);
        EXPECT_EQ(series(*f.Chart2, "PointSeries1").count(), c.high_um > 0 ? 1 : 0);
    }
}

TEST_F(VanDeemterTest, FirstColumnCurveOptimumAndAxes) {
    Ui::TForm1& f = make_window();
    fill_first_column(1);
    const double step = 5 / 2.7;
    const double hmin_um = first_height_um(171);
    struct Case {
        bool flow_axis;
        double x_of_step_1;
        double bottom_min, bottom_max, operating_x;
    };
    // Flow of a velocity in the 4.6 mm column: v x pi x 2.3^2 x 0.6 x 0.06.
    const double flow_per_velocity = std::numbers::pi * 2.3 * 2.3 * 0.036;
    const Case cases[] = {
        {false, step / 100, step / 100, 8 * step, 3.93},
        {true, flow_per_velocity * step / 100, flow_per_velocity * 0.015 * step, flow_per_velocity * 8 * step,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flow_axis ? "flow axis" : "velocity axis");
        results::van_deemter_flow_axis = c.flow_axis;
        results::chrom_chart2(*window);
        toolkit::Chart& chart = *f.Chart2;
        // The ranges below are the ones shown: the chart, once drawn, does not fit them to its points.
        chart.refresh();
        const toolkit::ChartSeries& curve = series(chart, "LineSeries1");
        ASSERT_EQ(curve.count(), 800);
        EXPECT_NEAR(curve.x(0), c.x_of_step_1, 1e-12);
        EXPECT_NEAR(curve.y(170), hmin_um, 1e-9);
        EXPECT_NEAR(chart.bottomAxis().minimum(), c.bottom_min, 1e-12);
        EXPECT_NEAR(chart.bottomAxis().maximum(), c.bottom_max, 1e-12);
        EXPECT_NEAR(chart.rightAxis().minimum(), 0.9 * hmin_um, 1e-9);
        EXPECT_NEAR(chart.rightAxis().maximum(), 2 * hmin_um, 1e-9);
        EXPECT_DOUBLE_EQ(chart.leftAxis().maximum(), chart.rightAxis().maximum());
        const toolkit::ChartSeries& optimum = series(chart, "Series7");
        ASSERT_EQ(optimum.count(), 2);
        EXPECT_DOUBLE_EQ(optimum.x(0), curve.x(170));
        EXPECT_NEAR(optimum.y(1), 1.1 * hmin_um, 1e-9);
        const toolkit::ChartSeries& label = series(chart, "PointSeries1");
        ASSERT_EQ(label.count(), 1);
        EXPECT_EQ(label.label(0), "     hmin = 22.649 μm       44 plates/mm    at  3.17 mm/sec");
        // 5 µm particles: the label stands 0.34 / 5 + 0.25 of the axis in.
        const double span = chart.bottomAxis().maximum() - chart.bottomAxis().minimum();
        EXPECT_NEAR(label.x(0), chart.bottomAxis().minimum() + 0.318 * span, 1e-9 * span);
        EXPECT_DOUBLE_EQ(series(chart, "Series8").x(0), c.operating_x);
    }
    // Without a particle size of the first column the label stands a quarter of the axis in.
    engine_state->df[1] = 0;
    results::chrom_chart2(*window);
    toolkit::Chart& chart = *f.Chart2;
    const double span = chart.bottomAxis().maximum() - chart.bottomAxis().minimum();
    ASSERT_EQ(series(chart, "PointSeries1").count(), 1);
    EXPECT_NEAR(series(chart, "PointSeries1").x(0), chart.bottomAxis().minimum() + 0.25 * span, 1e-9 * span);
}

TEST_F(VanDeemterTest, FirstColumnCurveComesFromTheLcPlateModel) {
    // 100 x 3.0 mm of 2.7 µm particles at 40 °C, 95 % efficiency, the compound at k = 3: worked out
    // apart, the plate height is least (3.717 µm, 269 plates/mm) at 3.185 mm/s, step 172 of the grid.
    Ui::TForm1& f = make_window();
    common_stuff& cs = *engine_state;
    cs.lengths[1] = 100;
    cs.u[1] = 3.0;
    cs.df[1] = 2.7;
    method_table->level_temp[1][1] = 40;
    column_efficiency[1] = 95;
    cs.final_k_value[1][1] = 3;
    cs.final_k_value[1][2] = 0.5;
    vd::fill_first_column(1);
    vd::fill_first_column(2);
    EXPECT_EQ(vd::optimum_step(1, 1, 1), 172);
    // The velocity grid of either carrier gas runs from step 1 to step 800.
    for (int gas : {1, 2}) {
        EXPECT_EQ(vd::first_step(1, gas), 1);
        EXPECT_EQ(vd::last_step(1, gas), 800);
    }
    results::chrom_chart2(*window);
    toolkit::Chart& chart = *f.Chart2;
    const toolkit::ChartSeries& curve = series(chart, "LineSeries1");
    ASSERT_EQ(curve.count(), 800);
    EXPECT_NEAR(curve.y(171), 3.717, 5e-4);
    const toolkit::ChartSeries& optimum = series(chart, "Series7");
    ASSERT_EQ(optimum.count(), 2);
    EXPECT_NEAR(optimum.x(0), 3.185, 5e-4);
    EXPECT_EQ(series(chart, "PointSeries1").label(0),
              "     hmin =  3.717 μm      269 plates/mm    at  3.19 mm/sec");
    // The second compound (k = 0.5) has its own curve: its C term is 0.29761 x (0.5 / 2.25) / (3 / 16),
    // which moves the optimum down to sqrt(3.004736 / 0.35272) = 2.919 mm/s, step 158. The second
    // column's (GC) curve stays empty.
    EXPECT_EQ(vd::optimum_step(1, 1, 2), 158);
    EXPECT_EQ(vd::plate_number(2, 1, 1, 100), 0);
    EXPECT_EQ(vd::optimum_step(2, 1, 1), 0);
}

TEST_F(VanDeemterTest, FirstColumnSkipsMissingPlateNumbersAndNamesTheCompoundItDraws) {
    Ui::TForm1& f = make_window();
    fill_first_column(1);
    vd::set_plate_number(1, 1, 1, 10, 0);  // no plate number: no infinite plate height
    vd::set_plate_number(1, 1, 1, 11, -5); // nor a negative one
    engine_state->gas[1] = 2;
    plot_compound[1] = 2; // another compound's entry for gas 1
    results::chrom_chart2(*window);
    const toolkit::ChartSeries& curve = series(*f.Chart2, "LineSeries1");
    EXPECT_EQ(curve.count(), 798);
    for (int i = 0; i < curve.count(); ++i)
        ASSERT_TRUE(std::isfinite(curve.y(i)) && curve.y(i) > 0);
    // The curve, the plate count and the title all belong to compound 1.
    EXPECT_EQ(f.Lvandeemter->caption(), "van Deemter Plot   -   uracil");
    EXPECT_EQ(series(*f.Chart2, "Series7").count(), 2);

    // A column without particle size or diameter draws no velocity grid and no stray numbers.
    engine_state->df[54] = 0;
    engine_state->u[54] = 0;
    engine_state->plate_comp[1][1] = 0;
    results::chrom_chart2(*window);
    EXPECT_EQ(curve.count(), 0);
    EXPECT_EQ(f.lchart2column->caption(), "h =     - at  1 ml/min (0 mm/sec)");
}

TEST_F(VanDeemterTest, CaptionsFollowTheColumnSetUp) {
    struct Case {
        bool gcxgc, dual, translate;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {false, false, true, "h = 15.000 at  1 ml/min (3.93 mm/sec)",
         "               h = 0.300   Constant Pressure - water at 120°C"},
        {true, true, true, "1st Dimension    h = 15.000   Constant Flow - water at 40°C",
         "2nd Dimension  h = 0.300   Constant Pressure - water at 120°C"},
        {false, true, true, "Current Method    h = 15.000   Constant Flow - water at 40°C",
         "Translation      h = 0.300   Constant Pressure - water at 120°C"},
        {false, true, false, "Column 1    h = 15.000   Constant Flow - water at 40°C",
         "Column 2      h = 0.300   Constant Pressure - water at 120°C"},
    };
    Ui::TForm1& f = make_window();
    fill_second_column(1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        common_stuff& cs = *engine_state;
        cs.gcxgc = c.gcxgc;
        cs.dual_column = c.dual;
        cs.method_translate = c.translate;
        column_slot = 1;
        results::chrom_chart2(*window);
        results::chrom_chart3(*window);
        EXPECT_EQ(f.lchart2column->caption(), c.first);
        EXPECT_EQ(f.lchart3column->caption(), c.second);
        EXPECT_EQ(column_slot, 2);
        EXPECT_EQ(translation_source_slot, 2);
    }
}

TEST_F(VanDeemterTest, SecondColumnCurveLinesAndLabels) {
    Ui::TForm1& f = make_window();
    fill_second_column(1, 1);
    vd::set_plate_number(2, 1, 1, 20, 0); // no plate number: no point, no division by zero
    // One column set-up: the chart shows the first chart's compound and names it, not the second
    // column's pick.
    results::van_deemter_compound_3 = 2;
    results::chrom_chart3(*window);
    toolkit::Chart& chart = *f.Chart3;
    const toolkit::ChartSeries& curve = series(chart, "LineSeries5");
    ASSERT_EQ(curve.count(), 70);
    EXPECT_EQ(curve.kind(), toolkit::SeriesKind::Line) << "a curve, not dots";
    EXPECT_EQ(series(chart, "LineSeries6").kind(), toolkit::SeriesKind::Line);
    EXPECT_EQ(series(chart, "LineSeries6").count(), 0);
    EXPECT_DOUBLE_EQ(curve.x(0), 10);
    EXPECT_NEAR(curve.y(39), 0.4, 1e-12); // step 50
    const double rmin = 0.4 / 1.3;
    EXPECT_NEAR(chart.rightAxis().minimum(), rmin, 1e-12);
    EXPECT_NEAR(chart.rightAxis().maximum(), 1.54, 1e-12);
    EXPECT_DOUBLE_EQ(chart.bottomAxis().minimum(), 10);
    EXPECT_DOUBLE_EQ(chart.bottomAxis().maximum(), 80);
    const toolkit::ChartSeries& set_velocity = series(chart, "LineSeries7");
    ASSERT_EQ(set_velocity.count(), 2);
    EXPECT_DOUBLE_EQ(set_velocity.x(0), 30);
    EXPECT_NEAR(set_velocity.y(1), 2300 * (rmin + 0.1 * (1.54 - rmin)), 1e-9);
    const toolkit::ChartSeries& optimum = series(chart, "LineSeries8");
    ASSERT_EQ(optimum.count(), 2);
    EXPECT_DOUBLE_EQ(optimum.x(1), 50);
    EXPECT_DOUBLE_EQ(optimum.y(1), 455);
    EXPECT_EQ(series(chart, "PointSeries4").label(0),
              "              hmin = 0.400 mm     2500 plates/m    at  50 cm/sec");
    // The label stands a quarter across (10 + 70 / 4) and a fifth up the plate-height axis.
    EXPECT_DOUBLE_EQ(series(chart, "PointSeries4").x(0), 27.5);
    EXPECT_NEAR(series(chart, "PointSeries4").y(0), rmin + 0.2 * (1.54 - rmin), 1e-12);
    EXPECT_EQ(f.lplates2->caption(), "100000 Theoritical Plates  ( 3333 plates/m ) at 50/30 cm/sec");
    EXPECT_EQ(f.lnumbername2->caption(), "Peak # 1   decane");
    EXPECT_EQ(chart.rightAxis().title(), "mm");
    EXPECT_EQ(results::chart_max_value, 1.4);
    // The hidden left axis keeps the range that places the two lines.
    EXPECT_FALSE(chart.leftAxis().visible());
    EXPECT_EQ(chart.leftAxis().minimum(), 342.3337109375);
    EXPECT_EQ(chart.leftAxis().maximum(), 927.5);

    // A compound without a hold-up time and without a plate number: the velocity and the plate height
    // read "-", not the result of a division by zero.
    engine_state->final_tmf[2][1] = 0;
    engine_state->plate_comp[2][1] = 0;
    results::chrom_chart3(*window);
    EXPECT_EQ(f.lplates2->caption().toStdString(), "0 Theoritical Plates  ( 0 plates/m ) at -/30 cm/sec");
    EXPECT_TRUE(f.lchart3column->caption().startsWith("               h =     -"))
        << f.lchart3column->caption().toStdString();
    engine_state->final_tmf[2][1] = 60;
    engine_state->plate_comp[2][1] = 100000;

    // Without a plate number at the optimum step there is no optimum to mark.
    vd::set_plate_number(2, 1, 1, 50, 0);
    results::chrom_chart3(*window);
    EXPECT_EQ(series(chart, "LineSeries8").count(), 0);
    EXPECT_EQ(series(chart, "PointSeries4").count(), 0);
    vd::set_plate_number(2, 1, 1, 50, 1000 * 30 / 0.4);

    // Flow axis: from the flow of the step after the first to that of the step before the last.
    results::van_deemter_flow_axis = true;
    results::chrom_chart3(*window);
    EXPECT_DOUBLE_EQ(chart.bottomAxis().minimum(), 0.05 * 11);
    EXPECT_DOUBLE_EQ(chart.bottomAxis().maximum(), 0.05 * 79);
    EXPECT_DOUBLE_EQ(curve.x(0), 0.05 * 10);

    // A second carrier gas draws into its own series; gases 3 and 4 have no tables.
    results::van_deemter_flow_axis = false;
    fill_second_column(2, 1);
    engine_state->gas[2] = 2;
    results::chrom_chart3(*window);
    EXPECT_EQ(series(chart, "LineSeries6").count(), 71);
    EXPECT_EQ(curve.count(), 0);
    EXPECT_EQ(plot_compound[2], 1);
    engine_state->gas[2] = 3;
    results::chrom_chart3(*window);
    EXPECT_EQ(series(chart, "LineSeries6").count(), 0);
    // No plate height to chart: the side axis keeps its wide start range, from just below zero.
    EXPECT_EQ(chart.rightAxis().minimum(), -0.001);
    EXPECT_EQ(chart.rightAxis().maximum(), 100000);
    EXPECT_EQ(f.lnumbername2->caption(), "Peak # 1   decane");
}

TEST_F(VanDeemterTest, SecondColumnGuards) {
    struct Case {
        double set_velocity, retention_s, plates_at_optimum;
        bool charted;
    };
    // A 14 m column: 10000 plates is a plate height of exactly 1.4 mm.
    const Case cases[] = {
        {900, 54000, 10000, true}, {900.01, 54000, 10000, false}, {30, 54000.5, 10000, false},
        {30, 600, 10000, true},    {30, 600, 9999, false}, // 1.4 mm plus a little is not charted
    };
    Ui::TForm1& f = make_window();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.set_velocity << " cm/s, " << c.retention_s << " s, "
                                        << c.plates_at_optimum << " plates");
        common_stuff& cs = *engine_state;
        cs.lengths[2] = 14;
        cs.linear_initial[2] = c.set_velocity;
        cs.ret_comp[2][1] = c.retention_s;
        for (int j = 10; j <= 80; ++j)
            vd::set_plate_number(2, 1, 1, j, j == 50 ? c.plates_at_optimum : 5000);
        vd::set_step_range(2, 1, 10, 80);
        f.lplates2->setCaption(QStringLiteral("before"));
        results::chrom_chart3(*window);
        EXPECT_EQ(series(*f.Chart3, "LineSeries5").count() > 0, c.charted);
        EXPECT_EQ(f.lplates2->caption() != "before", c.charted);
    }

    // A second column of no length has no plate height to chart, however many plates its table holds.
    engine_state->lengths[2] = 0;
    engine_state->linear_initial[2] = 30;
    engine_state->ret_comp[2][1] = 600;
    for (int j = 10; j <= 80; ++j)
        vd::set_plate_number(2, 1, 1, j, 10000);
    f.lplates2->setCaption(QStringLiteral("before"));
    results::chrom_chart3(*window);
    EXPECT_EQ(series(*f.Chart3, "LineSeries5").count(), 0);
    EXPECT_EQ(f.lplates2->caption(), "before");

    // The program's empty tables: Chart3 is cleared, its axes set up and only the compound named.
    vd::clear_tables();
    engine_state->ret_comp[2][1] = 600;
    f.lplates2->setCaption(QStringLiteral("before"));
    f.lnumbername2->setCaption(QString());
    results::chrom_chart3(*window);
    for (int i = 0; i < f.Chart3->seriesCount(); ++i)
        EXPECT_EQ(f.Chart3->series(i)->count(), 0);
    EXPECT_EQ(f.lnumbername2->caption(), "Peak # 1   decane");
    EXPECT_EQ(f.lplates2->caption(), "before");
    EXPECT_EQ(results::chart_max_value, 1.4);
}

// The tables hold a plate number for each of the 300 compounds a method may have: the 300th keeps
// its own, a 301st has none.
TEST_F(VanDeemterTest, TablesHoldEveryCompoundOfTheLargestMethod) {
    vd::set_plate_number(1, 1, 300, 10, 1234);
    vd::set_plate_number(2, 2, 300, 20, 4321);
    vd::set_plate_number(1, 1, 301, 10, 999);
    EXPECT_EQ(vd::plate_number(1, 1, 300, 10), 1234);
    EXPECT_EQ(vd::plate_number(2, 2, 300, 20), 4321);
    EXPECT_EQ(vd::plate_number(1, 1, 301, 10), 0);

    // Cleared, the tables hold nothing: no plate number, flow, step range or optimum is left.
    vd::set_outlet_flow(2, 1, 7, 30, 1.5);
    vd::set_step_range(2, 1, 10, 80);
    vd::set_optimum(2, 1, 7, 40, 2e-6);
    vd::clear_tables();
    EXPECT_EQ(vd::plate_number(1, 1, 300, 10), 0);
    EXPECT_EQ(vd::outlet_flow(2, 1, 7, 30), 0);
    EXPECT_EQ(vd::first_step(2, 1), 0);
    EXPECT_EQ(vd::last_step(2, 1), 0);
    EXPECT_EQ(vd::optimum_step(2, 1, 7), 0);
    EXPECT_EQ(vd::minimum_plate_height(2, 1, 7), 0);
}

// The first column's curve steps its velocity by 5 mm/s over the translation's particle size (µm); a
// translation with no particle size, or a negative one, has no velocity grid and so no curve.
TEST_F(VanDeemterTest, FirstColumnHasNoCurveWithoutAParticleSizeOfTheTranslation) {
    common_stuff& cs = *engine_state;
    cs.comp_no[1] = 1;
    cs.df[1] = 2.7;
    method_table->level_temp[1][1] = 40;
    column_efficiency[1] = 95;
    cs.final_k_value[1][1] = 3;
    for (double particle : {0.0, -2.7, std::nan("")}) {
        SCOPED_TRACE(particle);
        vd::clear_tables();
        cs.df[54] = particle;
        vd::fill_first_column(1);
        EXPECT_EQ(vd::optimum_step(1, 1, 1), 0);
        for (int j : {1, 100, 400, 800})
            EXPECT_EQ(vd::plate_number(1, 1, 1, j), 0) << "step " << j;
    }
}

// Outlet flows are kept for steps 0 to 803 of compounds 1 to 300: a step or a compound beyond them is
// not stored, and above all not into the neighbouring compound's or gas's table.
TEST_F(VanDeemterTest, AFlowBeyondTheTablesIsNotStored) {
    vd::set_outlet_flow(2, 1, 2, 0, 1.5);
    vd::set_outlet_flow(2, 1, 1, 804, 9.9); // one step past compound 1's last
    vd::set_outlet_flow(2, 1, 2, -1, 9.9);  // one step before compound 2's first
    vd::set_outlet_flow(2, 1, 301, 0, 9.9); // one compound past the last of gas 1
    EXPECT_EQ(vd::outlet_flow(2, 1, 2, 0), 1.5);
    EXPECT_EQ(vd::outlet_flow(2, 1, 1, 803), 0);
    EXPECT_EQ(vd::outlet_flow(2, 2, 1, 0), 0);
}

// The tables hold run slots 1 and 2 with gases 1 and 2: a third gas or a gas 0 is not stored, and
// above all not into the next run slot's or gas's entries.
TEST_F(VanDeemterTest, ARunSlotOrGasBeyondTheTablesIsNotStored) {
    vd::set_step_range(2, 1, 10, 80);
    vd::set_optimum(2, 1, 1, 50, 0.4e-3);
    vd::set_step_range(1, 2, 20, 70);
    vd::set_optimum(1, 2, 1, 40, 0.5e-3);
    const struct { int run_slot, gas; } beyond[] = {{1, 3}, {2, 0}};
    for (const auto& b : beyond) {
        SCOPED_TRACE(testing::Message() << "run " << b.run_slot << ", gas " << b.gas);
        vd::set_step_range(b.run_slot, b.gas, 1, 5);
        vd::set_optimum(b.run_slot, b.gas, 1, 3, 9.9);
        EXPECT_EQ(vd::first_step(b.run_slot, b.gas), 0);
        EXPECT_EQ(vd::optimum_step(b.run_slot, b.gas, 1), 0);
    }
    EXPECT_EQ(vd::first_step(2, 1), 10);
    EXPECT_EQ(vd::last_step(2, 1), 80);
    EXPECT_EQ(vd::optimum_step(2, 1, 1), 50);
    EXPECT_EQ(vd::minimum_plate_height(2, 1, 1), 0.4e-3);
    EXPECT_EQ(vd::first_step(1, 2), 20);
    EXPECT_EQ(vd::last_step(1, 2), 70);
    EXPECT_EQ(vd::optimum_step(1, 2, 1), 40);
    EXPECT_EQ(vd::minimum_plate_height(1, 2, 1), 0.5e-3);
}

// Plate numbers stand at steps 0..802: one past compound 1's last step or one before compound 2's
// first is not stored, and the neighbouring compound's first plate number stays as it was.
TEST_F(VanDeemterTest, APlateNumberBeyondTheTablesIsNotStored) {
    vd::set_plate_number(1, 1, 2, 0, 1500);
    vd::set_plate_number(1, 1, 2, 802, 1700);
    vd::set_plate_number(1, 1, 1, 803, 9.9); // one step past compound 1's last
    vd::set_plate_number(1, 1, 2, -1, 9.9);  // one step before compound 2's first
    EXPECT_EQ(vd::plate_number(1, 1, 2, 0), 1500);
    EXPECT_EQ(vd::plate_number(1, 1, 2, 802), 1700);
    EXPECT_EQ(vd::plate_number(1, 1, 1, 803), 0);
    EXPECT_EQ(vd::plate_number(1, 1, 3, 0), 0);
}
