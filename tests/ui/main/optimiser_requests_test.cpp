// The method developer's requests on the modeller page with the default method and a design range of
// 10 to 12 min gradients over 0 to 100 %B (21 design points 0.1 min apart): "Solve", "Design Points",
// the slider, the level buttons, "Ruggedness", the busy panel and the hover looks.
#include "main_window_fixture.h"

#include "base/number_format.h"
#include "base/numeric.h"
#include "develop/design_store.h"
#include "develop/trial_simulation.h"
#include "lc/lc_simulation.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/trackbar.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The simulation of the developer's trials: the LC simulation, or a stand-in score per design point
// (the point of the simulated slot's gradient time), recording what the busy panel showed.
struct busy_look {
    bool shown;
    std::string caption;
};
std::function<double(int point)> stand_in_score;
std::vector<busy_look> busy_seen;
Ui::TForm1* watched = nullptr;

void watched_simulation() {
    busy_seen.push_back({watched->pcalculate->visible(), watched->lcalculate->caption().toStdString()});
    if (!stand_in_score) {
        simulate_lc_chromatogram();
        return;
    }
    const int point = round_int((method_table->level_time[column_slot][1] - 10) * 10) + 1;
    cs().min_res1 = stand_in_score(std::clamp(point, 1, 21));
}

} // namespace

class OptimiserTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        using namespace window_state;
        design_points_done = design_point_reload = design_point_busy = trackbar_updating = false;
        for (int s = 1; s <= max_slots; ++s) {
            design_point_adjusted[s] = point_flags{};
            opt_level_done[s] = level_flags{};
            design_point_selected[s] = loaded_opt_level[s] = 0;
            design_points_ready[s] = complex_gradients_done[s] = complex_view[s] = false;
            design_point_count[s] = 0;
        }
        start();
        window->rchromClick(window.get()); // the modeller page
        // A design library run on the method's own column and flow, with gradients of 10 and 12 min.
        library_percent_b_low = 0;
        library_percent_b_high = 100;
        library_length = cs().lengths[1];
        library_diameter = cs().u[1];
        library_flow = method_table->level_flow[1][1];
        library_gradient_time_1 = gradient_time_fast[1] = 10;
        library_gradient_time_2 = gradient_time_slow[1] = 12;
        library_time_factor[1] = 1;
        saved_simulation_ = developer_simulation;
        developer_simulation = watched_simulation;
        watched = &f();
        stand_in_score = nullptr;
        busy_seen.clear();
        developer_trial_count = 0;
    }
    void TearDown() override {
        developer_simulation = saved_simulation_;
        stand_in_score = nullptr;
        MainWindowTest::TearDown();
    }
    void solve() { window->psolveClick(f().psolve); }
    void designPoints() { window->prefineClick(f().prefine); }
    static std::string caption(const toolkit::Label* l) { return l->caption().toStdString(); }

private:
    trial_simulation_fn saved_simulation_ = nullptr;
};

TEST_F(OptimiserTest, SolveWithoutCompoundsComputesNothing) {
    cs().comp_no[1] = 0;
    window_state::design_points_done = true;
    column_slot = 5;
    target_resolution[1] = 2.0;
    undo_count[1] = 3;
    undo_position[1] = 2;
    solve();
    EXPECT_FALSE(window_state::design_points_done);
    EXPECT_EQ(column_slot, 1);
    EXPECT_EQ(active_slot, 1);
    EXPECT_DOUBLE_EQ(solve_settings->required_resolution, 2.0);
    for (const toolkit::Panel* tab : {f().Pconditions, f().ptechniques}) {
        EXPECT_FALSE(tab->enabled());
        EXPECT_EQ(tab->color(), 16101125);
    }
    EXPECT_FALSE(f().Chart1->visible());
    EXPECT_EQ(undo_count[1], 3) << "the history is untouched";
    EXPECT_EQ(undo_position[1], 2);
}

// One compound is enough to solve: the development opens and the method is computed.
TEST_F(OptimiserTest, SolveWithOneCompoundComputesIt) {
    cs().comp_no[1] = 1;
    results_ready = false;
    solve();
    EXPECT_TRUE(results_ready);
    for (const toolkit::Panel* tab : {f().Pconditions, f().ptechniques}) {
        EXPECT_TRUE(tab->enabled());
        EXPECT_EQ(tab->color(), 16481536);
    }
    EXPECT_TRUE(f().Ptopmiddle->visible());
}

// A method loaded after the design points were computed (an Undo, a saved translation, the defaults)
// is a new starting point: "Design Points" is offered again, in its live blue.
TEST_F(OptimiserTest, ALoadedMethodOffersTheDesignPointsAgain) {
    solve();
    designPoints();
    ASSERT_FALSE(f().prefine->enabled());
    // The development of the method on screen, done at another time grid, with its ruggedness.
    window_state::ruggedness_ready[1] = true;
    window_state::start_hold_end_done[1] = true;
    robust_requested[1] = true;
    gradient_step[1] = 3;
    build_input_string();
    window->get_surm(window.get());
    ASSERT_EQ(messages.size(), messages_at_start);
    EXPECT_TRUE(f().prefine->enabled());
    EXPECT_EQ(f().prefine->color(), 14590993);
    EXPECT_FALSE(refine_hover_lock);
    // None of that development belongs to the loaded method; its design points step 0.1 min again.
    EXPECT_FALSE(window_state::design_points_ready[1]);
    EXPECT_FALSE(window_state::ruggedness_ready[1]);
    EXPECT_FALSE(window_state::start_hold_end_done[1]);
    EXPECT_FALSE(robust_requested[1]);
    EXPECT_EQ(gradient_step[1], 1);
}

// The Solve button answers a mouse click on it.
TEST_F(OptimiserTest, TheSolveButtonAnswersAClick) {
    cs().comp_no[1] = 0;
    window_state::design_points_done = true;
    column_slot = 5;
    QTest::mouseClick(f().psolve, Qt::LeftButton, {}, f().psolve->rect().center());
    EXPECT_FALSE(window_state::design_points_done);
    EXPECT_EQ(column_slot, 1);
    EXPECT_FALSE(f().Pconditions->enabled());
}

// A fresh development of slot 1: the earlier design work forgotten and the computed method the
// history's only entry. The translator page records no history: it stays empty.
TEST_F(OptimiserTest, SolveStartsAFreshDevelopment) {
    for (const bool modeller : {true, false}) {
        SCOPED_TRACE(modeller ? "modeller" : "translator");
        if (!modeller) {
            window_state::technique_mode = 10;
            window->ProgramSelectChange(window.get());
        }
        window_state::design_points_ready[1] = true;
        robust_requested[1] = true;
        confine_gradient[1] = true;
        optimiser_result_shown = true;
        for (int i = 1; i <= 3; ++i)
            undo_history[1][i] = "method " + std::to_string(i);
        undo_count[1] = 3;
        undo_position[1] = 3;
        slot_titles[4] = "Earlier run";
        design_space_changed[1] = 0.01;
        results_ready = false;
        cs().ret_comp[1][1] = -1;
        solve();
        EXPECT_TRUE(results_ready);
        EXPECT_GT(cs().ret_comp[1][1], 0) << "computed";
        EXPECT_FALSE(window_state::design_points_ready[1]);
        EXPECT_FALSE(robust_requested[1]);
        EXPECT_FALSE(confine_gradient[1]);
        EXPECT_FALSE(optimiser_result_shown);
        EXPECT_EQ(slot_titles[4], "Untitled");
        EXPECT_DOUBLE_EQ(design_space_changed[1], 1.0);
        EXPECT_TRUE(f().prefine->enabled()) << "Design Points offered again";
        EXPECT_TRUE(f().Pconditions->enabled());
        EXPECT_EQ(f().ptechniques->color(), 16481536);
        EXPECT_TRUE(f().Ptopmiddle->visible());
        if (modeller) {
            EXPECT_EQ(undo_count[1], 1);
            EXPECT_EQ(undo_position[1], 1);
            EXPECT_EQ(undo_history[1][1], scan_text) << "the method just computed";
        } else {
            EXPECT_EQ(undo_count[1], 0);
            EXPECT_EQ(undo_position[1], 0);
        }
    }
}

TEST_F(OptimiserTest, DesignPointsOnTheDefaultMethod) {
    solve();
    designPoints();
    const int n = design_point_count[1];
    ASSERT_EQ(n, 21);
    EXPECT_EQ(f().TrackBar1->min(), 1);
    EXPECT_EQ(f().TrackBar1->max(), n);
    // The slider rests on the first point above the required resolution, else on the best.
    const auto& rs = design_results[1][1];
    int expected = 0;
    for (int i = 1; i <= n && expected == 0; ++i)
        if (rs[i] > target_resolution[1])
            expected = i;
    if (expected == 0)
        for (int i = 1; i <= n; ++i)
            if (expected == 0 || rs[i] > rs[expected])
                expected = i;
    const int p = f().TrackBar1->position();
    EXPECT_EQ(p, expected);
    EXPECT_EQ(window_state::design_point_selected[1], p);
    EXPECT_TRUE(window_state::design_point_adjusted[1][1][p]);
    EXPECT_TRUE(optimiser_result_shown);
    EXPECT_TRUE(window_state::design_points_done);
    EXPECT_EQ(opt_level, 1);
    for (int s = 1; s <= 10; ++s)
        EXPECT_TRUE(window_state::design_points_ready[s]) << s;

    // The chosen point's gradient is the method of slot 1.
    EXPECT_EQ(cs().max_pres_level2[1], 2);
    EXPECT_DOUBLE_EQ(method_table->level_time[1][1], point_level_time(1, 1, 1, p));
    EXPECT_DOUBLE_EQ(method_table->level_setpoint[1][2], 100);
    EXPECT_EQ(undo_count[1], 1) << "the loaded point is the history's entry";

    // The level's range, the greyed button, the level buttons and the labels.
    const auto [low, high] = std::minmax_element(&rs[1], &rs[1] + n);
    EXPECT_DOUBLE_EQ(window_state::design_rs_min[1][1], *low);
    EXPECT_DOUBLE_EQ(window_state::design_rs_max[1][1], *high);
    EXPECT_DOUBLE_EQ(window_state::design_tg_first[1][1], 10);
    EXPECT_DOUBLE_EQ(window_state::design_tg_last[1][1], 12);
    EXPECT_DOUBLE_EQ(design_space_changed[1], 0.01);
    EXPECT_FALSE(f().prefine->enabled());
    EXPECT_TRUE(refine_hover_lock);
    EXPECT_FALSE(f().pcalculate->visible());
    EXPECT_TRUE(f().ppsingle->visible());
    EXPECT_TRUE(f().pend->enabled());
    EXPECT_EQ(caption(f().ltgbotr), "10");
    EXPECT_EQ(caption(f().ltgbotl), "12");
    EXPECT_EQ(caption(f().lror), format_rounded(*high, 1) + " Rs");
    EXPECT_EQ(caption(f().lror2), format_rounded(*low, 1) + " Rs");
    EXPECT_EQ(caption(f().lrol), format_general(point_level_time(1, 1, 1, p)) + " min");

    // Another point: its gradient, refined once; back to a visited point: nothing refined again.
    const int other = p == 3 ? 4 : 3;
    f().TrackBar1->setPosition(other);
    EXPECT_EQ(window_state::design_point_selected[1], other);
    EXPECT_DOUBLE_EQ(method_table->level_time[1][1], point_level_time(1, 1, 1, other));
    EXPECT_DOUBLE_EQ(method_table->level_time[1][1], 10 + (other - 1) * 0.1);
    const long long trials = developer_trial_count;
    f().TrackBar1->setPosition(p);
    EXPECT_EQ(developer_trial_count, trials);
    EXPECT_DOUBLE_EQ(method_table->level_time[1][1], point_level_time(1, 1, 1, p));
    EXPECT_DOUBLE_EQ(cs().pb_Level[1][1], point_blend(1, 1, p));
}

// Back on a point refined before: the point's stored blend (the second B solvent's share is the rest
// of it), temperature, pH and additive level are the slot's conditions again, whatever the slot held in
// between. The method has one B solvent, whose share the window shows as 100 %.
TEST_F(OptimiserTest, ARefinedPointBroughtBackLoadsItsStoredConditions) {
    solve();
    designPoints();
    const int p = f().TrackBar1->position();
    const int other = p == 3 ? 4 : 3;
    f().TrackBar1->setPosition(other);
    ASSERT_TRUE(window_state::design_point_adjusted[1][1][p]);
    point_blend(1, 1, p) = 40;
    point_temp(1, 1, p) = 35;
    point_ph(1, 1, p) = 3.5;
    point_additive(1, 1, p) = 2;
    cs().pb_Level[1][1] = 70;
    cs().pb_Level[1][2] = 30;
    method_table->level_temp[1][1] = 25;
    cs().ph_level[1][1] = 7;
    cs().paa_level[1][1] = 0;
    f().TrackBar1->setPosition(p);
    EXPECT_DOUBLE_EQ(cs().pb_Level[1][2], 60);
    EXPECT_DOUBLE_EQ(method_table->level_temp[1][1], 35);
    EXPECT_DOUBLE_EQ(cs().ph_level[1][1], 3.5);
    EXPECT_DOUBLE_EQ(cs().paa_level[1][1], 2);
}

// Where the slider rests, on stand-in resolutions of the 21 points.
TEST_F(OptimiserTest, SliderRestsOnTheFirstPointAboveTheRequiredResolution) {
    struct row {
        const char* name;
        double target;
        std::function<double(int)> score;
        int expected;
    } rows[] = {
        {"none above: the best", 5, [](int i) { return 3 - std::abs(i - 7) * 0.1; }, 7},
        {"equal best: the first", 5, [](int i) { return i == 4 || i == 9 ? 1.2 : 1.0; }, 4},
        {"at the target is not above", 1.5,
         [](int i) { return i == 2    ? 1.5
                            : i == 6  ? 1.6
                            : i == 15 ? 2.5
                                      : 1.0; }, 6},
        {"the first point above", 0.5, [](int) { return 1.0; }, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        stand_in_score = r.score;
        target_resolution[1] = r.target;
        solve();
        designPoints();
        EXPECT_EQ(f().TrackBar1->position(), r.expected);
        EXPECT_EQ(window_state::design_point_selected[1], r.expected);
        EXPECT_DOUBLE_EQ(method_table->level_time[1][1], 10 + (r.expected - 1) * 0.1);
    }
}

// The busy panel names each long calculation while the engine runs, and is hidden afterwards.
TEST_F(OptimiserTest, BusyPanelNamesTheCalculationWhileTheEngineRuns) {
    solve();
    designPoints();
    ASSERT_FALSE(busy_seen.empty());
    EXPECT_TRUE(busy_seen.front().shown);
    EXPECT_EQ(busy_seen.front().caption, "Calc Single Gradient");
    EXPECT_EQ(f().pcalculate->top(), f().Pprefine->top() - 5);
    EXPECT_EQ(caption(f().lsolverobustrs), "Solving");
    EXPECT_FALSE(f().pcalculate->visible());

    busy_seen.clear();
    window->pcomplexgradientsClick(f().pcomplexgradients);
    ASSERT_FALSE(busy_seen.empty());
    EXPECT_TRUE(busy_seen.front().shown);
    EXPECT_EQ(busy_seen.front().caption, "End Gradient/s");
    EXPECT_FALSE(f().pcalculate->visible());
}

// "2" and its fellows compute the complex gradients once per design run; "3" finds nothing stored and
// leaves the method as it is; "1" goes back to the simple gradient. Without design points the level
// buttons do nothing.
TEST_F(OptimiserTest, LevelButtons) {
    solve();
    window->pcomplexgradientsClick(f().pend);
    EXPECT_NE(opt_level, 2) << "no design points yet";
    EXPECT_EQ(developer_trial_count, 0);

    designPoints();
    const int p = f().TrackBar1->position();
    f().pend->onClick();
    EXPECT_EQ(opt_level, 2);
    EXPECT_TRUE(window_state::complex_gradients_done[1]);
    EXPECT_TRUE(window_state::opt_level_done[1][2]);
    EXPECT_TRUE(window_state::design_point_adjusted[1][2][p]);
    const int steps = round_int(point_level_count(1, 2, p));
    EXPECT_EQ(cs().max_pres_level2[1], steps);
    for (int k = 1; k <= steps; ++k)
        EXPECT_DOUBLE_EQ(method_table->level_time[1][k], point_level_time(1, 2, k, p)) << k;

    const long long trials = developer_trial_count;
    for (toolkit::Panel* again : {f().pmiddle, f().pultimate, f().Panel355, f().pcomplexgradients}) {
        again->onClick();
        EXPECT_EQ(opt_level, 2);
        EXPECT_EQ(cs().max_pres_level2[1], steps);
    }
    EXPECT_EQ(developer_trial_count, trials) << "computed once, the point refined once";

    const std::string method = undo_history[1][undo_count[1]];
    f().pstart->onClick();
    EXPECT_EQ(opt_level, 3);
    EXPECT_EQ(undo_history[1][undo_count[1]], method) << "nothing stored at level 3: nothing loaded";
    EXPECT_EQ(cs().max_pres_level2[1], steps);

    f().psingle->onClick();
    EXPECT_EQ(opt_level, 1);
    EXPECT_EQ(cs().max_pres_level2[1], 2);
    EXPECT_DOUBLE_EQ(method_table->level_time[1][1], point_level_time(1, 1, 1, p));

    // New design points: their complex gradients are computed anew.
    designPoints();
    EXPECT_FALSE(window_state::opt_level_done[1][2]);
    const long long before = developer_trial_count;
    f().pend->onClick();
    EXPECT_GT(developer_trial_count, before);
}

// The first design points since "Solve" prepare slots 1 to 10, later ones slot 1 alone; every design
// run refines its own points when they are chosen, whatever an earlier run refined.
TEST_F(OptimiserTest, RepeatedDesignPoints) {
    solve();
    designPoints();
    const long long first = developer_trial_count;
    window_state::design_points_ready[5] = false;
    developer_trial_count = 0;
    designPoints();
    EXPECT_EQ(developer_trial_count, first) << "the chosen point refined again";
    EXPECT_FALSE(window_state::design_points_ready[5]);
    EXPECT_TRUE(window_state::design_points_ready[1]);
}

// Without a design range (no library: start and end %B equal) nothing is computed and nothing loaded.
TEST_F(OptimiserTest, DesignPointsWithoutADesignSpaceLeaveNothingToBrowse) {
    solve();
    library_percent_b_high = library_percent_b_low;
    const double time1 = method_table->level_time[1][1];
    designPoints();
    EXPECT_EQ(design_point_count[1], 0);
    EXPECT_FALSE(window_state::design_points_done);
    EXPECT_FALSE(window_state::design_points_ready[1]);
    EXPECT_FALSE(f().pcalculate->visible());
    EXPECT_DOUBLE_EQ(method_table->level_time[1][1], time1);
    window->psingleClick(f().psingle);
    EXPECT_DOUBLE_EQ(method_table->level_time[1][1], time1) << "the slider loads no empty point";
}

TEST_F(OptimiserTest, RuggednessRecomputesWhileAFactorIsOn) {
    struct row {
        bool eluents, temp, ph;
        bool recomputed;
    } rows[] = {{false, false, false, false},
                {true, false, false, true},
                {false, true, false, true},
                {false, false, true, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.recomputed);
        refine_eluents[1] = r.eluents;
        refine_temp[1] = r.temp;
        refine_ph[1] = r.ph;
        cs().ret_comp[1][1] = -1;
        for (toolkit::Panel* button : {f().pfinalrobust, f().psolve2a}) {
            button->onClick();
            EXPECT_EQ(cs().ret_comp[1][1] > 0, r.recomputed);
        }
    }
}

TEST_F(OptimiserTest, HoverLooks) {
    f().psolve->setColor(123);
    f().psolve->onMouseEnter();
    EXPECT_EQ(f().psolve->color(), 16110458);
    f().psolve->onMouseLeave();
    EXPECT_EQ(f().psolve->color(), 123);

    for (const bool locked : {false, true}) {
        refine_hover_lock = locked;
        f().prefine->setColor(5242703);
        f().prefine->onMouseEnter();
        EXPECT_EQ(f().prefine->color(), locked ? 5242703 : 16243082);
    }
    for (const bool done : {false, true}) {
        window_state::complex_gradients_done[1] = done;
        f().pcomplexgradients->setColor(5242703);
        f().pstart->onMouseEnter(); // any level button lights "Complex Gradient"
        EXPECT_EQ(f().pcomplexgradients->color(), done ? 5242703 : 16243082);
        f().pstart->onMouseLeave();
        EXPECT_EQ(f().pcomplexgradients->color(), done ? 5242703 : 14590993);
    }
    f().psolve2a->onMouseEnter();
    EXPECT_EQ(f().pfinalrobust->color(), 16243082);
    f().psolve2a->onMouseLeave();
    EXPECT_EQ(f().pfinalrobust->color(), 14590993);
}

// The slider loads its point into the slot on screen (slot 1), also when an earlier action left
// another slot current; 21 points run from a 10 to a 12 min gradient, 0.1 min apart.
TEST_F(OptimiserTest, TheSliderLoadsItsPointIntoTheSlotOnScreen) {
    solve();
    designPoints();
    const int other = f().TrackBar1->position() == 6 ? 7 : 6;
    column_slot = 2; // as the peak table may leave it
    f().TrackBar1->setPosition(other);
    EXPECT_EQ(column_slot, 1);
    EXPECT_EQ(window_state::design_point_selected[1], other);
    EXPECT_DOUBLE_EQ(method_table->level_time[1][1], 10 + (other - 1) * 0.1);
}

// A point beyond the slot's design points is not loaded, though the store still holds it from an
// earlier, larger run: the method stays as it is.
TEST_F(OptimiserTest, APointBeyondTheSlotsDesignPointsIsNotLoaded) {
    solve();
    designPoints();
    ASSERT_EQ(f().TrackBar1->max(), 21);
    f().TrackBar1->setPosition(3);
    ASSERT_DOUBLE_EQ(method_table->level_time[1][1], 10.2);
    design_point_count[1] = 8;
    f().TrackBar1->setPosition(12);
    EXPECT_EQ(window_state::design_point_selected[1], 3);
    EXPECT_DOUBLE_EQ(method_table->level_time[1][1], 10.2);

    // Button "1" asks for the slider's point again: refused too, and the request ends with it. Back on
    // the loaded point of the loaded level nothing is loaded, so a gradient time typed meanwhile stays.
    window->psingleClick(f().psingle);
    EXPECT_EQ(window_state::design_point_selected[1], 3);
    method_table->level_time[1][1] = 11.7;
    f().TrackBar1->setPosition(3);
    EXPECT_DOUBLE_EQ(method_table->level_time[1][1], 11.7);
}

// Button "1" brings back the level-1 gradient of the slider's point from the complex gradients of
// level 2, over a gradient time typed meanwhile: 21 points from 10 to 12 min, 0.1 min apart.
TEST_F(OptimiserTest, ButtonOneBringsBackTheSlidersLevelOneGradient) {
    solve();
    designPoints();
    const int p = f().TrackBar1->position();
    f().pend->onClick();
    ASSERT_EQ(opt_level, 2);
    method_table->level_time[1][1] = 99;
    QTest::mouseClick(f().psingle, Qt::LeftButton, {}, f().psingle->rect().center());
    EXPECT_EQ(opt_level, 1);
    EXPECT_EQ(cs().max_pres_level2[1], 2);
    EXPECT_DOUBLE_EQ(method_table->level_time[1][1], 10 + (p - 1) * 0.1);
}

// A point refined on its first visit keeps the refined conditions of level 1 (B blend, oven
// temperature, pH and additive level): back on it later, the slot has them again, whatever the slot's
// first and second levels held in between.
TEST_F(OptimiserTest, APointsRefinedConditionsComeBackWithIt) {
    solve();
    designPoints();
    const int p = f().TrackBar1->position();
    const int other = p == 3 ? 4 : 3;
    ASSERT_FALSE(window_state::design_point_adjusted[1][1][other]);
    cs().pb_Level[1][2] = 61;
    method_table->level_temp[1][2] = 62;
    cs().ph_level[1][2] = 6.3;
    cs().paa_level[1][2] = 6.4;
    f().TrackBar1->setPosition(other);
    ASSERT_TRUE(window_state::design_point_adjusted[1][1][other]);
    const double blend = cs().pb_Level[1][1];
    const double temp = method_table->level_temp[1][1];
    const double ph = cs().ph_level[1][1];
    const double additive = cs().paa_level[1][1];
    EXPECT_DOUBLE_EQ(cs().pb_Level[1][2], 100 - blend);

    f().TrackBar1->setPosition(p);
    for (const int l : {1, 2}) {
        cs().pb_Level[1][l] = 71;
        method_table->level_temp[1][l] = 72;
        cs().ph_level[1][l] = 7.3;
        cs().paa_level[1][l] = 7.4;
    }
    f().TrackBar1->setPosition(other);
    EXPECT_DOUBLE_EQ(cs().pb_Level[1][1], blend);
    EXPECT_DOUBLE_EQ(cs().pb_Level[1][2], 100 - blend);
    EXPECT_DOUBLE_EQ(method_table->level_temp[1][1], temp);
    EXPECT_DOUBLE_EQ(cs().ph_level[1][1], ph);
    EXPECT_DOUBLE_EQ(cs().paa_level[1][1], additive);
}
