// A started engine with the result chart's statics at rest, and small builders of the two methods
// that the result chart compares: compounds of a slot (retention time s, base width s, elution %B)
// and the gradient levels of slot 1 (%B, min). A main window without its start-up for the charts.
#pragma once

#include "init/engine_start.h"
#include "lc/compound_loop.h"
#include "lc/translation_indicators.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"

#include "main/phase.h"
#include "results/result_statics.h"
#include "ui_phase.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

struct compound_row {
    double ret_s;
    double width_s;
    double elution_b;
};

class ResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::shutdown_engine();
        ASSERT_TRUE(engine::initialise_engine());
        using namespace engine;
        column_slot = active_slot = translation_source_slot = 1;
        time_unit_factor = 60;
        time_unit_text = "min";
        translator_view = elution_b_view = false;
        tRs_label_mode = time_label_mode = width_label_mode = false;
        optimizer_mode = vi_translator_mode = false;
        redraw_chart = true;
        current_tab = 1;
        robust_requested.fill(false);
        order_risk_peak = 0;
        order_ok_peak = 1;
        top_level = 1;
        last_early_peak = 1;
        gradient_low_b = gradient_high_b = 0;
        results::label_by_k = results::label_by_rs = results::label_by_name = false;
        results::label_by_elution_b = false;
        results::chart_max_value = 0;
        results::display_start = 0;
        results::display_end = 0;
        results::display_first_peak = 1;
        results::iso_time_ratio = 1;
        results::flat_gradient = false;
        results::peak_heights.fill(0);
        engine_state->lib_active = true;
        for (int s : {1, 54}) {
            method_table->level_flow[s][1] = 1.0;
            method_table->level_dead_time[s][1] = 1.0;
        }
    }

    void TearDown() override {
        window.reset();
        engine::shutdown_engine();
    }

    // Compounds 1..n of a slot, and its elution order.
    static void set_compounds(int s, std::initializer_list<compound_row> rows) {
        engine::common_stuff& cs = *engine::engine_state;
        int i = 0;
        for (const compound_row& r : rows) {
            ++i;
            cs.ret_comp[s][i] = r.ret_s;
            cs.width_comp[s][i] = r.width_s;
            cs.elution_b[s][i] = r.elution_b;
        }
        cs.comp_no[s] = i;
        engine::sort_elution_order(s);
    }

    // The same compounds in slot 1 and in the translation.
    static void set_both(std::initializer_list<compound_row> rows) {
        set_compounds(1, rows);
        set_compounds(54, rows);
    }

    // A 5 to 35 %B gradient whose three compounds, retained 100, 200 and 300 s and 3 s wide, elute at
    // 10, 20 and 30 %B in slot 1 and its translation.
    static void three_peaks_of_a_5_to_35_gradient() {
        set_levels({5, 35});
        engine::top_level = 2;
        set_both({{100, 3, 10}, {200, 3, 20}, {300, 3, 30}});
    }

    // The gradient of slot 1 (and its translation): levels of %B and time; one level is isocratic.
    static void set_levels(std::initializer_list<double> percent_b) {
        engine::common_stuff& cs = *engine::engine_state;
        for (int s : {1, 54}) {
            int L = 0;
            for (double b : percent_b) {
                ++L;
                engine::method_table->level_setpoint[s][L] = b;
                engine::method_table->level_time[s][L] = 10.0 * L;
            }
            cs.max_pres_level2[s] = L;
            cs.gradient[s] = L > 1;
            cs.isocratic[s] = L == 1;
        }
    }

    // A main window without its start-up: the design only.
    Ui::TForm1& make_window() {
        window = std::make_unique<TForm1>();
        return *window->form();
    }

    std::unique_ptr<TForm1> window;
};
