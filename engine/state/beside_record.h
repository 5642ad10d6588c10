// The values a reading writes beside the state record and its blocks: what the tagged method text
// reader and the compound library reader leave in the current slots, the mode and view flags, the
// eluent names, the translation's volumes (µL), injections, end times (min) and dwell nudges, the
// named compounds, and the library's conditions and design ranges. One record, so that the copy a
// refused text is undone from takes every one of them, whole. Zero, false or empty at start.
#pragma once

#include "base/indexed_array.h"
#include "base/short_string.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {

// The translation the dwell nudges were set on: the translated program before its compensation and
// the dwell-time difference, bit for bit. The nudges belong to it alone.
struct dwell_nudge_base {
    int levels = -1;
    std::array<std::uint64_t, max_levels> b{}, t{};
    std::uint64_t dt = 0;
    bool operator==(const dwell_nudge_base&) const = default;
};

// The compounds a chromatographer names in the method (lc/named_compounds.h): name, ln k at 0 %B and
// S, the fall of ln k per unit eluent-B fraction.
struct named_compound_list {
    int count = 0;
    per_compound<str55> name;
    per_compound<double> ln_k0; // ln k at 0 %B
    per_compound<double> slope; // S, the fall of ln k per unit eluent-B fraction
    bool operator==(const named_compound_list&) const = default;
};

// The peaks of the named compounds under one method. `order` holds the compounds in elution order,
// the `eluted` ones that leave the column first; a compound the simulation keeps on the column (its
// retention time reaches the engine's 1000 min) comes after them. The resolution of a compound is to
// the next eluted peak, 0 for the last one.
struct named_peak_list {
    int count = 0;
    int eluted = 0;
    per_compound<int> order;
    per_compound<double> ret_s;
    per_compound<double> width_s;
    per_compound<double> resolution;
    bool operator==(const named_peak_list&) const = default;
};

// Each value is named, under the name every caller uses, in the header of its kind, which binds the
// name to its member here: a value a reader comes to write beside the record is added here and named
// there, and the copy before a reading and the engine's reset take it with the others.
struct values_beside_record {
    // Named in state/shared_statics.h.
    int column_slot;           // the slot 1..54 every engine routine works on
    int active_slot;           // the slot shown on the main window (always 1 once written)
    bool optimizer_mode;       // the LC method developer is active
    bool vacuum_inlet_view;    // the vacuum-inlet page is shown
    bool restrictor_requested; // the restrictor calculator was opened from the main window
    bool elution_b_view;       // chromatogram and labels against elution %B
    bool tRs_label_mode;       // peak labels in tRs mode; not read
    bool time_label_mode;      // peak labels show the retention time
    per_slot<indexed_array<std::string, 1, 9>> eluent_a_names;
    per_slot<indexed_array<std::string, 1, 9>> additive_a_names;
    per_slot<indexed_array<std::string, 1, 9>> eluent_b_names;
    per_slot<indexed_array<std::string, 1, 9>> additive_b_names;
    bool verification_run;                 // a third (verification) run is present
    bool second_fit_phase;                 // the fit runs its second phase
    bool fit_phase_active;                 // the second phase is running
    per_slot<bool> slot_multiple_programs; // the slot carries several oven and pressure programs
    indexed_array<int, 1, 5> index_fit_counters;
    indexed_array<indexed_array<int, 1, 11>, 1, max_compounds> fit_work_table;
    double diffusion_reference_temp; // reference temperature of the diffusion coefficients, °C
    double plate_record_input;       // the "dl" element of the tagged text
    per_slot<int> controlled_quantity;
    bool fake_peaks_mode;
    bool translate_ramp;
    bool reader_flag_cleared;
    bool reversed_phase_library;

    // Named in state/display_statics.h.
    per_slot<double> extra_column_volume; // µL
    bool adv;                             // the "adv" element ("on"/"off")
    int no_injections;                    // 1..100000
    double org_ret_time;                  // end time of the result chromatogram, min
    bool org_ret_time_unset;              // org_ret_time holds the 1000 min of a time never set
    double isocratic_time;                // run time of an isocratic slot, min
    bool keep_translated_flow;            // translate_flow keeps the translated method's flow
    int dwell_shift_1;                    // gradient-time arrow steps of levels 5 and 6
    int dwell_shift_2;
    dwell_nudge_base nudged_translation;
    bool adopt_nudges; // the next translation takes the nudges as they stand (arrows, a read method)
    double critical_pair_rs_shown;

    // Named in state/developer_statics.h.
    per_slot<double> column_efficiency;   // %; the plate number is multiplied by it / 100
    per_slot<double> gradient_time_fast;  // shortest gradient time, min
    per_slot<double> gradient_time_slow;  // longest gradient time, min
    per_slot<double> design_temp_low;     // °C
    per_slot<double> design_temp_high;    // °C
    per_slot<double> design_ternary_high; // ternary fraction limits, %
    per_slot<double> design_ternary_low;
    per_slot<double> design_ph_low;
    per_slot<double> design_ph_high;
    per_slot<bool> refine_temp;
    per_slot<bool> refine_ph;
    per_slot<bool> refine_eluents;
    double library_length;       // mm
    double library_diameter;     // mm
    double library_flow;         // mL/min
    double library_dwell_volume; // mL
    double library_gradient_time_1;
    double library_gradient_time_2;
    double library_percent_b_low;
    double library_percent_b_high;
    double library_buffer_low;
    double library_buffer_high;
    double library_buffer_step; // 0.1 in pH mode, 1.0 in mM mode
    double library_temp_low;    // °C
    double library_temp_high;   // °C
    bool library_ph_on;
    bool library_mm_on;
    per_slot<indexed_array<double, 1, 16>> library_condition_values_1;
    per_slot<indexed_array<double, 1, 16>> library_condition_values_2;
    per_slot<indexed_array<double, 1, 16>> library_condition_values_3;
    per_slot<indexed_array<double, 1, 16>> library_condition_values_4;
    per_slot<indexed_array<double, 1, 81>> library_composition_1;
    per_slot<indexed_array<double, 1, 81>> library_composition_2;
    per_slot<indexed_array<double, 1, 2>> library_temperatures; // °C
    per_slot<double> library_time_factor;
    bool additive_warning;
    bool additive_hint_shown;
    double gradient_time_ratio;
    indexed_array<str80, 1, 4000> compound_library_names; // library each compound came from

    // Named in lc/named_compounds.h.
    named_compound_list named_compounds;
    named_peak_list named_peaks_original;   // slot 1
    named_peak_list named_peaks_translated; // slot 54

    bool operator==(const values_beside_record&) const = default;
};

// The one record of them.
inline values_beside_record beside_record;

} // namespace engine
