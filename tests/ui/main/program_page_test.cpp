// The page switch (the LC modeller in a 1500-pixel window, the translator in the 1250-pixel one, the
// 486-pixel method panel in both), the column set-up, detector and gradient radios of the main window.
#include "main_window_fixture.h"

#include "base/numeric.h"
#include "main/refresh_state.h"
#include "results/result_statics.h"
#include "toolkit/checkbox.h"
#include "toolkit/combobox.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/radiobutton.h"

#include <QTest>

#include <functional>

using namespace engine;

// Each technique from the translator page the start-up leaves, with stale modes that the common part
// of the switch clears: technique 0 runs only the common part, 1 lays out the modeller, 10 the
// translator.
TEST_F(MainWindowTest, PageSwitchLaysOutEachTechnique) {
    struct row {
        int technique;
        int client_width;
        int column_set, gas_set, custom_radio, original_column, times_label, oven_two, custom_label;
        bool translator, method_translate, optimizer, custom_goal;
        bool translate_shown, design_points_shown;
    } rows[] = {
        {0, 1250, 300, 310, 314, 97, 408, 305, 333, false, true, false, true, false, false},
        {1, 1500, 300, 310, 314, 97, 203, 305, 333, false, false, true, true, false, true},
        {10, 1250, 410, 420, 394, 6, 408, 436, 413, true, true, false, false, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.technique);
        start();
        // The hidden Efficiency radio checked, as the start-up has it when it switches pages (the
        // started translator shows its own goal among the radios).
        f().Efficiency->setChecked(true);
        cs().vacuum_inlet = true;
        cs().coupled = true;
        cs().fast_run[1] = true;
        cs().best_eff[1] = true;
        results::label_by_k = true;
        window_state::goal_sets_flow = true;
        window_state::technique_mode = r.technique;
        column_slot = 1;
        refresh::left_run_slot = 3; // the grids showed other runs before the switch
        refresh::right_run_slot = 4;
        f().Temp2grid->setEnabled(true);
        // Stale modes and stores of a page before: each is put right by the switch.
        cs().exp_active = true;
        cs().lib_active = false;
        cs().gcxgc = true;
        cs().correct_length = true;
        cs().tune_dead[1] = cs().tune_dead[2] = 0.5;
        cs().max_level2[1] = 3;
        cs().max_level2[54] = 1;
        cs().phase[1] = "C18";
        cs().phase[54] = "C8";
        cs().dual_column = true;
        refine_hover_lock = true;
        width_label_mode = true;
        keep_column2_setpoints = true;
        verification_run = true;
        vacuum_inlet_view = true;
        f().iex1->setVisible(true);
        f().iex2->setVisible(true);
        window->ProgramSelectChange(window.get());

        EXPECT_EQ(window->clientWidth(), r.client_width);
        EXPECT_EQ(f().pmtmain->width(), 486);
        EXPECT_EQ(f().pcolumnvd->left(), r.column_set);
        EXPECT_EQ(f().pgasselect->left(), r.gas_set);
        EXPECT_EQ(f().Custom->left(), r.custom_radio);
        EXPECT_EQ(f().pporgfc->left(), r.original_column);
        EXPECT_EQ(f().Ltimes->left(), r.times_label);
        EXPECT_EQ(translator_view, r.translator);
        EXPECT_EQ(cs().method_translate, r.method_translate);
        EXPECT_EQ(optimizer_mode, r.optimizer);
        EXPECT_EQ(cs().custom[1], r.custom_goal);
        EXPECT_EQ(cs().translate_only, r.translator);
        EXPECT_EQ(f().Translate->visible(), r.translate_shown);
        EXPECT_EQ(f().Ltimes->visible(), r.technique != 1);
        EXPECT_EQ(f().Pprefine->visible(), r.design_points_shown);
        if (r.translator) {
            EXPECT_FALSE(f().ppundo->visible());
        }
        // The common part and the common ending, whatever the technique.
        EXPECT_EQ(f().PhaseRatio->caption(), "Common Dimensions");
        EXPECT_EQ(f().lres->caption(), "Critical Pair Resolution");
        EXPECT_TRUE(f().lres->visible());
        EXPECT_FALSE(cs().vacuum_inlet);
        EXPECT_FALSE(cs().coupled);
        EXPECT_FALSE(results::label_by_k);
        EXPECT_FALSE(cs().fast_run[1]);
        EXPECT_FALSE(cs().best_eff[1]);
        EXPECT_FALSE(window_state::goal_sets_flow) << "Speed and Efficiency were cleared before the test";
        EXPECT_FALSE(f().plibrary->visible());
        EXPECT_FALSE(f().StringGrid1->visible());
        EXPECT_FALSE(f().Temp2grid->enabled()) << "the second oven grid is not typed into";
        EXPECT_EQ(refresh::left_run_slot, 1) << "the program grids show runs 1 and 2";
        EXPECT_EQ(refresh::right_run_slot, 2);
        EXPECT_EQ(f().pminsec->left(), round_int((f().pgraph->width() - 40) / 2.0));
        EXPECT_EQ(f().ptemp2->left(), r.oven_two);
        EXPECT_EQ(f().lcustom->left(), r.custom_label);
        EXPECT_EQ(f().pregulation1->left(), 110);
        EXPECT_EQ(f().lreso1->caption(), "Target Critical Pair Rs");
        EXPECT_FALSE(cs().exp_active);
        EXPECT_TRUE(cs().lib_active);
        EXPECT_FALSE(cs().gcxgc);
        EXPECT_FALSE(cs().correct_length);
        EXPECT_EQ(cs().tune_dead[1], 1.0);
        EXPECT_FALSE(refine_hover_lock);
        EXPECT_FALSE(width_label_mode);
        EXPECT_EQ(elution_b_view, r.translator) << "the translator labels peaks by their elution %B";
        EXPECT_EQ(keep_column2_setpoints, r.translator);
        EXPECT_FALSE(f().iex1->visible());
        EXPECT_FALSE(f().iex2->visible());
        // The translated column takes the oven levels and phase of the original.
        EXPECT_EQ(cs().max_level2[54], r.translator ? 3 : 1);
        EXPECT_EQ(std::string(cs().phase[54].view()), r.translator ? "C18" : "C8");
        EXPECT_EQ(verification_run, !r.translator);
        EXPECT_EQ(vacuum_inlet_view, !r.translator);
        // The modeller tunes the hold-up of both its columns afresh and has one column.
        EXPECT_EQ(cs().tune_dead[2], r.technique == 1 ? 1.0 : 0.5);
        EXPECT_EQ(cs().dual_column, r.technique != 1);
        if (r.technique == 1) {
            EXPECT_EQ(f().lp1->caption(), "Phase");
            EXPECT_EQ(f().lp2->caption(), "Phase - Column 2:");
            EXPECT_EQ(f().MTORGtoFC->caption(), "Use Conditions Values");
        }
        if (r.translator) {
            EXPECT_EQ(f().lorg1->caption(), "Original");
            EXPECT_EQ(f().ltrans1->caption(), "Translation");
        }
    }
}

TEST_F(MainWindowTest, ModellerAndTranslatorPagesSetTheirModes) {
    start();
    window_state::technique_mode = 1;
    window->ProgramSelectChange(window.get());
    EXPECT_EQ(column_setup->arrangement, 1);
    EXPECT_EQ(f().pgraph->left(), f().pmtmain->left() + 488);
    EXPECT_DOUBLE_EQ(lc_max_pressure, 800.0);
    EXPECT_TRUE(cs().single_column);
    EXPECT_TRUE(cs().optimization);
    EXPECT_EQ(f().lSolve->caption(), "Change to");

    // The translator's column list is the list of available columns, an empty one included.
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty);
        if (empty)
            f().cavailablecolumns->clear();
        else
            f().cavailablecolumns->addItem(QStringLiteral("50, 2.1, 1.7"));
        window_state::technique_mode = 10;
        window->ProgramSelectChange(window.get());
        EXPECT_EQ(items_of(f().combophase1), items_of(f().cavailablecolumns));
        EXPECT_EQ(column_setup->arrangement, 4);
        EXPECT_EQ(cs().type_regulation[54], 2);
        EXPECT_TRUE(keep_column2_setpoints);
        EXPECT_TRUE(f().Efficiency->isChecked());
        EXPECT_FALSE(cs().best_eff[1]) << "the Translate goal, not Efficiency";
        EXPECT_EQ(f().lSolve->caption(), "Solve for");
    }
}

// The detector radios (each checks itself and stores), and the set-up radios that leave the page
// without results.
TEST_F(MainWindowTest, DetectorAndColumnSetUpRadios) {
    struct detector {
        void (TForm1::*click)(QObject*);
        toolkit::RadioButton* Ui::TForm1::*radio;
        bool atmospheric, uv, msms;
    } detectors[] = {{&TForm1::rmsClick, &Ui::TForm1::rms, false, false, false},
                     {&TForm1::rmsmsClick, &Ui::TForm1::rmsms, false, false, true},
                     {&TForm1::rdetectorClick, &Ui::TForm1::rdetector, true, true, false}};
    start();
    cs().atm_pres[1] = 101.3;
    results_ready = false;
    for (const auto& d : detectors) {
        SCOPED_TRACE(d.msms ? "MS/MS" : d.uv ? "UV" : "MS");
        (window.get()->*d.click)(window.get());
        EXPECT_TRUE((f().*d.radio)->isChecked());
        EXPECT_DOUBLE_EQ(cs().po[1], d.atmospheric ? 101.3 : 0.0);
        EXPECT_DOUBLE_EQ(cs().po[2], cs().po[1]);
        EXPECT_EQ(detector_flag, d.uv);
        EXPECT_EQ(msms_flag, d.msms);
    }

    struct setup {
        void (TForm1::*click)(QObject*);
        int technique_before;
        bool translating;
        bool multiple;
        int setup_index;
        const char* caption;
        int compounds_after;
    } setups[] = {
        {&TForm1::rsingleClick, 1, true, false, -1, nullptr, 220}, // already the single-column modeller
        {&TForm1::rsingleClick, 10, true, false, 0, "Single Column", 220},
        {&TForm1::rdualClick, 10, false, true, 2, "Multiple Columns", 0},
    };
    for (const auto& s : setups) {
        SCOPED_TRACE(s.setup_index);
        start();
        f().cselect->addItems({"1", "2", "3"});
        f().cselect->setItemIndex(1);
        window_state::technique_mode = s.technique_before;
        cs().method_translate = s.translating;
        cs().multiple_columns = !s.multiple;
        (window.get()->*s.click)(window.get());
        EXPECT_EQ(window_state::technique_mode, 1);
        EXPECT_EQ(cs().comp_no[1], s.compounds_after) << "outside the translator the compounds go";
        EXPECT_EQ(cs().comp_no[54], s.compounds_after);
        if (!s.caption) {
            EXPECT_TRUE(results_ready) << "nothing changed";
            EXPECT_EQ(f().cselect->itemIndex(), 1);
            continue;
        }
        EXPECT_FALSE(results_ready);
        EXPECT_EQ(cs().multiple_columns, s.multiple);
        EXPECT_EQ(f().ProgramSelect->itemIndex(), 1);
        EXPECT_EQ(f().cselect->itemIndex(), s.setup_index);
        EXPECT_EQ(f().lgcmode->caption(), s.caption);
    }
}

// Gradient elution: nothing for a gradient method; a one-level method becomes 0 to 100 %B over
// 10 min; a method of two levels keeps them with the first at 0 %B.
TEST_F(MainWindowTest, GradientRadio) {
    struct row {
        const char* name;
        bool gradient_before;
        int levels_before;
        int levels_after;
        double b2_after, time2_after;
    } rows[] = {{"gradient method", true, 2, 2, 77, 33},
                {"one level", false, 1, 2, 100, 10},
                {"two levels", false, 2, 2, 77, 33}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        start();
        cs().gradient[1] = r.gradient_before;
        cs().isocratic[1] = !r.gradient_before;
        cs().max_pres_level2[1] = r.levels_before;
        method_table->level_setpoint[1][1] = 20;
        method_table->level_setpoint[1][2] = 77;
        method_table->level_time[1][2] = 33;
        cs().ret_comp[1][1] = -1; // a recalculation writes it
        elution_b_view = false;
        f().pramp10->setText(QStringLiteral("7"));
        f().rgradient->setChecked(true);
        window->rgradientClick(f().rgradient);

        EXPECT_EQ(cs().max_pres_level2[1], r.levels_after);
        EXPECT_DOUBLE_EQ(method_table->level_setpoint[1][2], r.b2_after);
        EXPECT_DOUBLE_EQ(method_table->level_time[1][2], r.time2_after);
        if (r.gradient_before) {
            EXPECT_DOUBLE_EQ(method_table->level_setpoint[1][1], 20);
            EXPECT_EQ(cs().ret_comp[1][1], -1) << "no recalculation";
            EXPECT_EQ(f().pramp10->text(), "7");
            EXPECT_FALSE(elution_b_view);
            continue;
        }
        EXPECT_DOUBLE_EQ(method_table->level_setpoint[1][1], 0);
        EXPECT_TRUE(cs().gradient[1]);
        EXPECT_FALSE(cs().isocratic[1]);
        EXPECT_TRUE(cs().gradient[54]);
        EXPECT_EQ(cs().max_pres_level2[54], 2);
        EXPECT_DOUBLE_EQ(library_percent_b_low, 0);
        EXPECT_DOUBLE_EQ(library_percent_b_high, 100);
        EXPECT_TRUE(elution_b_view);
        EXPECT_TRUE(time_label_mode);
        EXPECT_EQ(f().Lelutiontemperatures->caption(), "Elution %B");
        EXPECT_GT(cs().ret_comp[1][1], 0) << "recalculated";
        EXPECT_EQ(window->focusWidget(), f().elclevels);
    }
}

namespace {

// The translator-results radios (reached by no control of this window, built all the same): the
// translator's layout with half-height widths as peak labels; the developer radio goes back to the
// modeller only from the translator; Yes to the translated method stores it as the method text.
TEST_F(MainWindowTest, TranslatorResultsAndDeveloperRadios) {
    start();
    window_state::technique_mode = 1;
    f().rvandeem->setEnabled(true);
    f().pcompounds->setEnabled(true);
    window->rlcmtClick(window.get());
    EXPECT_EQ(window_state::technique_mode, 10);
    EXPECT_FALSE(f().pcompounds->enabled());
    EXPECT_EQ(f().pcompounds->color(), 16101125);
    EXPECT_FALSE(f().rvandeem->enabled());

    window_state::technique_mode = 1;
    f().rmt->onClick(); // the user's click on the radio
    EXPECT_EQ(window_state::technique_mode, 10);
    EXPECT_EQ(f().DisplayCombo->itemIndex(), 3);
    EXPECT_TRUE(engine::width_label_mode);

    // Outside the translator the developer radio changes nothing; inside it the modeller comes back.
    cs().method_translate = false;
    window->rmdClick(window.get());
    EXPECT_EQ(window_state::technique_mode, 10);
    cs().method_translate = true;
    window->rmdClick(window.get());
    EXPECT_EQ(window_state::technique_mode, 1);
    EXPECT_TRUE(f().pcompounds->enabled());
}

TEST_F(MainWindowTest, YesToTheTranslatedMethodStoresItAsTheMethodText) {
    start();
    cs().lengths[54] = 75;
    engine::scan_text_copy.clear();
    window->Panel244Click(window.get());
    EXPECT_FALSE(f().pusetranslation->isVisible());
    EXPECT_NE(engine::scan_text_copy.find("75"), std::string::npos);
    EXPECT_EQ(cs().lengths[54], 75); // the recomputation keeps the translated column
}

} // namespace

// A press on the page list's wing drops the list of pages down.
TEST_F(MainWindowTest, ThePageListsWingDropsTheListDown) {
    start();
    window->show();
    ASSERT_FALSE(f().ProgramSelect->view()->isVisible());
    f().TopWing->onMouseDown(toolkit::MouseArgs{});
    EXPECT_TRUE(f().ProgramSelect->view()->isVisible());
    f().ProgramSelect->hidePopup();
}

// A mouse click on each radio of the technique, detector and goal panels makes its choice: the
// modeller from the translator (the chromatography and developer radios), the translator's results
// from the modeller, the single column from the translator, the UV detector after MS, and the goal
// Custom after Translate; MS, MS/MS and multiple columns too.
TEST_F(MainWindowTest, EachRadioMakesItsChoiceWhenClicked) {
    struct row {
        const char* name;
        toolkit::RadioButton* Ui::TForm1::*radio;
        std::function<void(TForm1&)> before;
        std::function<bool()> chosen;
    } rows[] = {
        {"chromatography", &Ui::TForm1::rchrom, [](TForm1&) {},
         [] { return window_state::technique_mode == 1; }},
        {"developer", &Ui::TForm1::rmd, [](TForm1&) {}, [] { return window_state::technique_mode == 1; }},
        {"translator results", &Ui::TForm1::rlcmt, [](TForm1&) { window_state::technique_mode = 1; },
         [] { return window_state::technique_mode == 10; }},
        {"single column", &Ui::TForm1::rsingle, [](TForm1&) {},
         [] { return window_state::technique_mode == 1 && !engine_state->dual_column; }},
        {"UV detector", &Ui::TForm1::rdetector,
         [](TForm1& w) {
             w.rmsClick(&w);
             engine_state->atm_pres[1] = 101.3;
         },
         [] { return detector_flag && engine_state->po[1] == 101.3; }},
        {"MS detector", &Ui::TForm1::rms, [](TForm1& w) { w.rdetectorClick(&w); },
         [] { return !detector_flag && !msms_flag; }},
        {"MS/MS detector", &Ui::TForm1::rmsms, [](TForm1&) {}, [] { return msms_flag; }},
        {"multiple columns", &Ui::TForm1::rdual, [](TForm1&) {},
         [] { return engine_state->multiple_columns; }},
        {"goal Custom", &Ui::TForm1::Custom, [](TForm1& w) { w.TranslateClick(&w); },
         [] { return engine_state->custom[1]; }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        start();
        r.before(*window);
        toolkit::RadioButton* radio = f().*r.radio;
        radio->setChecked(false);
        ASSERT_FALSE(r.chosen());
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        EXPECT_TRUE(radio->isChecked());
        EXPECT_TRUE(r.chosen());
    }
}

// The wide layout's two view radios: the chromatogram against time, or the elution-%B plot.
TEST_F(MainWindowTest, TheViewRadiosSwitchBetweenTheChromatogramAndTheElutionPlot) {
    struct row {
        toolkit::RadioButton* Ui::TForm1::*radio;
        bool elution_b;
    } rows[] = {{&Ui::TForm1::rlcmtc, false}, {&Ui::TForm1::rlcmtb, true}};
    start();
    for (const auto& r : rows) {
        toolkit::RadioButton* radio = f().*r.radio;
        SCOPED_TRACE(radio->objectName().toStdString());
        radio->setChecked(false);
        elution_b_view = !r.elution_b;
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        EXPECT_EQ(elution_b_view, r.elution_b);
    }
}

// The modeller page sets every mode of the single-column LC modeller, whatever state it comes from.
TEST_F(MainWindowTest, TheModellerPageSetsEveryModeFromAnyState) {
    start();
    cs().method_translate = true;
    cs().lib_active = false;
    cs().single = false;
    cs().single_column = false;
    cs().dual_column = true;
    cs().optimization = false;
    optimizer_mode = false;
    translator_view = true;
    column_setup->arrangement = 4;
    cs().tune_dead[1] = 0.5;
    cs().tune_dead[2] = 0.5;
    lc_max_pressure = 400;
    column_slot = 54;
    window_state::technique_mode = 1;
    window->ProgramSelectChange(window.get());
    EXPECT_FALSE(cs().method_translate);
    EXPECT_TRUE(cs().lib_active);
    EXPECT_TRUE(cs().single);
    EXPECT_TRUE(cs().single_column);
    EXPECT_FALSE(cs().dual_column);
    EXPECT_TRUE(cs().optimization);
    EXPECT_TRUE(optimizer_mode);
    EXPECT_FALSE(translator_view);
    EXPECT_EQ(column_setup->arrangement, 1);
    EXPECT_EQ(cs().tune_dead[1], 1.0);
    EXPECT_EQ(cs().tune_dead[2], 1.0);
    EXPECT_EQ(lc_max_pressure, 800.0);
    EXPECT_EQ(column_slot, 1);
}
