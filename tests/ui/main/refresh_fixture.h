// A fresh engine and a fresh main window for the tests of the refresh stretches: the LC method
// translator of the start-up (slot 1 translated into slot 54, library mode, times in minutes), with
// the refresh's remembered values back at their start.
#pragma once

#include "init/engine_start.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "text/parse_status.h"

#include "main/phase.h"
#include "main/refresh_state.h"
#include "main/refresh_stretches.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "ui_phase.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

class RefreshTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::shutdown_engine();
        ASSERT_TRUE(engine::initialise_engine());
        engine::column_slot = 1;
        engine::active_slot = 1;
        engine::results_ready = true;
        engine::time_unit_factor = 60;
        engine::vi_translator_mode = false;
        engine::vacuum_inlet_view = false;
        engine::keep_translated_flow = false;
        engine::verification_run = false;
        cs().lib_active = true;
        cs().exp_active = false;
        cs().method_translate = true;
        refresh::column_changed = false;
        refresh::shown_length = refresh::shown_diameter = refresh::shown_particle_size = 0;
        refresh::last_gradient_time = 0;
        refresh::left_run_slot = 1;
        refresh::right_run_slot = 2;
        window = std::make_unique<TForm1>();
    }
    void TearDown() override { window.reset(); }

    static engine::common_stuff& cs() { return *engine::engine_state; }
    static engine::method_table_block& mt() { return *engine::method_table; }
    Ui::TForm1& f() { return *window->form(); }

    // A stretch run twice in a row: edit texts carry state from one refresh to the next.
    void twice(void (*stretch)(TForm1&)) {
        stretch(*window);
        stretch(*window);
    }

    static std::string text(const toolkit::Edit* e) { return e->text().toStdString(); }
    static std::string text(const toolkit::Label* l) { return l->text().toStdString(); }
    static void put(toolkit::Edit* e, const char* t) { e->setText(QString::fromUtf8(t)); }

    std::unique_ptr<TForm1> window;
};

// The looks of the window, as integers.
namespace look {
constexpr int white = 16777215;
constexpr int black = 0;
constexpr int red = 255;
constexpr int computed = 15848599;
constexpr int computed_text = 9257984;
constexpr int flow_text = 14781982;
} // namespace look
