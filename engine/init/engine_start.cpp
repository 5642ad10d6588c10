// The engine's start and, for tests, its reset.
#include "init/engine_start.h"

#include "develop/trial_simulation.h"
#include "gc/alkane_series.h"
#include "init/initial_values.h"
#include "init/process_start.h"
#include "lc/compound_loop.h"
#include "lc/dead_times.h"
#include "lc/lc_simulation.h"
#include "lc/method_translation.h"
#include "lc/named_compounds.h"
#include "lc/retention_model.h"
#include "lc/translation_indicators.h"
#include "state/beside_record.h"
#include "state/common_stuff.h"
#include "state/default_options.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/gas_tables.h"
#include "state/lc_solvents.h"
#include "state/lc_viscosity.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "tables/lookup_tables.h"
#include "text/scan_text.h"

#include <memory>

namespace engine {

// Set to 1 by initialise_engine and back to 0 by shutdown_engine itself, since
// statics_to_process_start does not list it.
int engine_initialised = 0;

namespace {

// Every static of the engine as a new process holds it: the statics headers (all zero, false or
// empty at start), the working values of the simulation, translation and developer, and the tables
// the start fills.
void statics_to_process_start() {
    // The values a reading writes beside the record, whole: a value added to their record starts anew
    // with the others, and their texts give their storage back.
    std::destroy_at(&beside_record);
    // The destroy must come before the construct: constructing over the live record alone would
    // skip its destructor and leave the old texts' storage unreleased.
    std::construct_at(&beside_record);
    // Shared statics.
    to_process_start_all(translation_source_slot, fc_slot, results_ready, startup_complete,
                         vi_translator_mode, keep_column2_setpoints);
    // Each argument is taken by reference. A trivially copyable value has its bytes zeroed, though
    // 64 KiB stretches already zero are only read. A std::string or vector is swapped with an
    // empty one, and an array of texts is cleared item by item. The order of the arguments does
    // not matter.
    to_process_start_all(solver_running, redraw_chart, restoring_defaults, simple_view, current_tab,
                         opt_level, targeted_count, detector_flag, msms_flag);
    to_process_start_all(critical_pair_panel_shown, translator_view, width_label_mode, time_unit_factor,
                         time_unit_text, scan_text_copy, saved_edit_text);
    to_process_start_all(notice_year_text, original_caption, translation_caption, third_caption, saved_title,
                         slot_titles);
    to_process_start_all(van_deemter_text_table, index_fit_started, two_run_fit_active, fit_run_index,
                         record_gc_steps);
    to_process_start_all(fit_run_copy, delete_index, slot_scratch, optimiser_run_count, fc_text_copy,
                         design_combo_used);
    to_process_start_all(file_read_active, fc_run_started, last_ramp2_level, index_solve_requested,
                         best_ionization, simple_critical_pair_count, robust_range);
    to_process_start_all(library_multi_component, elution_last_pair, tg_arrow_active, compound_set_index,
                         select_all_running, default_plot_values);
    // Statics of the translation display, the saved solutions and the undo history.
    to_process_start_all(display_end_time, solid_core_edit_pending);
    to_process_start_all(translated_flow_typed, trace_point_count, chrom_range_high, chrom_range_low,
                         chrom_display_slot, display_value_1, display_value_2, display_value_3,
                         display_value_4, display_pair_flag);
    to_process_start_all(display_pair_compound, display_count, display_value_5, translated_level_count,
                         translation_quality, van_deemter_counts_1, van_deemter_counts_2, plot_compound,
                         van_deemter_curve_1, van_deemter_curve_2);
    to_process_start_all(van_deemter_curve_3, van_deemter_curve_4, peak_table_run, saved_solutions,
                         saved_count, saved_list_top, loaded_solution_index, saved_overwrite, undo_history,
                         undo_count);
    to_process_start_all(undo_position, undo_replay);
    // Statics of the method developer.
    to_process_start_all(design_space_changed);
    to_process_start_all(target_resolution, robust_target_resolution, ruggedness_temp_tol, ruggedness_ph_tol,
                         ruggedness_b_tol, ruggedness_seb_tol, ruggedness_tg_tol, ruggedness_flow_tol,
                         refine_gradient);
    to_process_start_all(refine_percent_b, confine_gradient, design_point_count, gradient_step,
                         design_results, design_point_values_1, design_point_values_2, design_point_values_3);
    to_process_start_all(design_point_values_4, design_point_values_5, design_point_values_6,
                         design_point_levels, design_point_programs_1, design_point_programs_2,
                         design_point_programs_3, design_point_order, optimiser_curve_x, optimiser_curve_y);
    to_process_start_all(robust_requested, final_robust_done, optimiser_result_shown, refine_hover_lock,
                         group_min_resolution, critical_pair_table, ruggedness_grid, ruggedness_factor_count,
                         ruggedness_run_count, ruggedness_effects);
    to_process_start_all(eluent_a_choice, eluent_b_choice, eluent_a_position, ruggedness_gate,
                         lc_max_pressure);
    to_process_start_all(library_column, grid_shows_library, second_column_next, library_copy_active);
    // Working values and tables of the simulation, the translation and the developer.
    to_process_start_all(scan_text, named_results_original, named_results_translated);
    to_process_start_all(critical_pair_count, extra_column_term, translated_flow_ratio,
                         translated_initial_hold, dwell_raise_limit, dwell_cut_limit, factor_weights,
                         factor_weight_rows, factor_row, temperature_grid, sim_lcw, sim_lcs);
    to_process_start_all(gradient_low_b, gradient_high_b, gradient_b_span, order_risk_peak,
                         solvent_usage_original, solvent_usage_translated, translated_ret_time,
                         translated_isocratic_time);
    // These statics do not start at zero, false or empty, which is all to_process_start_all can
    // give. So they are set explicitly here: four ranks to 1, two flags false, and the developer's
    // simulation back to simulate_lc_chromatogram, with its trial count 0.
    top_level = order_ok_peak = last_early_peak = reference_peak = 1;
    order_not_checked = order_past_eluted = false;
    developer_simulation = simulate_lc_chromatogram;
    developer_trial_count = 0;
    // The lookup tables are emptied last. The next start's set_initial_values fills them again
    // from scratch.
    to_process_start_all(exp_table_small, exp_table_negative, exp_table_large, diffusion_temperature_table,
                         simulation_coefficient_table);
}

} // namespace

// Idempotent: with engine_state already set, the call returns true without touching the running
// state. A second start therefore never reinitialises values changed since the first.
bool initialise_engine() {
    if (engine_state)
        return true;
    // The record is obtained before the blocks. The failure path below relies on this order to
    // release exactly what was obtained.
    if (!allocate_engine_state())
        return false;
    if (!allocate_engine_blocks()) {
        // Releasing the record already obtained keeps the promise that a false return leaves
        // nothing allocated. Without it a retry would find engine_state set and return true with
        // no blocks.
        release_engine_state();
        return false;
    }

    // These flags are set again by set_initial_values and its record start values. Setting them
    // here only matters for anything reading them before that call.
    engine_state->lib_active = true;
    engine_state->exp_active = false;
    engine_initialised = 1;
    // Set before set_initial_values so the start values are built with the original slot as the
    // translation source.
    translation_source_slot = original_slot;

    // Needs the zero-filled record and blocks from the allocations above. Tables that start empty
    // are left unwritten and rely on that zero fill. init_lc_solvents runs after it, on the
    // finished start state.
    set_initial_values();
    init_lc_solvents();
    return true;
}

void shutdown_engine() {
    // The record is released first, then the blocks. Both must go before statics_to_process_start
    // so that a following initialise_engine obtains fresh zero-filled storage.
    release_engine_state();
    release_engine_blocks();
    engine_initialised = 0;
    // Assigning empty values returns the memory of the tables the start filled, so a restarted
    // engine rebuilds them. The listed tables are the viscosity tables, the temperature grid, the
    // gas diffusion table, the reference alkanes and the solvent properties.
    lc_viscosity_table = {};
    gas_viscosity_table = {};
    viscosity_temperature_grid = {};
    gas_diffusion_table = {};
    reference_alkanes = {};
    // The solvent names are cleared one by one in place rather than by assigning the whole list.
    for (auto& name : lc_solvent_names)
        name.clear();
    lc_solvent_properties = {};
    // The start gives slot 1 its ruggedness tolerances; the optimisers copy them into scratch slots.
    ruggedness_additive_tol = {};
    // ruggedness_additive_tol is cleared only here. The other six tolerances are also reset to
    // their process-start values in statics_to_process_start.
    ruggedness_temp_tol = {};
    ruggedness_ph_tol = {};
    ruggedness_b_tol = {};
    ruggedness_seb_tol = {};
    ruggedness_tg_tol = {};
    ruggedness_flow_tol = {};
    // Runs after every release. It puts each remaining static back to its process-start value, so
    // tests that run one after another each see a fresh engine.
    statics_to_process_start();
}

} // namespace engine
