// The engine and window statics that the program's start-up reads, put back as a new process has
// them: shared by the window tests and the benchmarks that start the main window afresh in one
// process. Every static of the window's headers is listed here; the engine puts back its own.
#pragma once

#include "init/engine_start.h"
#include "init/process_start.h"
#include "main/refresh_state.h"
#include "main/window_statics.h"
#include "results/result_statics.h"

#include "files/file_handlers.h"
#include "files/library_state.h"
#include "inputs/instrument_fields.h"
#include "inputs/mobile_phase_fields.h"
#include "inputs/option_switches.h"

namespace fresh_process {

// Drops the previous engine with every engine static, and puts back the window's statics.
inline void reset_statics() {
    // The engine is dropped before any window static is put back; engine statics a test leaves,
    // such as dwell_shift_1 or design_results, are expected back at their start values after the
    // reset, though no line below names them.
    engine::shutdown_engine();
    // EveryStaticOfTheHeadersIsPutBack reads this file and engine/init/engine_start.cpp as text,
    // and fails for any non-const inline or extern static in a header under engine or ui whose
    // name appears in neither. A static added to a window header therefore needs its name added to
    // one of these calls. Each call names at most six statics.
    engine::to_process_start_all(window_state::technique_mode, window_state::wide_layout,
                                 window_state::panel_top, window_state::page_height,
                                 window_state::glossary_open, window_state::glossary_used);
    engine::to_process_start_all(window_state::hover_colour, window_state::goal_sets_flow,
                                 window_state::traced_peak_count, window_state::loading_saved_solution,
                                 window_state::optimizer_run, window_state::library_dead_time);
    engine::to_process_start_all(window_state::design_points_ready, window_state::design_calc_done,
                                 window_state::complex_gradients_done, window_state::ruggedness_ready,
                                 window_state::start_hold_end_done, window_state::design_point_selected);
    engine::to_process_start_all(window_state::design_rs_min, window_state::design_rs_max,
                                 window_state::design_tg_first, window_state::design_tg_last,
                                 window_state::region_count, window_state::ph_arrows_on);
    engine::to_process_start_all(window_state::eluent_arrows_on, window_state::temp_arrows_on,
                                 window_state::temp_out_of_range, window_state::ph_out_of_range,
                                 window_state::eluent_out_of_range, window_state::design_points_done);
    engine::to_process_start_all(window_state::design_point_reload, window_state::design_point_busy,
                                 window_state::trackbar_updating, window_state::opt_level_done,
                                 window_state::complex_view, window_state::loaded_opt_level);
    engine::to_process_start_all(window_state::design_point_adjusted);
    // The results statics: display_first_peak, iso_time_ratio and chart1_top are named here and
    // are given their start values again further down.
    engine::to_process_start_all(results::source_trace, results::translated_trace,
                                 results::source_label_texts, results::translated_label_texts,
                                 results::peak_heights, results::chart_max_value);
    engine::to_process_start_all(results::current_peak, results::display_start, results::display_end,
                                 results::display_first_peak, results::flat_gradient,
                                 results::iso_time_ratio);
    engine::to_process_start_all(results::start_b_peak_count, results::chart1_top, results::label_by_k,
                                 results::label_by_rs, results::label_by_name, results::label_by_elution_b);
    engine::to_process_start_all(results::lnk_plot_requested, results::print_requested,
                                 results::copy_requested, results::van_deemter_compound_2,
                                 results::van_deemter_compound_3, results::van_deemter_flow_axis);
    engine::to_process_start_all(results::page_fc_only);
    // left_run_slot and right_run_slot are named here and are set to 1 and 2 further down.
    engine::to_process_start_all(refresh::column_changed, refresh::computed_field_colour,
                                 refresh::shown_length, refresh::shown_diameter, refresh::shown_particle_size,
                                 refresh::last_gradient_time);
    engine::to_process_start_all(refresh::mt_panel_width, refresh::chart_width, refresh::fc_panel_width,
                                 refresh::left_run_slot, refresh::right_run_slot,
                                 refresh::design_range_start_b);
    engine::to_process_start_all(refresh::design_range_end_b);
    engine::to_process_start_all(files::library_file_names, files::merged_library_names,
                                 files::library_select_guard, files::library_refresh_active,
                                 files::remembered_phase, files::remembered_library);
    engine::to_process_start_all(files::loaded_library_phase);
    // lists_in_use is put back by a direct assignment of an empty value; the name still counts for
    // the header scan.
    files::lists_in_use = {};
    engine::to_process_start_all(inputs::isocratic_hover, inputs::dwell_edit_entered);
    engine::to_process_start_all(inputs::water_edit_entered);
    engine::to_process_start_all(inputs::mt_add_level);
    // These assignments come after every call that names the same statics, so they are the last
    // values written. A new process starts with the first displayed peak 1, a time ratio of 1, the
    // first chart's top at 352 and the run slots 1 and 2. WhatATestLeavesBehindIsPutBack checks
    // chart1_top and left_run_slot for these values.
    results::display_first_peak = 1;
    results::iso_time_ratio = 1.0;
    results::chart1_top = 352;
    refresh::left_run_slot = 1;
    refresh::right_run_slot = 2;
    // saved_current is named in no call above, so this assignment is the only place it is put
    // back.
    files::saved_current = 0;
    engine::to_process_start_all(files::method_text_origin, files::method_text_quiet, files::library_refused,
                                 files::start_method_text);
}

} // namespace fresh_process
