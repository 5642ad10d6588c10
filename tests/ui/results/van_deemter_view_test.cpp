// The van Deemter view's controls: the x-axis choice and the labels it writes, the compound pickers
// by elution position, the result chart's scroll, and entering the view from a started window.
#include "../main/main_window_fixture.h"
#include "result_fixture.h"

#include "lc/van_deemter_curve.h"
#include "results/result_chart.h"
#include "results/result_statics.h"
#include "results/van_deemter_view.h"
#include "toolkit/chart.h"
#include "toolkit/combobox.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/radiobutton.h"
#include "toolkit/scrollbar.h"

#include <tuple>

using namespace engine;

namespace {

class VanDeemterViewTest : public ResultTest {
protected:
    void SetUp() override {
        ResultTest::SetUp();
        results::van_deemter_flow_axis = false;
        results::van_deemter_compound_2 = results::van_deemter_compound_3 = 1;
        common_stuff& cs = *engine_state;
        cs.df[54] = 2.7;
        cs.u[1] = cs.u[54] = 3.0;
        // Three compounds eluting in the order 3, 1, 2 in both columns.
        for (int s : {1, 2}) {
            set_compounds(s, {{200, 3, 20}, {300, 3, 30}, {100, 3, 10}});
            cs.comp_name[s][1] = "toluene";
            cs.comp_name[s][2] = "naphthalene";
            cs.comp_name[s][3] = "uracil";
        }
        cs.linear_initial[2] = 30;
    }
};

} // namespace

TEST_F(VanDeemterViewTest, AxisChoiceWritesTheQuantityAndRedrawsTheChartsOfTheSetUp) {
    struct Case {
        int item;
        bool two_columns;
        bool flow_axis;
        const char* text;
        int slot_after;
    };
    const Case cases[] = {
        {1, false, true, "Outlet Flow (ml/min)", 1},
        {0, false, false, "Linear Velocity (mm/sec)", 1},
        {1, true, true, "Outlet Flow (ml/min)", 2}, // the second column's chart is redrawn too
    };
    Ui::TForm1& f = make_window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine_state->dual_column = c.two_columns;
        column_slot = 1;
        f.VanDeemterVelocity->setItemIndex(c.item);
        results::VanDeemterVelocityChange(*window);
        EXPECT_EQ(results::van_deemter_flow_axis, c.flow_axis);
        EXPECT_EQ(f.vvelocity->caption(), c.text);
        EXPECT_EQ(f.lbotunits->caption(), c.text);
        EXPECT_EQ(f.lvelocity2->caption(), c.text);
        EXPECT_EQ(column_slot, c.slot_after);
        EXPECT_EQ(f.Chart2->series(QStringLiteral("Series8"))->count(), 2);
    }
    // No item chosen: nothing changes.
    f.VanDeemterVelocity->setItemIndex(-1);
    results::VanDeemterVelocityChange(*window);
    EXPECT_TRUE(results::van_deemter_flow_axis);
    EXPECT_EQ(f.vvelocity->caption(), "Outlet Flow (ml/min)");
}

TEST_F(VanDeemterViewTest, ScrollBarsPickTheCompoundByElutionPosition) {
    Ui::TForm1& f = make_window();
    column_slot = 1;
    f.ScrollBar2->setMax(3);
    f.ScrollBar2->setPosition(2); // the second to elute: compound 1
    EXPECT_EQ(results::van_deemter_compound_2, 1);
    EXPECT_EQ(f.ehplot->text(), "2");
    EXPECT_EQ(f.Lvandeemter->caption(), "van Deemter Plot   -   toluene");
    f.ScrollBar2->setPosition(1);
    EXPECT_EQ(results::van_deemter_compound_2, 3);
    EXPECT_EQ(f.Lvandeemter->caption(), "van Deemter Plot   -   uracil");

    engine_state->dual_column = true;
    f.ScrollBar3->setMax(3);
    f.ScrollBar3->setPosition(3);
    EXPECT_EQ(results::van_deemter_compound_3, 2);
    EXPECT_EQ(f.lnumbername2->caption(), "Peak # 3   naphthalene");

    // A position past the compounds changes nothing.
    f.ScrollBar2->setMax(10);
    f.ScrollBar2->setPosition(7);
    EXPECT_EQ(results::van_deemter_compound_2, 3);
}

TEST_F(VanDeemterViewTest, ResultChartScrollsOnlyWhenTallerThanItsBar) {
    Ui::TForm1& f = make_window();
    results::chart1_top = 352;
    f.Chart1->setHeight(312); // shorter than the 440-pixel bar plus 28
    f.Chart1->setTop(342);
    f.ScrollBar1->setPosition(5);
    EXPECT_EQ(f.Chart1->top(), 342);

    f.Chart1->setHeight(1200);
    engine_state->comp_no[1] = 3; // bound 7
    f.ScrollBar1->setPosition(1);
    f.ScrollBar1->setPosition(4);
    EXPECT_EQ(f.ScrollBar1->max(), 7);
    // 352 - round((1200 - 352 - 440) x 3 / 7) = 352 - round(174.857)
    EXPECT_EQ(f.Chart1->top(), 177);
}

// The view draws its two charts for a linear velocity up to 900 cm/s, that value included; a faster
// set-up leaves the lower chart hidden and the result chart's drawing stops there.
TEST_F(VanDeemterViewTest, ChartsAreDrawnUpToNineHundredCentimetresPerSecond) {
    Ui::TForm1& f = make_window();
    set_compounds(54, {{200, 3, 20}, {300, 3, 30}, {100, 3, 10}});
    set_levels({5, 35}); // a gradient: an isocratic method draws only the title strip
    vi_translator_mode = true;
    const struct {
        double velocity;
        bool drawn;
    } cases[] = {{30, true}, {900, true}, {900.01, false}, {5000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.velocity);
        engine_state->linear_initial[1] = c.velocity;
        translation_source_slot = 1; // the second column's chart leaves its own slot there
        f.Chart3->setVisible(false);
        f.Probustcpplot->setVisible(true); // as the ruggedness view leaves it
        results::chromatogram(*window);
        EXPECT_TRUE(f.Chart2->visible());
        EXPECT_FALSE(f.Chart1->visible());
        EXPECT_FALSE(f.Probustcpplot->visible());
        EXPECT_EQ(f.Chart3->visible(), c.drawn);
    }

    // Nor is a compound plotted that elutes after 15 hours (54000 s), that time included.
    engine_state->linear_initial[1] = 30;
    const struct {
        double ret_s;
        bool drawn;
    } times[] = {{54000, true}, {54000.5, false}};
    for (const auto& c : times) {
        SCOPED_TRACE(c.ret_s);
        plot_compound[std::clamp(engine_state->gas[1], 1, 4)] = 1;
        engine_state->ret_comp[1][1] = c.ret_s;
        translation_source_slot = 1;
        f.Chart3->setVisible(false);
        results::chromatogram(*window);
        EXPECT_EQ(f.Chart3->visible(), c.drawn);
    }
}

TEST_F(MainWindowTest, VanDeemterViewShowsCompoundOneOfTheMethod) {
    start();
    ASSERT_GT(engine_state->comp_no[1], 1);
    f().ScrollBar2->setPosition(1);
    engine_state->best_eff[1] = true;
    engine_state->fast_run[1] = true;
    f().rvandeem->setChecked(true);
    EXPECT_TRUE(vi_translator_mode);
    // The view plots the column as set up: neither the best-efficiency nor the fast-run goal holds.
    EXPECT_TRUE(engine_state->custom[1]);
    EXPECT_FALSE(engine_state->best_eff[1]);
    EXPECT_FALSE(engine_state->fast_run[1]);
    EXPECT_FALSE(f().SaveBtn->enabled());
    EXPECT_FALSE(f().pcompounds->enabled());
    EXPECT_EQ(f().ScrollBar2->position(), 1);
    EXPECT_EQ(f().ScrollBar2->max(), engine_state->comp_no[1]);
    EXPECT_EQ(results::van_deemter_compound_2, 1);
    EXPECT_EQ(f().Lvandeemter->caption().toStdString(),
              (engine_state->gradient[column_slot] ? "Gradient van Deemter Plot   -   "
                                                   : "van Deemter Plot   -   ") +
                  engine_state->comp_name[1][1].str());
    EXPECT_EQ(f().Chart2->series(QStringLiteral("Series8"))->count(), 2);
    ASSERT_EQ(f().pgraph->height(), 720);
    // The two charts share the 720-pixel graph panel less 172 pixels, 274 each; the velocity choice
    // stands at the foot of the upper one, 20 pixels above its lower edge.
    EXPECT_EQ(f().Chart2->height(), 274);
    EXPECT_EQ(f().Chart3->height(), 274);
    EXPECT_EQ(f().VanDeemterVelocity->top(), 254);
    EXPECT_EQ(f().pvelocity->top(), 254);
    // The first column's curve from the LC plate model, with its optimum line.
    EXPECT_EQ(f().Chart2->series(QStringLiteral("LineSeries1"))->count(), 800);
    EXPECT_EQ(f().Chart2->series(QStringLiteral("Series7"))->count(), 2);

    // Moving the bar to the last compound to elute draws that compound's own curve: its optimum
    // line stands at the optimum of the plate model for its retention factor at elution.
    const int last = engine_state->comp_no[1];
    f().ScrollBar2->setPosition(last);
    const int c = results::van_deemter_compound_2;
    ASSERT_NE(c, 1);
    const double step = 5 / engine_state->df[54];
    const engine::lc_van_deemter_curve model =
        engine::lc_van_deemter(step, engine_state->df[1], engine::method_table->level_temp[1][1],
                               engine::column_efficiency[1], engine_state->final_k_value[1][c]);
    ASSERT_GT(model.optimum_step, 0);
    EXPECT_EQ(f().Chart2->series(QStringLiteral("LineSeries1"))->count(), 800);
    ASSERT_EQ(f().Chart2->series(QStringLiteral("Series7"))->count(), 2);
    EXPECT_DOUBLE_EQ(f().Chart2->series(QStringLiteral("Series7"))->x(0), model.optimum_step * step / 100);

    // Entering again while the view is on does nothing.
    f().Lmethodname->setCaption(QStringLiteral("kept"));
    results::rvandeemClick(*window);
    EXPECT_EQ(f().Lmethodname->caption(), "kept");
}

// The van Deemter view in place of the result chart: the upper chart where the result chart stood,
// 274 pixels high (the 720-pixel graph panel less 172, halved), from 36 down, its velocity choice 20
// pixels above its foot; the compound bar where the result chart's bar stood (right edge of the
// 762-pixel panel, 19 wide: left 743), that bar and the ruggedness bar hidden. With two columns the
// compound bar shrinks to the chart's 274 pixels and the second column's bar stands below it.
// A started window looks at compound 1 for each of the three carrier gases: where compound 1 elutes
// after 15 hours (54000 s), the van Deemter charts are not drawn, whichever gas the column has.
TEST_F(MainWindowTest, AStartedWindowsVanDeemterChartsLookAtCompoundOneForEveryGas) {
    start();
    vi_translator_mode = true;
    engine_state->linear_initial[1] = 30;
    for (const auto& [gas, ret_s, drawn] : {std::tuple{1, 54000.5, false}, std::tuple{2, 54000.5, false},
                                            std::tuple{3, 54000.5, false}, std::tuple{1, 600.0, true}}) {
        SCOPED_TRACE(testing::Message() << "gas " << gas << ", compound 1 at " << ret_s << " s");
        engine_state->gas[1] = gas;
        engine_state->ret_comp[1][1] = ret_s;
        translation_source_slot = 1;
        f().Chart3->setVisible(false);
        results::chromatogram(*window);
        EXPECT_EQ(f().Chart3->visible(), drawn);
    }
}

// Back from the van Deemter view to the chromatogram: the recalculation that follows draws no van
// Deemter chart again, and the compound tab opens again.
TEST_F(MainWindowTest, LeavingTheVanDeemterViewPutsItsChartsAway) {
    start();
    f().rvandeem->setChecked(true);
    ASSERT_TRUE(f().Chart3->isVisibleTo(window.get()));

    f().rchrom->setChecked(true);
    EXPECT_FALSE(vi_translator_mode);
    EXPECT_FALSE(f().Chart2->isVisibleTo(window.get()));
    EXPECT_FALSE(f().Chart3->isVisibleTo(window.get()));
    EXPECT_TRUE(f().pcompounds->enabled());
}

TEST_F(MainWindowTest, VanDeemterViewStandsItsChartsAndBarsInPlace) {
    start();
    f().rvandeem->setChecked(true);
    ASSERT_TRUE(vi_translator_mode);
    struct Case {
        bool two_columns;
        int bar_height;
        bool second_bar;
    };
    for (const Case& c : {Case{false, 440, false}, Case{true, 274, true}}) {
        SCOPED_TRACE(c.two_columns ? "two columns" : "one column");
        engine_state->dual_column = c.two_columns;
        // As the result chart and the ruggedness view leave them.
        f().ScrollBar1->setVisible(true);
        f().ScrollBar4->setVisible(true);
        f().ScrollBar3->setVisible(!c.second_bar);
        f().Probustcpplot->setVisible(true);
        f().Chart2->setHeight(312);
        f().Chart3->setHeight(312);
        f().ScrollBar2->setMax(1);
        f().Chart3->bringToFront();
        window->get_mt(nullptr); // the recalculation after an edit
        EXPECT_FALSE(f().Chart1->visible());
        EXPECT_FALSE(f().Probustcpplot->visible());
        EXPECT_FALSE(f().ScrollBar1->visible());
        EXPECT_FALSE(f().ScrollBar4->visible());
        EXPECT_TRUE(f().Chart2->visible());
        EXPECT_TRUE(f().Chart3->visible());
        EXPECT_EQ(f().Chart2->geometry(), QRect(4, 36, 736, 274));
        EXPECT_EQ(f().Chart3->width(), 736);
        EXPECT_EQ(f().Chart3->height(), 274);
        EXPECT_EQ(f().VanDeemterVelocity->top(), 254);
        EXPECT_EQ(f().pvelocity->top(), 254);
        EXPECT_EQ(f().pvelocity2->pos(), QPoint(4, 254));
        EXPECT_TRUE(f().ScrollBar2->visible());
        EXPECT_EQ(f().ScrollBar2->geometry(), QRect(743, 352, 19, c.bar_height));
        EXPECT_EQ(f().ScrollBar2->max(), engine_state->comp_no[1]);
        EXPECT_EQ(f().ScrollBar3->visible(), c.second_bar);
        EXPECT_EQ(f().ScrollBar3->left(), 743);
        EXPECT_EQ(f().ScrollBar3->max(), engine_state->comp_no[54]);
        // Each bar in front of the charts.
        const QObjectList& z = f().pgraph->children();
        EXPECT_LT(z.indexOf(f().Chart2), z.indexOf(f().ScrollBar2));
        if (c.second_bar) {
            EXPECT_EQ(f().ScrollBar3->top(), 352 + 274);
            EXPECT_EQ(f().ScrollBar3->height(), 274);
            EXPECT_LT(z.indexOf(f().Chart3), z.indexOf(f().ScrollBar3));
        }
    }

    // Back in the result chart neither compound bar is shown.
    vi_translator_mode = false;
    window->get_mt(nullptr);
    EXPECT_FALSE(f().ScrollBar2->visible());
    EXPECT_FALSE(f().ScrollBar3->visible());
}

// Entering the van Deemter view switches off what belongs to the result chart and the method's
// editing: the method choices disabled, the resolution-change note, the shrink button, the oven, the
// label lists hidden, the Compounds and My Library tabs disabled in
// the colour of a tab not available (16101125), saving disabled; the compound bar at the first
// compound out of those of the method, the second column's pick back at compound 1.
TEST_F(MainWindowTest, EnteringTheVanDeemterViewSwitchesOffTheResultChartsControls) {
    start();
    f().lcmt->setEnabled(true);
    f().rlcmt->setEnabled(true);
    f().pcompounds->setEnabled(true);
    f().pmysurmb->setEnabled(true);
    f().SaveBtn->setEnabled(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{f().lreschange, f().lshrink, f().poven, f().Lelutiontemperatures,
                                         f().DisplayChart1, f().llabelpeaks})
        w->setVisible(true);
    f().pcompounds->setColor(255);
    f().pmysurmb->setColor(255);
    f().ScrollBar2->setMax(400);
    f().ScrollBar2->setPosition(5);
    results::van_deemter_compound_3 = 3;

    f().rvandeem->setChecked(true);
    ASSERT_TRUE(vi_translator_mode);
    EXPECT_FALSE(f().lcmt->enabled());
    EXPECT_FALSE(f().rlcmt->enabled());
    EXPECT_FALSE(f().pcompounds->enabled());
    EXPECT_FALSE(f().pmysurmb->enabled());
    EXPECT_FALSE(f().SaveBtn->enabled());
    for (QWidget* w :
         std::initializer_list<QWidget*>{f().lreschange, f().lshrink, f().poven, f().Lelutiontemperatures,
                                         f().DisplayChart1, f().llabelpeaks})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(f().pcompounds->color(), 16101125);
    EXPECT_EQ(f().pmysurmb->color(), 16101125);
    EXPECT_EQ(f().ScrollBar2->position(), 1);
    EXPECT_EQ(f().ScrollBar2->max(), engine_state->comp_no[1]);
    EXPECT_EQ(results::van_deemter_compound_3, 1);
}
