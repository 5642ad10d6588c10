// Shared statics of the engine and the windows: the current column slot, the flags that carry a
// decision from one part of the program to another, shared texts, the retention-index fit flags and a
// few scratch values. All are zero, false or empty when the process starts and live for the whole run.
#pragma once

#include "base/indexed_array.h"
#include "state/beside_record.h"

#include <string>

namespace engine {

// The current tagged method text, scan_text, lives with the method text reader (text/scan_text.h).

// Slot bookkeeping.
inline constexpr auto& column_slot = beside_record.column_slot;
inline constexpr auto& active_slot = beside_record.active_slot;
inline int translation_source_slot; // the slot the LC translation into slot 54 reads; 1 after start
inline int fc_slot;                 // slot of the restrictor calculator window (12)

// Mode and state flags.
inline bool results_ready;    // a solved LC model exists for the method on screen
inline bool startup_complete; // the main window's start-up has finished
inline constexpr auto& optimizer_mode = beside_record.optimizer_mode;
inline bool vi_translator_mode; // van Deemter / vacuum-inlet translator view
inline constexpr auto& vacuum_inlet_view = beside_record.vacuum_inlet_view;
inline bool keep_column2_setpoints; // calc_method leaves the set points of slot 2 alone
inline bool solver_running;         // the index fit repeats its simulations
inline constexpr auto& restrictor_requested = beside_record.restrictor_requested;
inline bool redraw_chart;       // get_chromatogram redraws the result chart
inline bool restoring_defaults; // "Restore Program Default Settings" is loading the default method
inline bool simple_view;        // simple (true) or complex view of the main window
inline int current_tab;         // 1 design space, 2 compounds, 3 conditions, 4 saved solutions
inline int opt_level;           // optimisation level 1..5
inline int targeted_count;      // compounds targeted to resolve
inline bool detector_flag;      // UV-type detector chosen
inline bool msms_flag;          // MS/MS detector chosen
inline bool critical_pair_panel_shown;
inline constexpr auto& elution_b_view = beside_record.elution_b_view;
inline bool translator_view; // the method-translator page is shown
inline constexpr auto& tRs_label_mode = beside_record.tRs_label_mode;
inline constexpr auto& time_label_mode = beside_record.time_label_mode;
inline bool width_label_mode;      // peak labels show the half-height width
inline int time_unit_factor;       // 60 for times in minutes, 1 in seconds
inline std::string time_unit_text; // "min" or "sec"

// Shared texts.
inline std::string scan_text_copy;             // copy of scan_text written as the last line of a saved entry
inline std::string saved_edit_text;            // text of the edit field being edited, saved on Enter
inline std::string notice_year_text;           // the current year, for the notice lines
inline per_slot<std::string> original_caption; // "Original" column caption line
inline per_slot<std::string> translation_caption; // "Translation" column caption line
inline per_slot<std::string> third_caption;       // never filled: saved as an empty line
inline std::string saved_title;                   // title of the solution last saved or loaded
inline constexpr auto& eluent_a_names = beside_record.eluent_a_names;
inline constexpr auto& additive_a_names = beside_record.additive_a_names;
inline constexpr auto& eluent_b_names = beside_record.eluent_b_names;
inline constexpr auto& additive_b_names = beside_record.additive_b_names;
// Title text per slot; stored at column_slot, so it covers every slot.
inline per_slot<std::string> slot_titles;
// Points of the van Deemter charts [run slot 1..2][series 1..2][row 1..300][point 1..803], kept as
// numbers: an entry that is 0 (never filled) or not above 0 is skipped by the charts.
using van_deemter_points =
    indexed_array<indexed_array<indexed_array<indexed_array<double, 1, 803>, 1, 300>, 1, 2>, 1, 2>;
inline van_deemter_points van_deemter_text_table;

// Retention-index fit and GC engine flags.
inline constexpr auto& verification_run = beside_record.verification_run;
inline constexpr auto& second_fit_phase = beside_record.second_fit_phase;
inline constexpr auto& fit_phase_active = beside_record.fit_phase_active;
inline bool index_fit_started;  // the index solve has been started
inline bool two_run_fit_active; // the two-run fit is running
inline int fit_run_index;       // run column of the fit's per-run flow table
inline bool record_gc_steps;    // the GC elution records its steps for display
inline constexpr auto& slot_multiple_programs = beside_record.slot_multiple_programs;
inline constexpr auto& index_fit_counters = beside_record.index_fit_counters;
inline constexpr auto& fit_work_table = beside_record.fit_work_table;
inline indexed_array<per_compound<double>, 1, 2> fit_run_copy;
inline constexpr auto& diffusion_reference_temp = beside_record.diffusion_reference_temp;
inline constexpr auto& plate_record_input = beside_record.plate_record_input;
// Quantity held constant: 1 inlet pressure, 2 flow, 3 average linear velocity, 4 hold-up time.
inline constexpr auto& controlled_quantity = beside_record.controlled_quantity;

// Scratch values. delete_index belongs to the saved-solution delete buttons alone: loops keep their
// own counters, so the chosen entry survives from the button to the confirmation.
inline int delete_index;
inline int slot_scratch;
inline int optimiser_run_count;

// Written, not read.
inline std::string fc_text_copy;
inline bool design_combo_used;
inline bool file_read_active;
inline constexpr auto& fake_peaks_mode = beside_record.fake_peaks_mode;
inline bool fc_run_started;
inline constexpr auto& translate_ramp = beside_record.translate_ramp;
inline int last_ramp2_level;
inline constexpr auto& reader_flag_cleared = beside_record.reader_flag_cleared;
inline bool index_solve_requested;
inline double best_ionization;
inline int simple_critical_pair_count;
inline per_slot<bool> robust_range;
inline bool library_multi_component;
inline constexpr auto& reversed_phase_library = beside_record.reversed_phase_library;
inline double elution_last_pair;
inline bool tg_arrow_active;
inline int compound_set_index;
inline bool select_all_running;
inline indexed_array<double, 1, 4> default_plot_values;

// Empties every shared text once at the end of the run; a second call finds nothing left to release.
void release_shared_texts();

} // namespace engine
